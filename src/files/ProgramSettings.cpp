/*
 * Keeps the program's settings, one small text file each, in a folder picked from the environment:
 * the program folder when it is writable and not installed, else the user's config folder. Reads
 * look first in the folder writes would use, so a saved value shadows a shipped file. Most files
 * hold one line, read and written in the code page CodePage gives; the recent list is UTF-8
 * throughout.
 */
#include "files/ProgramSettings.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "files/CodePage.h"
#include "files/ShippedFiles.h"
#include "files/TextFile.h"

namespace k9r {

namespace {

namespace fs = std::filesystem;

// Paths are kept as they are, whatever code page the setups use.
constexpr const char* kUtf8 = "UTF-8";

std::string TrimBlanks(const std::string& text) {
  // Only spaces and tabs are trimmed; an all-blank line gives an empty string.
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

SettingsFolders DefaultSettingsFolders() {
  SettingsFolders folders;
  const ShippedFiles shipped = RunningProgramShippedFiles();
  folders.programDir = shipped.folder;
  folders.installed = shipped.installed;
  // With neither variable set, the user folder stays empty: reads skip it, and writes fail unless
  // the program folder is writable.
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config) {
    folders.userConfigDir = fs::path(config) / "k9r-setup";
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    folders.userConfigDir = fs::path(home) / ".config" / "k9r-setup";
  }
  return folders;
}

PortSetting ParsePortLine(const std::string& line) {
  PortSetting port;
  const std::string text = TrimBlanks(line);
  // A line starting with '/' is a device path, kept as trimmed.
  if (text.starts_with('/')) {
    port.devicePath = text;
    return port;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Otherwise the whole line must be a decimal number from 1 to the largest short: " 3 " gives
  // port 3, while "COM3" or "0" set neither field.
  if (error == std::errc() && end == text.data() + text.size() && value >= 1 &&
      value <= std::numeric_limits<short>::max()) {
    port.number = value;
  }
  return port;
}

bool ProgramSettings::ProgramDirWritable() const {
  return !folders_.installed && !folders_.programDir.empty() && ::access(folders_.programDir.c_str(), W_OK) == 0;
}

std::vector<fs::path> ProgramSettings::ReadFolders() const {
  if (ProgramDirWritable()) return {folders_.programDir};
  return {folders_.userConfigDir, folders_.programDir};
}

std::optional<std::vector<std::string>> ProgramSettings::ReadLines(const char* fileName,
                                                                  const std::string& codePage) const {
  for (const fs::path& folder : ReadFolders()) {
    // The first folder that holds the file decides; the next is not tried, whatever reading that
    // file gives.
    if (folder.empty() || !IsFileExit(folder / fileName)) continue;
    return ReadTextLines(folder / fileName, codePage);
  }
  return std::nullopt;
}

std::optional<std::string> ProgramSettings::ReadFirstLine(const char* fileName, const std::string& codePage) const {
  const auto lines = ReadLines(fileName, codePage);
  if (!lines) return std::nullopt;
  // A present but empty file gives an empty string, a missing one nullopt.
  return lines->empty() ? std::string() : lines->front();
}

fs::path ProgramSettings::WriteFolder() const {
  return ProgramDirWritable() ? folders_.programDir : folders_.userConfigDir;
}

bool ProgramSettings::WriteLines(const char* fileName, const std::vector<std::string>& lines,
                                 const std::string& codePage) const {
  const fs::path folder = WriteFolder();
  if (folder.empty()) return false;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return false;
  return WriteTextLines(folder / fileName, lines, codePage);
}

bool ProgramSettings::WriteSingleLine(const char* fileName, const std::string& line) const {
  return WriteLines(fileName, {line}, CodePage());
}

PortSetting ProgramSettings::ReadPort() const { return ParsePortLine(ReadFirstLine(kPortFile, CodePage()).value_or("")); }

bool ProgramSettings::WritePort(int number) const { return WriteSingleLine(kPortFile, std::to_string(number)); }

bool ProgramSettings::WritePortPath(const std::string& devicePath) const {
  return WriteSingleLine(kPortFile, devicePath);
}

std::string ProgramSettings::ReadLanguagePath() const { return ReadFirstLine(kLanguageFile, CodePage()).value_or(""); }

bool ProgramSettings::WriteLanguagePath(const std::string& path) const { return WriteSingleLine(kLanguageFile, path); }

std::string ProgramSettings::ReadSetupFolder() const { return ReadFirstLine(kFolderFile, CodePage()).value_or(""); }

bool ProgramSettings::WriteSetupFolder(const std::string& folder) const { return WriteSingleLine(kFolderFile, folder); }

std::vector<std::string> ProgramSettings::ReadRecentSetups() const {
  std::vector<std::string> paths;
  // A missing file gives an empty list; blank lines are dropped.
  for (const std::string& line : ReadLines(kRecentFile, kUtf8).value_or(std::vector<std::string>{})) {
    if (!line.empty()) paths.push_back(line);
  }
  return paths;
}

bool ProgramSettings::WriteRecentSetups(const std::vector<std::string>& paths) const {
  return WriteLines(kRecentFile, paths, kUtf8);
}

std::string ProgramSettings::ReadWindowPlace() const {
  return ReadFirstLine(kWindowPlaceFile, kDefaultCodePage).value_or("");
}

bool ProgramSettings::WriteWindowPlace(const std::string& place) const {
  return WriteSingleLine(kWindowPlaceFile, place);
}

std::string ProgramSettings::CodePage() const {
  if (!codePageOverride_.empty()) return codePageOverride_;
  // The name is plain ASCII: any code page reads it.
  const std::string name = TrimBlanks(ReadFirstLine(kCodePageFile, kDefaultCodePage).value_or(""));
  return IsKnownCodePage(name) ? name : kDefaultCodePage;
}

bool ProgramSettings::OverrideCodePage(const std::string& codePage) {
  // An unknown name leaves the override as it was; the override is kept only in this object.
  if (!IsKnownCodePage(codePage)) return false;
  codePageOverride_ = codePage;
  return true;
}

bool ProgramSettings::WriteCodePage(const std::string& codePage) const {
  if (!IsKnownCodePage(codePage)) return false;
  return WriteSingleLine(kCodePageFile, codePage);
}

bool ProgramSettings::ClassicLink() const {
  const std::string name =
      linkOverride_.empty() ? TrimBlanks(ReadFirstLine(kLinkFile, kDefaultCodePage).value_or("")) : linkOverride_;
  // Only an exact match of kClassicLink gives true; a missing file or any other name gives false.
  return name == kClassicLink;
}

bool ProgramSettings::OverrideLink(const std::string& name) {
  // Only the two link names are accepted, and the override then wins over the file.
  if (name != kClassicLink && name != kSessionLink) return false;
  linkOverride_ = name;
  return true;
}

}  // namespace k9r
