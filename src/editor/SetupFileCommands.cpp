// Saving and loading a setup. Messages come from the language texts 4-8
// when set, otherwise in English. A step that fails ends the command with
// its message; nothing is reported as done that was not.
#include "editor/SetupFileCommands.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "editor/ControlText.h"
#include "editor/MainWindow.h"
#include "editor/StatusLine.h"
#include "editor/UnsavedWork.h"
#include "files/ImageLine.h"
#include "files/SetupFile.h"
#include "files/TextFile.h"

namespace k9r {

namespace {

namespace fs = std::filesystem;

constexpr const char* kMessageTitle = " K9R Message";
constexpr int kFirstImageFileCell = 128;

constexpr const char* kSetupExtension = ".K9S";

// The dialogs of Load and Save open where a setup was saved or loaded last.
FileDialogRequest SetupFileDialog(MainWindow& window) {
  return {"", "K9S (*.K9S);;AllFile (*)", window.Settings().ReadSetupFolder()};
}

enum class Outcome { Saved, SaveFailed, CompanionMissing, Loaded, LoadFailed };

// detail: a note under the message, such as which companion file a load took.
void Report(MainWindow& window, Outcome outcome, const std::string& detail = {}) {
  struct Message {
    int textNumber;
    const char* english;
    MessageIcon icon;
  };
  static constexpr Message kMessages[] = {
      {6, "Saving is completed, to continue the program ..", MessageIcon::Information},
      {7, "Saving is failed, to continue the program .", MessageIcon::Error},
      {8, "Files not found,Please check???", MessageIcon::Warning},
      {4, "Reading is successfully..", MessageIcon::Information},
      {5, "Reading is failed..", MessageIcon::Error},
  };
  const Message& message = kMessages[static_cast<int>(outcome)];
  const bool failed = outcome == Outcome::SaveFailed || outcome == Outcome::CompanionMissing ||
                      outcome == Outcome::LoadFailed;
  window.Ui().SetBusy(false);
  window.Messages().Show(message.textNumber, message.english, kMessageTitle, message.icon, MessageButtons::Ok,
                             detail);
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

const char* RemarkField(Companion companion) {
  return companion == Companion::DistributorRemark ? "DISTRIBUTOR_REMARK" : "USER_REMARK";
}

std::vector<std::string> MainFileLines(MainWindow& window, const fs::path& mainFile) {
  std::vector<std::string> lines(kMainFileLineCount);
  for (const MainFileFieldLine& entry : kMainFileFieldLines) {
    lines[static_cast<std::size_t>(entry.line)] = FieldToLine(ControlText(window.Controls(), entry.field));
  }
  for (Companion companion : kCompanions) {
    lines[static_cast<std::size_t>(CompanionLine(companion))] = CompanionPathForSave(mainFile, companion).string();
  }
  return lines;
}

ImageFileCells UpperHalfCells(MainWindow& window) {
  ImageFileCells cells;
  for (int i = 0; i < kImageFileCellCount; ++i) {
    cells[static_cast<std::size_t>(i)] = window.Image().CellText(kFirstImageFileCell + i);
  }
  return cells;
}

// The file name of a recorded path: a Windows path written with \, or a
// path written with /.
std::string RecordedFileName(const std::string& recorded) {
  const std::size_t separator = recorded.find_last_of("/\\");
  return separator == std::string::npos ? recorded : recorded.substr(separator + 1);
}

bool SameContent(const fs::path& a, const fs::path& b) {
  std::ifstream first(a, std::ios::binary);
  std::ifstream second(b, std::ios::binary);
  return std::equal(std::istreambuf_iterator<char>(first), std::istreambuf_iterator<char>(),
                    std::istreambuf_iterator<char>(second), std::istreambuf_iterator<char>());
}

void AddNote(std::string& notes, const std::string& note) {
  if (note.empty()) return;
  notes += (notes.empty() ? "" : "\n") + note;
}

struct FoundCompanion {
  fs::path path;      // empty when no file was found
  std::string note;   // which file was taken when two differing ones were there
};

// A companion is looked for, in this order: beside the main file under the
// main file's own name (what a save of it writes; a setup copied and
// renamed keeps its own files), under its recorded name beside the main
// file (a folder that was moved), at its recorded path, and under the
// main file's name up to its first "." beside it. When another of these
// exists and differs from the one taken, the note names both.
FoundCompanion FindCompanion(const MainFileTable& table, const fs::path& mainFile, Companion companion) {
  const std::string& recordedText = table[static_cast<std::size_t>(CompanionLine(companion))];
  const std::string recordedName = RecordedFileName(recordedText);
  std::vector<fs::path> candidates{CompanionPathForSave(mainFile, companion)};
  if (!recordedName.empty()) candidates.push_back(mainFile.parent_path() / recordedName);
  if (!recordedText.empty()) candidates.push_back(recordedText);
  candidates.push_back(CompanionPathBeside(mainFile, companion));

  std::vector<fs::path> found;
  for (const fs::path& candidate : candidates) {
    std::error_code error;
    const bool seen = std::any_of(found.begin(), found.end(),
                                  [&](const fs::path& file) { return fs::equivalent(file, candidate, error); });
    if (!seen && IsFileExit(candidate)) found.push_back(candidate);
  }
  if (found.empty()) return {};
  std::string note;
  for (auto other = found.begin() + 1; other != found.end(); ++other) {
    if (SameContent(found.front(), *other)) continue;
    const bool besideSetup = found.front().parent_path() == mainFile.parent_path();
    AddNote(note, "Loaded " + found.front().string() + (besideSetup ? " beside the setup" : "") + ", not " +
                      other->string() + ", which differs.");
  }
  return {found.front(), note};
}

// The fields and cells a load fills, kept so that a setup the decoder
// refuses can be taken back.
class LoadedContent {
 public:
  explicit LoadedContent(MainWindow& window) : window_(window) {
    for (const MainFileFieldLine& entry : kMainFileFieldLines) Keep(entry.field);
    for (Companion remark : {Companion::DistributorRemark, Companion::UserRemark}) Keep(RemarkField(remark));
    cells_ = UpperHalfCells(window);
  }
  void Restore() const {
    for (const auto& [field, text] : fields_) SetControlText(window_.Controls(), field, text);
    for (int i = 0; i < kImageFileCellCount; ++i) {
      window_.Image().SetCellText(kFirstImageFileCell + i, cells_[static_cast<std::size_t>(i)]);
    }
  }

 private:
  void Keep(std::string_view field) { fields_.emplace_back(field, ControlText(window_.Controls(), field)); }

  MainWindow& window_;
  std::vector<std::pair<std::string_view, std::string>> fields_;
  ImageFileCells cells_;
};

}  // namespace

namespace {

bool WriteFiles(MainWindow& window, const fs::path& mainFile, const std::vector<std::string>& mainLines,
                const ImageFileCells& cells, WriteOrder order) {
  const std::string codePage = window.Settings().CodePage();
  const auto writeMain = [&] { return WriteTextLines(mainFile, mainLines, codePage); };
  bool written = order == WriteOrder::MainFileLast || writeMain();
  for (Companion remark : {Companion::DistributorRemark, Companion::UserRemark}) {
    const auto lines = RemarkToLines(ControlText(window.Controls(), RemarkField(remark)));
    written = written && WriteTextLines(CompanionPathForSave(mainFile, remark), lines, codePage);
  }
  const auto imageLine = BuildImageLine(cells);
  written = written && imageLine &&
            WriteTextLines(CompanionPathForSave(mainFile, Companion::Image), {*imageLine}, codePage);
  return written && (order == WriteOrder::MainFileFirst || writeMain());
}

}  // namespace

bool WriteSetupFiles(MainWindow& window, const fs::path& mainFile, WriteOrder order) {
  return WriteFiles(window, mainFile, MainFileLines(window, mainFile), UpperHalfCells(window), order);
}

bool WriteUnitSetupFiles(MainWindow& window, const fs::path& mainFile, const UnitSetupContent& unit,
                         WriteOrder order) {
  std::vector<std::string> lines = MainFileLines(window, mainFile);
  const std::pair<std::string_view, const std::string&> unitFields[] = {{"SERIAL_NUMBER_TXT", unit.serialNumber},
                                                                        {"TX_DATE", unit.productionDate},
                                                                        {"RX_DATE", unit.productionDate},
                                                                        {"RC_MODETYPES", unit.modelType}};
  for (const auto& [field, text] : unitFields) {
    for (const MainFileFieldLine& entry : kMainFileFieldLines) {
      if (entry.field == field) lines[static_cast<std::size_t>(entry.line)] = FieldToLine(text);
    }
  }
  return WriteFiles(window, mainFile, lines, unit.cells, order);
}

bool SaveSetupFiles(MainWindow& window, const fs::path& mainFile) {
  BusyPointer busy(window.Ui());
  const bool written = WriteSetupFiles(window, mainFile);
  if (written) {
    window.Unsaved().MarkSaved();
    window.Status().ShowSetupFile(mainFile);
    window.Status().ShowAction("Saved %1", {mainFile.filename().string()});
  }
  Report(window, written ? Outcome::Saved : Outcome::SaveFailed);
  return written;
}

bool LoadSetupFiles(MainWindow& window, const fs::path& mainFile) {
  BusyPointer busy(window.Ui());
  const std::string codePage = window.Settings().CodePage();
  // Without its main file there is nothing to load: change nothing.
  const auto mainLines = ReadTextLines(mainFile, codePage);
  if (!mainLines) {
    Report(window, Outcome::LoadFailed);
    return false;
  }
  MainFileTable table = MainFileTableFromLines(*mainLines);
  ControlSet& controls = window.Controls();
  const LoadedContent before(window);

  constexpr Companion kRemarks[] = {Companion::DistributorRemark, Companion::UserRemark};
  for (Companion remark : kRemarks) SetControlText(controls, RemarkField(remark), "");
  std::string notes;
  for (Companion remark : kRemarks) {
    const FoundCompanion found = FindCompanion(table, mainFile, remark);
    if (found.path.empty()) {
      Report(window, Outcome::CompanionMissing);
      return false;
    }
    AddNote(notes, found.note);
    table[static_cast<std::size_t>(CompanionLine(remark))] = found.path.string();
    const auto lines = ReadTextLines(found.path, codePage).value_or(std::vector<std::string>{});
    SetControlText(controls, RemarkField(remark), RemarkFromLines(lines));
  }

  for (const MainFileFieldLine& entry : kMainFileFieldLines) {
    SetControlText(controls, entry.field, FieldFromLine(table[static_cast<std::size_t>(entry.line)]));
  }
  // A file that never held unit information repeats one line there.
  if (table[20] == table[21] && table[19] == table[21]) SetControlText(controls, "RC_MODETYPES", "");

  const FoundCompanion image = FindCompanion(table, mainFile, Companion::Image);
  if (image.path.empty()) {
    Report(window, Outcome::CompanionMissing);
    return false;
  }
  AddNote(notes, image.note);
  const fs::path& imageFile = image.path;
  std::string lastLine;
  for (const std::string& line : ReadTextLines(imageFile, codePage).value_or(std::vector<std::string>{})) {
    if (!line.empty()) lastLine = line;
  }
  // A damaged image changes no cell: the cells keep agreeing with the window.
  const auto cells = ParseImageLine(lastLine);
  if (!cells) {
    Report(window, Outcome::LoadFailed);
    return false;
  }
  for (int i = 0; i < kImageFileCellCount; ++i) {
    window.Image().SetCellText(kFirstImageFileCell + i, (*cells)[static_cast<std::size_t>(i)]);
  }

  const bool accepted = window.DecodeLoadedImage();
  if (!accepted) {
    // The decoder said why; the window goes back to the setup it showed.
    before.Restore();
    Report(window, Outcome::LoadFailed);
    return false;
  }
  window.Unsaved().MarkSaved();
  window.Status().ShowSetupFile(mainFile);
  window.Status().ShowAction("Loaded %1", {mainFile.filename().string()});
  Report(window, Outcome::Loaded, notes);
  return true;
}

bool SaveSetupAs(MainWindow& window) {
  const auto chosen = window.Ui().SaveFileDialog(SetupFileDialog(window));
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

void InstallSetupFileCommands(MainWindow& window) {
  window.SetCommandAction(Command::Save, [&window] { SaveSetupAs(window); });
  window.SetCommandAction(Command::Load, [&window] { OpenSetup(window); });
  window.SetCommandAction(Command::Backups, [&window] { LoadBackup(window); });
}

}  // namespace k9r
