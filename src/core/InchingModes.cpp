/*
 * Finds the first pair that needs the inching power-on mode and, if there is one, switches a known
 * power-on mode to it.
 */
#include "core/InchingModes.h"

#include <algorithm>

namespace k9r {

namespace {

constexpr int kInchingModes[] = {13, 14, 15};

}  // namespace

std::optional<InchingNeed> InchingNeededBy(const UnitSettings& settings) {
  // Only the model's own pairs are searched, in pair order; a pair with no mode is passed over.
  for (int pair = 0; pair < PairCountOf(settings.model); ++pair) {
    const std::optional<int> mode = settings.pairs[static_cast<std::size_t>(pair)].mode;
    if (mode && std::ranges::find(kInchingModes, *mode) != std::end(kInchingModes)) return InchingNeed{pair, *mode};
  }
  return std::nullopt;
}

bool RequireInchingPowerOn(UnitSettings& settings) {
  // An unknown power-on mode is left alone, and so is one already inching; both return false
  // without a search.
  if (!settings.powerOnMode || settings.powerOnMode == PowerOnMode::InchingAcceleration) return false;
  if (!InchingNeededBy(settings)) return false;
  settings.powerOnMode = PowerOnMode::InchingAcceleration;
  return true;
}

}  // namespace k9r
