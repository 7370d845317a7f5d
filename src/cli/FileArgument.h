#pragma once

#include <ostream>
#include <string>

namespace k9r {

// Checks a file named on the command line before it is loaded as a KIND
// ("setup file", "image file", "language file"). When it cannot be, says why
// on one line of err ("k9r COMMAND: FILE: reason") and returns false.
bool FileArgumentLoadable(const std::string& file, const std::string& kind, const std::string& command,
                          std::ostream& err);

}  // namespace k9r
