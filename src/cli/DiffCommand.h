#pragma once

#include <iosfwd>

namespace k9r {

// `k9r diff A B`, each a setup file, --port PORT or --demo: the settings
// that differ, in the window's words with both values and the addresses of
// their bytes. Exit status 0 when none differ, 1 when some do, 2 on an
// error, as diff has it.
int RunDiffCommand(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace k9r
