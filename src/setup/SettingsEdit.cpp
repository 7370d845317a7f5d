#include "setup/SettingsEdit.h"

#include <algorithm>
#include <set>

#include "core/ByteMap.h"
#include "core/SettingFields.h"
#include "core/SetupImage.h"
#include "core/UnitSettings.h"

namespace k9r {

namespace {

// The addresses of the settings that differ between two values.
std::set<int> AddressesOfDifferences(const UnitSettings& a, const UnitSettings& b) {
  const std::vector<SettingField> before = SettingFields(a);
  const std::vector<SettingField> after = SettingFields(b);
  std::set<int> addresses;
  for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i) {
    if (before[i].value == after[i].value && before[i].item == after[i].item) continue;
    addresses.insert(before[i].addresses.begin(), before[i].addresses.end());
    addresses.insert(after[i].addresses.begin(), after[i].addresses.end());
  }
  return addresses;
}

}  // namespace

void EditSettings(SetupImage& image, UnitModel model, const SettingsChange& change,
                  const SettingsChange& storedOutright) {
  const SettingsBytes base = image.SettingsBlock();
  const UnitSettings decoded = DecodeSettings(base, model).settings;
  UnitSettings changed = decoded;
  change(changed);
  UnitSettings reference = decoded;
  if (storedOutright) storedOutright(reference);
  const SettingsBytes before = EncodeSettings(reference, base);
  const SettingsBytes after = EncodeSettings(changed, base);
  for (int address = bytemap::kUpperHalf; address < bytemap::kUpperHalf + bytemap::kUpperHalfSize; ++address) {
    const int moved = ByteAt(before, address) ^ ByteAt(after, address);
    if (moved == 0) continue;
    const int kept = ByteAt(base, address) & ~moved;
    image.WriteImageByte(address, kept | (ByteAt(after, address) & moved));
  }
  // The cells of the settings the edit stores hold two upper-case digits
  // afterwards, also where their value stays: a cell typed as "5" or "b8"
  // is written as "05" or "B8".
  std::set<int> stored = AddressesOfDifferences(decoded, changed);
  stored.merge(AddressesOfDifferences(reference, changed));
  for (int address : stored) image.WriteImageByte(address, image.ReadImageByte(address));
}

void EditSettings(SetupImage& image, const SettingsChange& change, const SettingsChange& storedOutright) {
  EditSettings(image, image.Model(), change, storedOutright);
}

}  // namespace k9r
