#pragma once

#include <vector>

#include "core/SettingsCodec.h"

// The pairs and the F1 key of the settings block, for SettingsCodec.
namespace k9r {

// Decodes the pairs as the window's decoding shows them: pairs 0, 1, 2 and
// (on the six-pair unit) 5 each from their own bytes, then R1/R2 and R3/R4
// together, where the R-key and three-pair groups are found.
void DecodePairs(const SettingsBytes& bytes, UnitSettings& settings, std::vector<DecodeProblem>& problems);
void EncodePairs(const UnitSettings& settings, const UnitSettings& base, SettingsBytes& bytes);

// The F1 key of the standard unit: bits 1, 3 and 7 of pair 5's function
// byte and pair 5's second delay.
void DecodeF1Key(const SettingsBytes& bytes, UnitSettings& settings, std::vector<DecodeProblem>& problems);
void EncodeF1Key(const UnitSettings& settings, SettingsBytes& bytes);

// The delay shown for a stored time byte; nullopt, with a problem, for a
// byte the table does not know.
std::optional<std::string> DecodeDelay(const SettingsBytes& bytes, int address, std::vector<DecodeProblem>& problems);
void EncodeTime(const std::optional<std::string>& text, int address, SettingsBytes& bytes);

// Whether the mode leaves the emergency-stop choice to the pair's lists.
bool ModeOffersEmsChoice(int mode);

}  // namespace k9r
