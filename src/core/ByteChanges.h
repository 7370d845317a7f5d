#pragma once

#include <cstdint>
#include <vector>

#include "core/SettingFields.h"
#include "core/SettingsCodec.h"

namespace k9r {

// A byte of the settings block that two blocks hold differently.
struct ByteChange {
  int address = 0;
  std::uint8_t before = 0;
  std::uint8_t after = 0;
  // The byte holds a setting that reads the same on both sides: it is
  // stored in another form (38 and B8 are both Mode 1 of a pair).
  bool holdsAnUnchangedSetting = false;
};

// The bytes that differ between the blocks and that none of the setting
// differences holds: the bytes that name no setting, and those of settings
// that read the same on both sides or are shown on neither. A list of
// changes in words that leaves these out hides them. `afterSettings` are
// the settings `after` holds.
std::vector<ByteChange> BytesNoSettingShows(const SettingsBytes& before, const SettingsBytes& after,
                                            const std::vector<SettingDifference>& differences,
                                            const UnitSettings& afterSettings);

}  // namespace k9r
