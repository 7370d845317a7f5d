#pragma once

#include <cstdint>

#include "core/UnitSettings.h"

// The steps of the group presets whose outcome depends on the order the
// window takes them in, as rules on the settings value. The window's
// presets decide by these rules; the codec's tests hold them to the bytes.
namespace k9r {

// The emergency-stop choice the R-key group's second pair (R3/R4) gets.
// Mode 20 always controls it by EMS. Mode 21 keeps a bypass only while
// the stored bypass bits are kept (a read image) and only when R3/R4's
// stored function byte has the bypass bit and agrees with Mode 21's code
// on positions 2, 3 and 8: the preset writes the key positions 4-7 before
// it looks at the byte.
EmsChoice RKeyGroupSecondPairEms(int mode, std::uint8_t storedSecondFunction, bool keepStoredBypass);

// Mode 20 or 21 on pairs R1/R2 and R3/R4: both take the mode, R1/R2 is
// controlled by EMS and R3/R4 gets the choice above.
void ApplyRKeyGroup(UnitSettings& settings, int mode, std::uint8_t storedSecondFunction, bool keepStoredBypass);

}  // namespace k9r
