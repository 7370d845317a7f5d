#pragma once

#include <ostream>
#include <string>

namespace k9r {

// Says on one line what was wrong with a command's arguments and where its
// usage is, instead of printing the whole usage: the one line is what the
// user needs to read. Returns the exit status of a usage error, 2.
int UsageError(std::ostream& err, const std::string& command, const std::string& problem);

}  // namespace k9r
