/*
 * Edits the settings block of a setup image through the codec. It copies the upper-half bytes,
 * decodes them, applies the change and encodes the result over the same bytes. Only the bits the
 * change moves are written back into the image.
 */
#include "editor/SettingsEdit.h"

#include "core/ByteMap.h"
#include "core/SetupImage.h"
#include "core/UnitSettings.h"
#include "editor/ControlSet.h"

namespace k9r {

SettingsBytes SettingsBlockOf(const SetupImage& image) {
  SettingsBytes bytes;
  for (int address = bytemap::kUpperHalf; address < bytemap::kUpperHalf + bytemap::kUpperHalfSize; ++address) {
    ByteAt(bytes, address) = static_cast<std::uint8_t>(image.ReadImageByte(address));
  }
  return bytes;
}

UnitModel ModelShown(const ControlSet& controls) {
  // Any text in RC_MODETYPES other than the six-pair model's text reads as the standard model.
  return controls.Get<TextField>("RC_MODETYPES").Text() == kSixPairModelText ? UnitModel::SixPair
                                                                                                  : UnitModel::Standard;
}

void EditSettings(SetupImage& image, UnitModel model, const SettingsChange& change,
                  const SettingsChange& storedOutright) {
  const SettingsBytes base = SettingsBlockOf(image);
  const UnitSettings decoded = DecodeSettings(base, model).settings;
  UnitSettings changed = decoded;
  change(changed);
  // The reference is encoded on the same base, so bits the codec would alter on any re-encode
  // differ in neither and are not written; a setting storedOutright gives the same value as the
  // change is not written either.
  UnitSettings reference = decoded;
  if (storedOutright) storedOutright(reference);
  const SettingsBytes before = EncodeSettings(reference, base);
  const SettingsBytes after = EncodeSettings(changed, base);
  for (int address = bytemap::kUpperHalf; address < bytemap::kUpperHalf + bytemap::kUpperHalfSize; ++address) {
    const int moved = ByteAt(before, address) ^ ByteAt(after, address);
    if (moved == 0) continue;
    // E.g. base 0x5A, before 0x12, after 0x16: moved is 0x04, so 0x5A | 0x04 = 0x5E is written,
    // keeping every other base bit.
    const int kept = ByteAt(base, address) & ~moved;
    image.WriteImageByte(address, kept | (ByteAt(after, address) & moved));
  }
}

void EditWindowSettings(SetupImage& image, const ControlSet& controls, const SettingsChange& change,
                        const SettingsChange& storedOutright) {
  EditSettings(image, ModelShown(controls), change, storedOutright);
}

}  // namespace k9r
