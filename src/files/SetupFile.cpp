/*
 * Maps a setup's text fields to and from lines of its main file and its remark companion files,
 * and names the companion files. A field with several lines is stored on one main-file line, with
 * a vertical tab for each line break. A remark is stored as the lines of its own companion file.
 * Each companion's file name is built from the main file's name plus a fixed suffix, and
 * CompanionLine gives the main-file line where that name is recorded.
 */
#include "files/SetupFile.h"

#include "files/TextFile.h"

namespace k9r {

namespace {

namespace fs = std::filesystem;

// Stands for each stored line break, so that a field with several lines fits on one line of the
// main file.
constexpr char kStoredLineBreak = '\v';

}  // namespace

int CompanionLine(Companion companion) {
  switch (companion) {
    case Companion::DistributorRemark: return 9;
    case Companion::UserRemark: return 16;
    case Companion::Image: return 17;
  }
  // Reached only for a value outside the enumerators.
  return 9;
}

std::string_view CompanionSuffix(Companion companion) {
  switch (companion) {
    case Companion::DistributorRemark: return "_1.DU1";
    case Companion::UserRemark: return "_2.DU2";
    case Companion::Image: return "_3.DU3";
  }
  return "";
}

fs::path CompanionPathForSave(const fs::path& mainFile, Companion companion) {
  const std::string name = mainFile.filename().string();
  const std::size_t lastDot = name.rfind('.');
  // Only the last extension is dropped, so "a.b.K9S" gives "a.b_1.DU1". A name without a dot is
  // kept whole.
  const std::string base = lastDot == std::string::npos ? name : name.substr(0, lastDot);
  return mainFile.parent_path() / (base + std::string(CompanionSuffix(companion)));
}

fs::path CompanionPathBeside(const fs::path& mainFile, Companion companion) {
  const std::string name = mainFile.filename().string();
  // This cuts at the first dot instead, so "a.b.K9S" gives "a_1.DU1". With no dot, npos keeps the
  // whole name.
  const std::string base = name.substr(0, name.find('.'));
  return mainFile.parent_path() / (base + std::string(CompanionSuffix(companion)));
}

MainFileTable MainFileTableFromLines(const std::vector<std::string>& lines) {
  MainFileTable table;
  std::string last;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (i < lines.size()) last = lines[i];
    table[i] = last;
  }
  return table;
}

std::string FieldToLine(std::string_view text) {
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      // CR LF counts as one break, and a lone CR or LF is also one, so "a\r\nb" is stored as
      // "a\vb".
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      line.push_back(kStoredLineBreak);
    } else {
      line.push_back(text[i]);
    }
  }
  return line;
}

std::string FieldFromLine(std::string_view line) {
  std::string text(line);
  for (char& c : text) {
    // Every stored break comes back as LF, so a field saved with CR LF returns with LF only.
    if (c == kStoredLineBreak) c = '\n';
  }
  return text;
}

std::vector<std::string> RemarkToLines(std::string_view remark) {
  if (remark.ends_with('\n') || remark.ends_with('\r')) {
    // SplitLines drops nothing but the final break, which the file's last
    // CR LF stands for.
    return SplitLines(remark);
  }
  // Adds a final break, so the remark's last line is kept even though it has no break of its own.
  return SplitLines(std::string(remark) + "\n");
}

std::string RemarkFromLines(const std::vector<std::string>& lines) {
  // An empty remark is saved as one empty line; it comes back empty rather
  // than as a lone line break.
  if (lines.size() == 1 && lines.front().empty()) return "";
  std::string remark;
  // Every line, the last included, gets a trailing LF.
  for (const std::string& line : lines) remark += line + "\n";
  return remark;
}

}  // namespace k9r
