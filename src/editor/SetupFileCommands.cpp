// Saving and loading a setup. Messages come from the language texts 4-8
// when set, otherwise in English. A step that fails ends the command with
// its message; nothing is reported as done that was not.
#include "editor/SetupFileCommands.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "core/Clock.h"
#include "editor/MainWindow.h"
#include "editor/SetupFileHistory.h"
#include "editor/StatusLine.h"
#include "editor/UnsavedWork.h"
#include "editor/WindowSetup.h"
#include "files/TextFile.h"
#include "transfer/SetupFileMessages.h"

namespace k9r {

namespace {

namespace fs = std::filesystem;

constexpr const char* kMessageTitle = " K9R Message";
constexpr const char* kSetupExtension = ".K9S";


// The dialogs of Load and Save open where a setup was saved or loaded
// last; before the first, in the user's home folder, never where the
// dialog of another kind of file was last.
fs::path SetupFolder(MainWindow& window) {
  const std::string folder = window.Settings().ReadSetupFolder();
  if (!folder.empty()) return folder;
  const char* home = std::getenv("HOME");
  return home ? fs::path(home) : fs::current_path();
}

FileDialogRequest SetupFileDialog(MainWindow& window, const std::string& suggestedName = {}) {
  return {"", "K9S (*.K9S);;AllFile (*)", (SetupFolder(window) / suggestedName).string()};
}

// SERIAL-DATE.K9S: the unit's serial number and today's date.
std::string SuggestedSetupName(MainWindow& window) {
  const std::string serialNumber = window.EditedSetup().Text("SERIAL_NUMBER_TXT");
  return (serialNumber.empty() ? "setup" : serialNumber) + "-" +
         LocalTimeText(std::chrono::system_clock::now(), "%Y%m%d") + kSetupExtension;
}

using Outcome = SetupFileOutcome;

// detail: a note under the message, such as which companion file a load took.
void Report(MainWindow& window, Outcome outcome, const std::string& detail = {}) {
  TellSetupFileOutcome(window.Ui(), window.Messages(), outcome, detail);
  const bool failed = outcome == Outcome::SaveFailed || outcome == Outcome::CompanionMissing ||
                      outcome == Outcome::LoadFailed;
  if (failed) window.EnableFormControls();
}

// The hourglass shows while a command works and goes on every way out.
class BusyPointer {
 public:
  explicit BusyPointer(UserInterface& ui) : ui_(ui) { ui_.SetBusy(true); }
  ~BusyPointer() { ui_.SetBusy(false); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  UserInterface& ui_;
};

}  // namespace

bool WriteSetupFiles(MainWindow& window, const fs::path& mainFile, WriteOrder order) {
  return SaveSetupFile(window.EditedSetup(), mainFile, window.Settings().CodePage(), order);
}

bool SaveSetupFiles(MainWindow& window, const fs::path& mainFile) {
  BusyPointer busy(window.Ui());
  const bool written = WriteSetupFiles(window, mainFile);
  if (written) {
    window.Unsaved().MarkSaved();
    window.Files().Opened(mainFile);
    window.Status().ShowSetupFile(mainFile);
    window.Status().ShowAction("Saved %1", {mainFile.filename().string()});
  }
  Report(window, written ? Outcome::Saved : Outcome::SaveFailed);
  return written;
}

bool LoadSetupFiles(MainWindow& window, const fs::path& mainFile) {
  BusyPointer busy(window.Ui());
  // A setup that cannot be loaded whole changes nothing in the window.
  const SetupFileLoad loaded = LoadSetupFile(mainFile, window.Settings().CodePage());
  if (!loaded.setup) {
    Report(window, loaded.failure == SetupLoadFailure::CompanionMissing ? Outcome::CompanionMissing
                                                                         : Outcome::LoadFailed);
    return false;
  }
  const Setup before = window.EditedSetup();
  ShowSetupContent(window, *loaded.setup);
  if (!window.DecodeLoadedImage()) {
    // The decoder said why; the window goes back to the setup it showed.
    ShowSetupContent(window, before);
    Report(window, Outcome::LoadFailed);
    return false;
  }
  window.Unsaved().MarkSaved();
  window.Files().Opened(mainFile);
  window.Status().ShowSetupFile(mainFile);
  window.Status().ShowAction("Loaded %1", {mainFile.filename().string()});
  Report(window, Outcome::Loaded, loaded.notes);
  return true;
}

std::optional<SetupFileSettings> ReadSetupFileSettings(MainWindow& window, const fs::path& mainFile) {
  const SetupFileLoad loaded = LoadSetupFile(mainFile, window.Settings().CodePage());
  if (!loaded.setup) return std::nullopt;
  SetupFileSettings settings;
  const SettingsBytes block = loaded.setup->SettingsBlock();
  settings.block.assign(block.begin(), block.end());
  settings.model = loaded.setup->model;
  return settings;
}

bool SaveSetupAs(MainWindow& window) {
  const auto chosen = window.Ui().SaveFileDialog(SetupFileDialog(window, SuggestedSetupName(window)));
  if (!chosen || chosen->empty()) {
    window.Ui().SetBusy(false);
    window.EnableFormControls();
    return false;
  }
  // Only a main file named *.K9S shows in the dialogs of Load and Save.
  fs::path mainFile = *chosen;
  if (!mainFile.has_extension()) mainFile += kSetupExtension;
  if (!SaveSetupFiles(window, mainFile)) return false;
  window.Settings().WriteSetupFolder(mainFile.parent_path().string());
  return true;
}

bool SaveSetup(MainWindow& window) {
  const fs::path current = window.Files().Current();
  return current.empty() ? SaveSetupAs(window) : SaveSetupFiles(window, current);
}

void OpenSetup(MainWindow& window) {
  if (!window.Unsaved().MayReplace()) return;
  const auto chosen = window.Ui().OpenFileDialog(SetupFileDialog(window));
  if (!chosen || chosen->empty()) {
    window.Ui().SetBusy(false);
    window.EnableFormControls();
    return;
  }
  if (LoadSetupFiles(window, *chosen)) window.Settings().WriteSetupFolder(fs::path(*chosen).parent_path().string());
}

bool OpenSetupFile(MainWindow& window, const fs::path& mainFile) {
  if (!IsFileExit(mainFile)) {
    window.Ui().ShowMessage(MessageIcon::Warning, kMessageTitle,
                            "The setup file " + mainFile.string() + " is not there any more.", MessageButtons::Ok);
    window.Files().ShowRecent();
    return false;
  }
  if (!window.Unsaved().MayReplace()) return false;
  if (!LoadSetupFiles(window, mainFile)) return false;
  window.Settings().WriteSetupFolder(mainFile.parent_path().string());
  return true;
}

void InstallSetupFileCommands(MainWindow& window) {
  window.SetCommandAction(Command::Save, [&window] { SaveSetup(window); });
  window.SetCommandAction(Command::SaveAs, [&window] { SaveSetupAs(window); });
  for (int index = 0; index < SetupFileHistory::kRecentCount; ++index) {
    window.Menu(RecentMenuName(index)).OnClick([&window, index] {
      if (const auto file = window.Files().Recent(index)) OpenSetupFile(window, *file);
    });
  }
  window.SetCommandAction(Command::Load, [&window] { OpenSetup(window); });
  window.SetCommandAction(Command::Backups, [&window] { LoadBackup(window); });
}

}  // namespace k9r
