#pragma once

#include <optional>

#include "core/UnitSettings.h"

namespace k9r {

// Modes 13, 14 and 15 run only in the Inching / Acceleration power-on mode:
// their preset selects it, and a unit that holds one of them in another
// power-on mode is put in canonical form with the inching mode.
struct InchingNeed {
  int pair;
  int mode;
};

// The first pair of the model whose mode needs the inching power-on mode.
std::optional<InchingNeed> InchingNeededBy(const UnitSettings& settings);

// A known power-on mode other than inching becomes inching where a pair's
// mode needs it; true when it did.
bool RequireInchingPowerOn(UnitSettings& settings);

}  // namespace k9r
