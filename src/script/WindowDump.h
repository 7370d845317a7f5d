#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "files/ProgramSettings.h"
#include "script/UnitConnection.h"

namespace k9r {

// `k9r decode --json`: the setup file loaded into the window's model as
// File > Load loads it, and the whole window printed as the script action
// dump prints it. The command's exit code.
int DecodeIntoWindowForDump(const std::string& mainFile, ProgramSettings settings, std::ostream& out);

// What shows a read's progress: the percent and the step as they move, and
// the end of the read.
struct ReadProgress {
  std::function<void(int value, const std::string& step)> moved;
  std::function<void()> ended;
};

// `k9r read --json`: the one read that still fills a window, as the
// window's Read does, only to print the whole window's dump. saveFile, when
// not empty, keeps what was read as File > Save does. The command's exit
// code.
int ReadIntoWindowForDump(const UnitChoice& unit, ProgramSettings settings, const std::string& saveFile,
                          const ReadProgress& progress, std::ostream& out, std::ostream& err);

}  // namespace k9r
