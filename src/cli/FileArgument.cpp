/*
 * Wraps ProblemWithTextFile for command-line use: any problem it reports decides the result and is
 * written as one prefixed line on err.
 */
#include "cli/FileArgument.h"

#include "files/NamedFileCheck.h"

namespace k9r {

bool FileArgumentLoadable(const std::string& file, const std::string& kind, const std::string& command,
                          std::ostream& err) {
  const auto problem = ProblemWithTextFile(file, kind);
  if (problem) err << "k9r " << command << ": " << *problem << "\n";
  return !problem;
}

}  // namespace k9r
