#include "files/SetupFileStore.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "files/ImageLine.h"
#include "files/SetupFile.h"
#include "files/TextFile.h"

namespace k9r {

namespace {

namespace fs = std::filesystem;

const char* RemarkField(Companion companion) {
  return companion == Companion::DistributorRemark ? kDistributorRemarkField : kUserRemarkField;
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

SetupFileLoad Failed(SetupLoadFailure failure, fs::path companion = {}) {
  return {std::nullopt, failure, std::move(companion), {}};
}

}  // namespace

SetupFileLoad LoadSetupFile(const fs::path& mainFile, const std::string& codePage) {
  const auto mainLines = ReadTextLines(mainFile, codePage);
  if (!mainLines) return Failed(SetupLoadFailure::MainFileUnreadable);
  const MainFileTable table = MainFileTableFromLines(*mainLines);

  Setup setup;
  setup.origin = SetupOrigin::File;
  setup.where = mainFile.string();
  std::string notes;
  for (Companion remark : {Companion::DistributorRemark, Companion::UserRemark}) {
    const FoundCompanion found = FindCompanion(table, mainFile, remark);
    if (found.path.empty()) {
      return Failed(SetupLoadFailure::CompanionMissing, CompanionPathForSave(mainFile, remark));
    }
    AddNote(notes, found.note);
    const auto lines = ReadTextLines(found.path, codePage).value_or(std::vector<std::string>{});
    setup.SetText(RemarkField(remark), RemarkFromLines(lines));
  }
  for (const MainFileFieldLine& entry : kMainFileFieldLines) {
    setup.SetText(entry.field, FieldFromLine(table[static_cast<std::size_t>(entry.line)]));
  }
  // A file that never held unit information repeats one line there.
  if (table[20] == table[21] && table[19] == table[21]) setup.SetText(kModelTypeField, "");
  setup.model = ModelOfTypeText(setup.Text(kModelTypeField)).value_or(UnitModel::Standard);

  const FoundCompanion image = FindCompanion(table, mainFile, Companion::Image);
  if (image.path.empty()) {
    return Failed(SetupLoadFailure::CompanionMissing, CompanionPathForSave(mainFile, Companion::Image));
  }
  AddNote(notes, image.note);
  std::string lastLine;
  for (const std::string& line : ReadTextLines(image.path, codePage).value_or(std::vector<std::string>{})) {
    if (!line.empty()) lastLine = line;
  }
  const auto cells = ParseImageLine(lastLine);
  if (!cells) return Failed(SetupLoadFailure::DamagedImage, image.path);
  std::copy(cells->begin(), cells->end(), setup.cells.begin() + Setup::kFirstBlockCell);
  return {std::move(setup), {}, {}, notes};
}

bool SaveSetupFile(const Setup& setup, const fs::path& mainFile, const std::string& codePage, WriteOrder order) {
  std::vector<std::string> mainLines(kMainFileLineCount);
  for (const MainFileFieldLine& entry : kMainFileFieldLines) {
    mainLines[static_cast<std::size_t>(entry.line)] = FieldToLine(setup.Text(entry.field));
  }
  for (Companion companion : kCompanions) {
    mainLines[static_cast<std::size_t>(CompanionLine(companion))] = CompanionPathForSave(mainFile, companion).string();
  }
  ImageFileCells block;
  std::copy_n(setup.cells.begin() + Setup::kFirstBlockCell, block.size(), block.begin());

  const auto writeMain = [&] { return WriteTextLines(mainFile, mainLines, codePage); };
  bool written = order == WriteOrder::MainFileLast || writeMain();
  for (Companion remark : {Companion::DistributorRemark, Companion::UserRemark}) {
    const auto lines = RemarkToLines(setup.Text(RemarkField(remark)));
    written = written && WriteTextLines(CompanionPathForSave(mainFile, remark), lines, codePage);
  }
  const auto imageLine = BuildImageLine(block);
  written = written && imageLine &&
            WriteTextLines(CompanionPathForSave(mainFile, Companion::Image), {*imageLine}, codePage);
  return written && (order == WriteOrder::MainFileFirst || writeMain());
}

}  // namespace k9r
