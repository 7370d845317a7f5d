/*
 * Formats the unit's identity bytes as hex text and reads the loader version from its two ROM
 * bytes, one decimal digit per nibble. A nibble above 9 leaves that part of the version unknown.
 */
#include "device/LinkResult.h"

#include <algorithm>

#include "core/SetupImage.h"
#include "device/ByteLog.h"

namespace k9r {

namespace {

std::optional<int> DecimalDigits(int high, int low) {
  // A nibble of A-F is no decimal digit, so a high byte of 1A gives no major.
  if (high > 9 || low > 9) return std::nullopt;
  return high * 10 + low;
}

}  // namespace

std::string UnitInformation::SerialCodeText() const { return SpacedHex(Bytes(serialCode.begin(), serialCode.end())); }

std::string UnitInformation::DateText() const { return SpacedHex(Bytes(date.begin(), date.end())); }

std::string UnitInformation::ModelText() const { return ByteText(model); }

LoaderVersion LoaderVersion::FromBytes(std::uint8_t high, std::uint8_t low) {
  // 01 10 is 1.1 and 01 60 is 1.6: the second byte's first digit is the minor.
  return LoaderVersion{DecimalDigits(high >> 4, high & 0xF), DecimalDigits(0, low >> 4)};
}

std::string LoaderVersion::Text() const {
  // An unknown part prints as nothing, so a version with neither part known reads ".".
  return (major ? std::to_string(*major) : "") + "." + (minor ? std::to_string(*minor) : "");
}

bool LoaderVersion::AtLeast(int wantedMajor, int wantedMinor) const {
  return major.value_or(-1) >= wantedMajor && minor.value_or(-1) >= wantedMinor;
}

bool LinkResult::BlockErased() const {
  // Erased flash reads FFH in every byte. Without an image, the block never counts as erased.
  return image && std::all_of(image->begin(), image->end(), [](std::uint8_t byte) { return byte == 0xFF; });
}

}  // namespace k9r
