#pragma once

#include <iosfwd>
#include <string>

#include "cli/UnitConnection.h"

namespace k9r {

class ScriptRunner;

// What `k9r print` shows in the window before its script runs: a saved
// setup loaded as File > Load does, or a unit read as `k9r read` reads it.
// All empty: the window as it starts.
struct PrintSource {
  std::string setupFile;
  UnitChoice unit;

  // More than one of them makes no sense.
  int Count() const { return !setupFile.empty() + !unit.port.empty() + unit.demo; }
};

// False, with the window's messages on err, when the setup or the unit
// could not be shown.
bool ShowPrintSource(ScriptRunner& runner, const PrintSource& source, std::ostream& err);

}  // namespace k9r
