/*
 * Hands `k9r print` and `k9r report` over to the separate k9r-print helper. The helper is looked
 * for beside the running executable, and execv replaces this process with it, passing on the
 * command's arguments. RunPrintCommand returns only when the helper cannot be started, with the
 * reason on stderr and exit status 2.
 */
#include "cli/PrintCommand.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "files/ShippedFiles.h"

namespace k9r {

namespace {

constexpr const char* kPrintTool = "k9r-print";

std::filesystem::path PrintToolPath(const char* argv0) {
  std::error_code error;
  // /proc/self/exe gives the real executable behind any symlink; when it cannot be read, argv0
  // made absolute is used instead.
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv0, error);
  return HelperProgramPath(self.parent_path(), kPrintTool);
}

}  // namespace

int RunPrintCommand(int argc, char** argv) {
  const std::filesystem::path tool = PrintToolPath(argv[0]);
  std::vector<char*> arguments{const_cast<char*>(kPrintTool)};
  // For "report" the command word is passed on as the helper's first argument; for any other
  // command it is dropped, so "k9r print X" runs "k9r-print X" and "k9r report X" runs "k9r-print
  // report X".
  const int first = std::string(argv[1]) == "report" ? 1 : 2;
  for (int i = first; i < argc; ++i) arguments.push_back(argv[i]);
  // execv needs the argument list to end with a null pointer.
  arguments.push_back(nullptr);
  execv(tool.c_str(), arguments.data());
  // errno is saved at once, before the stream output below can change it.
  const int error = errno;
  std::cerr << "k9r " << argv[1] << ": cannot start " << tool.string() << ": " << std::strerror(error) << "\n";
  // The helper draws with Qt and comes with the window's package.
  if (error == ENOENT) std::cerr << "k9r " << argv[1] << " needs the package k9r-setup: apt install k9r-setup\n";
  return 2;
}

}  // namespace k9r
