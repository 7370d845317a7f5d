/*
 * Prints the command, the problem and a pointer to the command's --help on err, then returns exit
 * status 2.
 */
#include "cli/UsageError.h"

namespace k9r {

int UsageError(std::ostream& err, const std::string& command, const std::string& problem) {
  err << command << ": " << problem << "\nTry '" << command << " --help' for more information.\n";
  return 2;
}

}  // namespace k9r
