#pragma once

#include <iosfwd>
#include <string>

#include "cli/UnitConnection.h"
#include "files/ProgramSettings.h"

namespace k9r {

// `k9r decode --json`: the setup file loaded into the window's model as
// File > Load loads it, and the whole window printed as the script action
// dump prints it. The command's exit code.
int DecodeIntoWindowForDump(const std::string& mainFile, ProgramSettings settings, std::ostream& out);

// `k9r read --json`: the one read that still fills a window, as the
// window's Read does, only to print the whole window's dump. saveFile, when
// not empty, keeps what was read as File > Save does. The command's exit
// code.
int ReadIntoWindowForDump(const UnitChoice& unit, ProgramSettings settings, const std::string& saveFile, bool quiet,
                          std::ostream& out, std::ostream& err);

}  // namespace k9r
