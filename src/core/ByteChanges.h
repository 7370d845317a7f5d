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
};

// The bytes that differ between the blocks and that none of the setting
// differences holds: the bytes that name no setting, and those of settings
// that read the same on both sides or are shown on neither. A list of
// changes in words that leaves these out hides them.
std::vector<ByteChange> BytesNoSettingShows(const SettingsBytes& before, const SettingsBytes& after,
                                            const std::vector<SettingDifference>& differences);

}  // namespace k9r
