#pragma once

#include <filesystem>

namespace k9r {

// Where the files that come with the program lie: ENG.ini, CHT.ini, the
// data-file templates and the demo data. A copy run where it was built or
// unpacked keeps them beside the program. An installed program, in
// PREFIX/bin (or the helper k9r-print in PREFIX/libexec/k9r-setup), finds
// them in PREFIX/share/k9r-setup, a folder that belongs to the package and
// is never written by the program.
struct ShippedFiles {
  std::filesystem::path folder;
  bool installed = false;
};

// The folders under an installation prefix.
inline constexpr const char* kInstalledShareFolder = "share/k9r-setup";
inline constexpr const char* kInstalledHelperFolder = "libexec/k9r-setup";

// The shipped files of a program in programDir.
ShippedFiles FindShippedFiles(const std::filesystem::path& programDir);

// The shipped files of the running program (empty folder when its path is
// unknown).
ShippedFiles RunningProgramShippedFiles();

// Where a helper program of a program in programDir lies: beside it in the
// build tree, in PREFIX/libexec/k9r-setup when installed.
std::filesystem::path HelperProgramPath(const std::filesystem::path& programDir, const char* name);

}  // namespace k9r
