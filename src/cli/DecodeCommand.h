#pragma once

#include <iosfwd>

namespace k9r {

// `k9r decode FILE.K9S`: the window's Load command on a saved setup without
// a display, printed as `k9r read` prints a unit.
int RunDecodeCommand(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace k9r
