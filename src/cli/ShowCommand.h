#pragma once

#include <iosfwd>

namespace k9r {

// `k9r show FILE.K9S | --port PORT | --demo [--json] [--lang FILE]`: every
// setting of a saved setup or a unit in words, grouped as the window groups
// them, or with --json as a document of typed values.
int RunShowCommand(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace k9r
