// The commands of the main window: dispatch from menus and toolbar, the
// title clock, the version box, the cell edit dialog and the exit.
#include <algorithm>
#include <cctype>
#include <sstream>

#include "ProgramVersion.h"
#include "core/OwnWords.h"
#include "editor/AdvancedMode.h"
#include "editor/MainWindow.h"
#include "editor/SetupFileHistory.h"
#include "editor/StatusLine.h"
#include "editor/UnitTransfer.h"
#include "editor/UnsavedWork.h"
#include "editor/WindowSnapshot.h"
#include "files/LanguageFile.h"
#include "files/ShippedFiles.h"

namespace k9r {

void MainWindow::SetCommandAction(Command command, Handler action) { commandActions_[command] = std::move(action); }

void MainWindow::RunCommand(Command command) {
  switch (command) {
    case Command::Exit:
      ExitProgram();
      return;
    case Command::Ver:
      ShowVersion();
      return;
    default:
      break;
  }
  const auto action = commandActions_.find(command);
  if (action != commandActions_.end() && action->second) action->second();
}

void MainWindow::ClickToolbarButton(const std::string& key) {
  // The language file renames menus and keys from the same lines, so the
  // comparison with the current menu captions holds in every language.
  static constexpr std::pair<const char*, Command> kOrder[] = {
      {"mnuexit", Command::Exit},        {"mnuWriteSetupData", Command::WriteSetupData},
      {"mmuReadSetupData", Command::ReadSetupData}, {"mnuload", Command::Load},
      {"mnusaveas", Command::Save},      {"mnuprinter", Command::Printer},
  };
  const auto byCaption = std::find_if(std::begin(kOrder), std::end(kOrder),
                                      [this, &key](const auto& entry) { return Menu(entry.first).Caption() == key; });
  // New, Link and the buttons of advanced mode keep their keys in every
  // language.
  if (byCaption != std::end(kOrder)) {
    RunCommand(byCaption->second);
  } else if (key == "New") {
    RunCommand(Command::New);
  } else if (key == "Link") {
    RunCommand(Command::Link);
  } else {
    Advanced().OpenTabOfKey(key);
  }
  ui_.SetBusy(false);
}

void MainWindow::ShowClockInTitle(std::chrono::system_clock::time_point now) {
  std::ostringstream title;
  title << language_.ownTexts.windowTitle << "  " << LocalTimeText(now, "%m-%d-%Y  %H:%M:%S");
  if (demoUnitInTitle_) title << "   " << language_.ownTexts.demoUnitTitleNote;
  // A changed setup that is not saved shows as in other desktop programs.
  Window().SetCaption((Unsaved().Changed() ? "*" : "") + title.str());
}

void MainWindow::StartNewSetup() {
  if (!startupSetup_ || !Unsaved().MayReplace()) return;
  startupSetup_->Restore(*this);
  Unsaved().MarkSaved();
  Files().ForgetCurrent();
  Status().ShowSetupFile({});
  Status().ShowAction("New setup: every setting at its default");
  ShowClockInTitle(std::chrono::system_clock::now());
}

namespace {

std::filesystem::path UserGuideFile() { return RunningProgramShippedFiles().folder / "guide" / "index.html"; }

std::string FoundOrNot(const UserInterface& ui, const std::string& path) {
  if (path == MainWindow::kDemoValuesSource) return ui.Translate(path);
  return path.empty() ? ui.Translate("not found") : path;
}

}  // namespace

void MainWindow::ShowVersion() {
  // What this program runs with and where it keeps what it writes, for a
  // technician looking for either.
  const std::filesystem::path settings = settings_.WriteFolder();
  const UnitBackups& backups = Transfer().Backups();
  const auto languageFile = ChooseLanguageFile(language_.filePath, settings_.ProgramDir());
  const std::string language = languageFile ? languageFile->string() : ui_.Translate("none (built-in English texts)");
  const std::filesystem::path guide = UserGuideFile();
  const std::string text =
      std::string(kVersionText) + "\n\n" +
      OwnWords(ui_,
               "Program version: %1\nLanguage file: %2\nLoader passwords: %3\nLoader 1.10 patch: %4\nUser guide: %5\n\n"
               "Settings files: %6\nBackups of the units: %7",
               {kProgramVersion, language, FoundOrNot(ui_, passwordsFile_), FoundOrNot(ui_, loaderPatchFile_),
                FoundOrNot(ui_, std::filesystem::exists(guide) ? guide.string() : ""),
                settings.empty() ? ui_.Translate("not kept") : settings.string(),
                backups.Enabled() ? backups.Folder().string() : ui_.Translate("not kept")});
  ui_.ShowMessage(MessageIcon::None, "K9R_SETUP", text, MessageButtons::Ok);
}

void MainWindow::ShowUserGuide() {
  const std::filesystem::path guide = UserGuideFile();
  if (!std::filesystem::exists(guide)) {
    ui_.ShowMessage(MessageIcon::Warning, ui_.Translate(" K9R Message"),
                    OwnWords(ui_, "The user guide is not there: %1 is missing. Reinstall the program to get it back.",
                             {guide.string()}),
                    MessageButtons::Ok);
    return;
  }
  ui_.ShowDocument(ui_.Translate("K9R SETUP PROGRAM: User guide"), guide.string());
}

void MainWindow::EditCell(int cell) {
  const std::string title = ui_.Translate("INPUT NUMBER BY HEX");
  const auto answer = ui_.InputBox(ui_.Translate("PLEASE ENTER VALUE for CHANGE THIS VALUE (HEX)?"), title, "");
  if (!answer || answer->empty()) return;
  std::string value = *answer;
  std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::toupper(c); });
  // Every reader of the image expects 00-FF, so anything else is refused here.
  if (!IsHexByteText(value)) {
    ui_.ShowMessage(MessageIcon::Warning, title,
                    OwnWords(ui_, "\"%1\" is not a byte value. Please enter one or two hexadecimal digits (00 - FF).",
                             {*answer}),
                    MessageButtons::Ok);
    return;
  }
  SETUP_DATA_TXTBOX(cell).SetText(value);
}

void MainWindow::ExitProgram() {
  // With unsaved changes, the question whether to save them is the exit
  // question.
  if (Unsaved().Changed()) {
    if (!Unsaved().MayReplace()) return;
  } else if (messages_.Show(13, "Are you sure to exit program?", " K9R Message", MessageIcon::Question,
                                 MessageButtons::YesNo) != MessageAnswer::Yes) {
    return;
  }
  if (closeLinkPort_) closeLinkPort_();
  UnloadAllForms();
}

}  // namespace k9r
