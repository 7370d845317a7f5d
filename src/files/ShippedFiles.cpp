/*
 * Works out, from the folder the program runs in, where its shipped files and its helper program
 * lie. That folder counts as installed only when it is exactly PREFIX/bin or
 * PREFIX/libexec/k9r-setup and PREFIX/share/k9r-setup exists. Any other folder is a copy that
 * keeps everything beside itself.
 */
#include "files/ShippedFiles.h"

#include <initializer_list>
#include <optional>
#include <system_error>

namespace k9r {

namespace fs = std::filesystem;

namespace {

// PREFIX of a program in PREFIX/bin or PREFIX/libexec/k9r-setup whose
// PREFIX/share/k9r-setup exists.
std::optional<fs::path> InstallPrefix(const fs::path& programDir) {
  for (const fs::path& inPrefix : {fs::path("bin"), fs::path(kInstalledHelperFolder)}) {
    fs::path prefix = programDir;
    // Goes up one parent for each component of the relative folder: two for the helper folder, one
    // for "bin".
    for (const auto& folder [[maybe_unused]] : inPrefix) prefix = prefix.parent_path();
    std::error_code error;
    if (prefix / inPrefix == programDir && fs::is_directory(prefix / kInstalledShareFolder, error)) return prefix;
  }
  return std::nullopt;
}

}  // namespace

ShippedFiles FindShippedFiles(const fs::path& programDir) {
  if (const auto prefix = InstallPrefix(programDir)) return {*prefix / kInstalledShareFolder, true};
  return {programDir, false};
}

ShippedFiles RunningProgramShippedFiles() {
  std::error_code error;
  // This is Linux's link to the running executable. When it cannot be read, the result is empty
  // and not installed.
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? ShippedFiles{} : FindShippedFiles(program.parent_path());
}

fs::path HelperProgramPath(const fs::path& programDir, const char* name) {
  if (const auto prefix = InstallPrefix(programDir)) return *prefix / kInstalledHelperFolder / name;
  return programDir / name;
}

}  // namespace k9r
