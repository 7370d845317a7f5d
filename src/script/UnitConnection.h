#pragma once

#include <iosfwd>
#include <string>

#include "device/ProductData.h"

namespace k9r {

class ScriptRunner;

// The unit a command works on: the one on a serial port, or the demo unit of
// the window (--demo), whose memory is kept in the user's data folder
// between runs and whose reads are backed up apart from real units'.
struct UnitChoice {
  std::string port;
  bool demo = false;
  DataFileSearch productFiles = DefaultDataFileSearch();  // for a unit on a port

  bool Chosen() const { return demo || !port.empty(); }
};

// Puts the unit behind the runner's device link; false, with the reason on
// err, when the demo unit's memory file is there but not usable or another
// program uses it.
bool ConnectUnit(ScriptRunner& runner, const UnitChoice& unit, std::ostream& err);
// Closes the port; the demo unit's memory, which a write or a repair may
// have changed, is kept for its next run.
void DisconnectUnit(ScriptRunner& runner, const UnitChoice& unit, std::ostream& err);

}  // namespace k9r
