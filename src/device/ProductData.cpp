/*
 * Loads the two product data files the loader needs, the passwords of builds A to D and the loader
 * patch, and gives one message per file for what is missing or wrong. LoadProductData hands each
 * file to FindAndParse. FindAndParse tries the path given on the command line, or else each search
 * folder in order, and runs the file's parser on the first file that opens. DefaultDataFileSearch
 * builds the folder list from K9R_DATA_DIR, the program's own folder and the user's data folder. A
 * parsed file keeps what it could read even when problem is set.
 */
#include "device/ProductData.h"


#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/SetupImage.h"
#include "device/TiTxt.h"

namespace k9r {

namespace {

// A name's position here is the build's index in LoaderPasswords::builds, so A is 0 and D is 3.
const char* const kBuildNames[kFirmwareBuildCount] = {"A", "B", "C", "D"};

int BuildIndex(const std::string& name) {
  for (int i = 0; i < kFirmwareBuildCount; ++i) {
    // Matches "A" or "build A" exactly; "a" or "build  A" gives -1.
    if (name == kBuildNames[i] || name == std::string("build ") + kBuildNames[i]) return i;
  }
  return -1;
}

std::string TrimmedText(const std::string& text) {
  // CR is stripped too, so files saved with CRLF line ends parse the same. "  B = 01 \r" becomes
  // "B = 01", and an all-blank line becomes empty.
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string JoinFaults(const std::vector<std::string>& faults) {
  std::string joined;
  // Each fault starts its own "- " line under the heading the caller writes.
  for (const std::string& fault : faults) joined += "\n- " + fault;
  return joined;
}

// The running program's folder when product data may lie there: a copy run
// where it was built or unpacked. An installed program's folder (PREFIX/bin,
// PREFIX/libexec/k9r-setup) holds programs only, and is not offered.
std::string ProgramFolder() {
  std::error_code error;
  const auto folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  // A failed read leaves an empty path, so the error is tested first. A program in
  // /usr/libexec/k9r-setup has libexec as its folder's parent and is not offered.
  if (error || folder.filename() == "bin" || folder.parent_path().filename() == "libexec") return {};
  return folder.string();
}

template <typename Content, typename Parser>
DataFile<Content> FindAndParse(const std::string& given, const std::vector<std::string>& folders,
                               const char* fileName, const char* what, Parser parse) {
  std::vector<std::string> candidates;
  // A path given on the command line is the only candidate; the folders are not searched then.
  if (!given.empty()) {
    candidates.push_back(given);
  } else {
    for (const std::string& folder : folders) candidates.push_back(folder + "/" + fileName);
  }
  for (const std::string& path : candidates) {
    std::ifstream in(path);
    // The first file that opens is parsed and returned even when its content is faulty; later
    // folders are not tried.
    if (in) return parse(in, path);
  }
  DataFile<Content> missing;
  if (!given.empty()) {
    missing.problem = std::string("The ") + what + " " + given + " cannot be opened.";
  } else {
    std::string looked;
    for (const std::string& path : candidates) looked += "\n- " + path;
    // Every path tried is listed, one per line, so the user sees where the file may go.
    missing.problem = std::string("The ") + what + " " + fileName + " was not found. Looked for:" + looked;
  }
  return missing;
}

}  // namespace

LoaderPassword ErasedDevicePassword() {
  LoaderPassword password;
  // All 32 bytes are 0xFF.
  password.fill(0xFF);
  return password;
}

DataFile<LoaderPasswords> ParsePasswordsFile(std::istream& in, const std::string& path) {
  DataFile<LoaderPasswords> file;
  file.path = path;
  std::vector<std::string> faults;
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines are counted too, so the numbers in messages match the line numbers
    // an editor shows.
    ++lineNumber;
    const std::string text = TrimmedText(line);
    if (text.empty() || text[0] == '#') continue;
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    const auto equals = text.find('=');
    if (equals == std::string::npos) {
      faults.push_back(where + "expected BUILD = 64 hex digits");
      continue;
    }
    const std::string name = TrimmedText(text.substr(0, equals));
    const int build = BuildIndex(name);
    if (build < 0) {
      faults.push_back(where + "\"" + name + "\" is no firmware build (A, B, C or D)");
      continue;
    }
    std::string digits;
    // Blanks and tabs inside the value are dropped, so the 64 digits may be grouped as "AB CD
    // ...".
    for (char c : text.substr(equals + 1)) {
      if (c != ' ' && c != '\t') digits += c;
    }
    if (digits.size() != 2 * kPasswordLength || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
      faults.push_back(where + "build " + name + " needs 32 bytes as 64 hex digits");
      continue;
    }
    // A duplicate keeps the first password; the later line is only named as a fault.
    if (file.content.builds[build]) {
      faults.push_back(where + "build " + name + " is given twice; the first one is used");
      continue;
    }
    LoaderPassword password{};
    for (int i = 0; i < kPasswordLength; ++i) {
      // Digits 2i and 2i+1 make byte i, so a value starting "0aff" gives 0x0A, then 0xFF.
      password[i] = static_cast<std::uint8_t>(ParseHex(std::string_view(digits).substr(2 * i, 2)));
    }
    file.content.builds[build] = password;
  }
  // A build whose only line was faulty is named here as missing as well.
  for (int i = 0; i < kFirmwareBuildCount; ++i) {
    if (!file.content.builds[i]) faults.push_back(std::string("build ") + kBuildNames[i] + " is missing");
  }
  if (!faults.empty()) {
    // The builds that parsed stay in content, so units of those builds can still be unlocked.
    file.problem = "The loader password file " + path + " is not complete:" + JoinFaults(faults) +
                   "\nUnits of the builds it lacks cannot be unlocked.";
  }
  return file;
}

DataFile<std::optional<Bytes>> ParseLoaderPatchFile(std::istream& in, const std::string& path) {
  DataFile<std::optional<Bytes>> file;
  file.path = path;
  const auto read = ReadTiTxt(in);
  std::string fault;
  if (const auto* error = std::get_if<TiTxtError>(&read)) {
    // A line of 0 means the error belongs to no line, and the message then gets no "line N: "
    // prefix.
    fault = (error->line ? "line " + std::to_string(error->line) + ": " : std::string()) + error->what;
  } else {
    const auto& sections = std::get<std::vector<TiTxtSection>>(read);
    if (sections.size() != 1 || sections[0].address != kLoaderPatchAddress) {
      fault = "it must hold one section at @0220";
    } else if (sections[0].bytes.size() != static_cast<std::size_t>(kLoaderPatchLength)) {
      // 0x0220 to 0x02E1 inclusive is 0x2E1 - 0x220 + 1 = 194 bytes.
      fault = "it holds " + std::to_string(sections[0].bytes.size()) + " bytes; the patch has 194 (0220-02E1)";
    } else {
      // Content is set only here, so any fault leaves it nullopt.
      file.content = sections[0].bytes;
    }
  }
  if (!fault.empty()) file.problem = "The loader patch file " + path + " is not usable: " + fault;
  return file;
}

std::string UserDataFolder() {
  // An empty variable counts as unset, so the search falls through to HOME and then to an empty
  // result.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/k9r-setup";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/k9r-setup";
  return {};
}

DataFileSearch DefaultDataFileSearch() {
  DataFileSearch search;
  // An empty K9R_DATA_DIR is ignored like an unset one. The file fields stay empty, so only
  // folders are searched.
  if (const char* dir = std::getenv("K9R_DATA_DIR"); dir && *dir) search.folders.push_back(dir);
  if (std::string folder = ProgramFolder(); !folder.empty()) search.folders.push_back(folder);
  if (std::string folder = UserDataFolder(); !folder.empty()) search.folders.push_back(folder);
  return search;
}

ProductData LoadProductData(const DataFileSearch& search) {
  ProductData data;
  data.passwords = FindAndParse<LoaderPasswords>(search.passwordsFile, search.folders, kPasswordsFileName,
                                                 "loader password file", ParsePasswordsFile);
  data.loaderPatch = FindAndParse<std::optional<Bytes>>(search.patchFile, search.folders, kLoaderPatchFileName,
                                                        "loader patch file", ParseLoaderPatchFile);
  return data;
}

}  // namespace k9r
