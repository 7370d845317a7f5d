#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Setup.h"

namespace k9r {

// Whether an ID code names a unit this program knows: it begins with 24 or 00.
bool IsKnownIdCode(std::string_view idCode);

// Whether cells whose first ID code cell (1080) holds this text hold a
// setup: that byte is 00 or 33 in every setup.
bool IsSetupFirstIdCell(std::string_view text);
bool HoldsSetup(const Setup& setup);

// Why a settings block with this ID code cannot be taken, in English with
// its argument as %1 (the ID code, or the cells that hold no valid
// digits), for the window to put in its language.
struct IdCodeRefusal {
  const char* english;
  std::string argument;
};
IdCodeRefusal RefusalOfIdCode(bool unitRead, const std::optional<std::string>& idCode);

// The model of a loaded setup's cells: the six-pair model when its model
// text says so, else the standard model for a known ID code (as the ID code
// field shows it); nullopt for any other ID code, which is not taken.
std::optional<UnitModel> ModelOfLoadedSetup(std::string_view modelText, std::string_view idCode);

// Puts a setup's settings block in canonical form, in place, writing only
// the cells whose byte changes, as the window writes them; the settings
// the block holds.
UnitSettings PutInCanonicalForm(Setup& setup);

// Takes a setup loaded from files as the window does: one that names the
// six-pair model is taken as it is; one with a known ID code is the
// standard model and says so. The settings block of a setup taken is put
// in canonical form, as the window holds it. nullopt when it is taken,
// else why not.
std::optional<std::string> TakeLoadedSetup(Setup& setup);

}  // namespace k9r
