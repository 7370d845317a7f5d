/*
 * Decides the EMS choices of the R-key group's two pairs when Mode 20 or 21 is applied.
 * ApplyRKeyGroup gives both pairs the mode and controls the first by EMS. It leaves the second
 * pair's choice to RKeyGroupSecondPairEms, which looks at the stored function byte only for
 * kRKeyGroupModeB and only when stored bypass bits are kept.
 */
#include "core/GroupPresetRules.h"

#include "core/PairCodes.h"

namespace k9r {

namespace {

// The function byte's bypass bit.
constexpr int kBypassMask = 0x80;
// The function byte's positions the R-key preset writes before Mode 21
// looks at its second pair's byte.
constexpr int kKeyPositionsMask = 0x1E;

}  // namespace

EmsChoice RKeyGroupSecondPairEms(int mode, std::uint8_t storedSecondFunction, bool keepStoredBypass) {
  // Any other mode, or a run that does not keep stored bypass bits, gives ControlByEms without
  // reading the byte.
  if (mode != paircodes::kRKeyGroupModeB || !keepStoredBypass) return EmsChoice::ControlByEms;
  const int code = paircodes::ModeCodeOf(mode).function[1];
  // The stored byte's bits 0x1E are replaced by the code's, as the preset writes them before it
  // looks. The result must then equal the code with 0x80 set, so the stored byte needs the bypass
  // bit and must match the code on bits 0x01, 0x20 and 0x40.
  const int halfWritten = (storedSecondFunction & ~kKeyPositionsMask) | (code & kKeyPositionsMask);
  return halfWritten == (code | kBypassMask) ? EmsChoice::BypassEms : EmsChoice::ControlByEms;
}

void ApplyRKeyGroup(UnitSettings& settings, int mode, std::uint8_t storedSecondFunction, bool keepStoredBypass) {
  // The group is the pair at kRKeyGroupFirstPair and the one after it.
  PairSettings& first = settings.pairs[paircodes::kRKeyGroupFirstPair];
  PairSettings& second = settings.pairs[paircodes::kRKeyGroupFirstPair + 1];
  first.mode = mode;
  first.ems = EmsChoice::ControlByEms;
  second.mode = mode;
  second.ems = RKeyGroupSecondPairEms(mode, storedSecondFunction, keepStoredBypass);
}

}  // namespace k9r
