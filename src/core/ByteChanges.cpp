/*
 * Finds the byte changes between two settings blocks that no listed setting difference accounts
 * for. The addresses of every setting whose value is not empty in the after settings are gathered
 * first. Then each differing byte is dropped when a difference holds its address, and kept
 * otherwise, marked when a setting still occupies it.
 */
#include "core/ByteChanges.h"

#include <algorithm>

#include "core/ByteMap.h"

namespace k9r {

std::vector<ByteChange> BytesNoSettingShows(const SettingsBytes& before, const SettingsBytes& after,
                                            const std::vector<SettingDifference>& differences,
                                            const UnitSettings& afterSettings) {
  // Only fields with a value count; an empty value leaves its addresses out, so their changes are
  // not flagged as held by a setting.
  std::vector<int> settingAddresses;
  for (const SettingField& field : SettingFields(afterSettings)) {
    if (!field.value.empty()) settingAddresses.insert(settingAddresses.end(), field.addresses.begin(), field.addresses.end());
  }
  std::vector<ByteChange> changes;
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (before[i] == after[i]) continue;
    // Index 0 of the block is the first address of the upper half: index 3 becomes kUpperHalf + 3,
    // the form the differences use.
    const int address = bytemap::kUpperHalf + static_cast<int>(i);
    // A byte that any difference lists is already shown in words and is skipped.
    const bool shown = std::any_of(differences.begin(), differences.end(), [address](const auto& difference) {
      const std::vector<int>& held = difference.addresses;
      return std::find(held.begin(), held.end(), address) != held.end();
    });
    if (shown) continue;
    const bool holdsSetting = std::find(settingAddresses.begin(), settingAddresses.end(), address) != settingAddresses.end();
    changes.push_back({address, before[i], after[i], holdsSetting});
  }
  return changes;
}

}  // namespace k9r
