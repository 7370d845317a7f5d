#include "core/ByteChanges.h"

#include <algorithm>

#include "core/ByteMap.h"

namespace k9r {

std::vector<ByteChange> BytesNoSettingShows(const SettingsBytes& before, const SettingsBytes& after,
                                            const std::vector<SettingDifference>& differences) {
  std::vector<ByteChange> changes;
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (before[i] == after[i]) continue;
    const int address = bytemap::kUpperHalf + static_cast<int>(i);
    const bool shown = std::any_of(differences.begin(), differences.end(), [address](const auto& difference) {
      const std::vector<int>& held = difference.addresses;
      return std::find(held.begin(), held.end(), address) != held.end();
    });
    if (!shown) changes.push_back({address, before[i], after[i]});
  }
  return changes;
}

}  // namespace k9r
