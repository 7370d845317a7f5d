#pragma once

#include <iosfwd>
#include <string>

#include "script/UnitConnection.h"

namespace k9r {

class ScriptRunner;

// What `k9r print` shows in the window before its script runs, and what
// `k9r show` and `k9r diff` show: a saved setup loaded as File > Load does,
// or a unit read as `k9r read` reads it. All empty: the window as it starts.
struct PrintSource {
  std::string setupFile;
  UnitChoice unit;

  // More than one of them makes no sense.
  int Count() const { return !setupFile.empty() + !unit.port.empty() + unit.demo; }
};

// Loads the setup or reads the unit into the runner's window. False, with
// the window's messages on err, when it could not be shown.
bool LoadPrintSource(ScriptRunner& runner, const PrintSource& source, std::ostream& err);
// The same for k9r print, which then says that there is nothing to print.
bool ShowPrintSource(ScriptRunner& runner, const PrintSource& source, std::ostream& err);

}  // namespace k9r
