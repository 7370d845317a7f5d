// What putting a block in canonical form rewrites, and what it keeps: the
// bytes that name no item stay, the bits that follow a setting follow it,
// and a pair's Mode 13, 14 or 15 gets the inching power-on mode it needs.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "core/ByteMap.h"
#include "core/CanonicalForm.h"
#include "core/PairCodes.h"
#include "core/TimeTables.h"
#include "device/DefaultImages.h"

namespace k9r {
namespace {

using Edits = std::initializer_list<std::pair<int, std::uint8_t>>;
using enum UnitModel;

// DefaultImage parses the repair's default image for the model, two hex digits per byte in order,
// then applies the edits on top; a later edit to the same address overwrites an earlier one. Every
// model other than SixPair takes the "C5" image.
SettingsBytes DefaultImage(UnitModel model, Edits edits = {}) {
  const std::string hex = DefaultRepairImage(model == SixPair ? "F4" : "C5");
  SettingsBytes bytes;
  // Byte i is read from characters 2i and 2i+1 with std::stoi in base 16, so byte 3 comes from
  // characters 6 and 7; a non-hex character makes stoi throw.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
  for (const auto& [address, byte] : edits) ByteAt(bytes, address) = byte;
  return bytes;
}

// A pair set to a mode as its preset writes it.
Edits::value_type FunctionOf(int pair, int mode) {
  // Only the first function code of the mode's preset is stored, at the pair's function address;
  // OptionOf does the same for the option byte, so using both sets a pair fully to a mode.
  return {bytemap::PairFunctionAddress(pair), static_cast<std::uint8_t>(paircodes::ModeCodeOf(mode).function[0])};
}
Edits::value_type OptionOf(int pair, int mode) {
  return {bytemap::PairOptionAddress(pair), static_cast<std::uint8_t>(paircodes::ModeCodeOf(mode).option[0])};
}

TEST(CanonicalFormTest, APairsInchingModeGetsTheInchingPowerOnMode) {
  for (int mode : {13, 14, 15}) {
    for (std::uint8_t powerOn : {0x00, 0x01}) {
      // Pair 1 gets the mode's two codes, and 0x1090 gets the power-on byte; canonical form must
      // replace 00 or 01 with 02 for every inching mode.
      const CanonicalBlock canonical =
          CanonicalForm(DefaultImage(Standard, {FunctionOf(1, mode), OptionOf(1, mode), {0x1090, powerOn}}), Standard);
      EXPECT_EQ(canonical.settings.powerOnMode, PowerOnMode::InchingAcceleration) << "Mode " << mode;
      EXPECT_EQ(ByteAt(canonical.bytes, 0x1090), 0x02) << "Mode " << mode;
      // The canonical bytes and the canonical settings must agree: decoding the bytes gives
      // exactly the settings the block reports.
      EXPECT_EQ(DecodeSettings(canonical.bytes, Standard).settings, canonical.settings)
          << "the canonical block says what its settings say";
    }
  }
  // Mode 12 is the control case, outside 13 to 15, so the default image's Normal power-on mode
  // stays.
  const CanonicalBlock modeTwelve = CanonicalForm(DefaultImage(Standard, {FunctionOf(1, 12), OptionOf(1, 12)}), Standard);
  EXPECT_EQ(modeTwelve.settings.powerOnMode, PowerOnMode::Normal) << "other modes leave the power-on mode";
}

TEST(CanonicalFormTest, ADelayByteThatNamesNoItemIsUnknownAndKept) {
  const int interlock = bytemap::InterlockDelayAddress(0);
  const int acceleration = bytemap::FirstKeyAccDelayAddress(2);
  const SettingsBytes bytes = DefaultImage(Standard, {{interlock, 0x19}, {acceleration, 0x20}});
  const DecodedSettings decoded = DecodeSettings(bytes, Standard);
  // Both optional fields are empty because neither byte decodes as an item.
  EXPECT_FALSE(decoded.settings.pairs[0].interlockDelay);
  EXPECT_FALSE(decoded.settings.pairs[2].firstKeyDelay);
  const CanonicalBlock canonical = CanonicalForm(bytes, Standard);
  // Canonical form writes no default over a byte it cannot read; both bytes come back as they were
  // set.
  EXPECT_EQ(ByteAt(canonical.bytes, interlock), 0x19);
  EXPECT_EQ(ByteAt(canonical.bytes, acceleration), 0x20);
  // 0D is an older form of 0.3 s: it names the item and is rewritten.
  EXPECT_EQ(ByteAt(CanonicalForm(DefaultImage(Standard, {{interlock, 0x0D}}), Standard).bytes, interlock), 0x12);
}

TEST(CanonicalFormTest, TheRemoteSettingCopyBitFollowsItsBit) {
  // 0x1093: position 7 says remote setting disabled, position 6 is its copy.
  const std::uint8_t unitOptions = DefaultImage(Standard)[0x1093 - 0x1080];
  // Counting positions from the top bit as 1, position 6 is 0x04 and position 7 is 0x02. Both are
  // cleared, then only the copy is set; bitOnly sets only the bit.
  const auto copyOnly = static_cast<std::uint8_t>((unitOptions & ~0x06) | 0x04);
  const auto bitOnly = static_cast<std::uint8_t>((unitOptions & ~0x06) | 0x02);
  // A copy without its bit is dropped, so both bits end clear (00). A bit without its copy gains
  // the copy, so both end set (06).
  EXPECT_EQ(ByteAt(CanonicalForm(DefaultImage(Standard, {{0x1093, copyOnly}}), Standard).bytes, 0x1093) & 0x06, 0x00);
  EXPECT_EQ(ByteAt(CanonicalForm(DefaultImage(Standard, {{0x1093, bitOnly}}), Standard).bytes, 0x1093) & 0x06, 0x06);
}

TEST(CanonicalFormTest, AnAutoOffCountTheRuleGivesIsItsTimeAndKept) {
  struct Case {
    const char* name;
    int address;
    std::array<std::uint8_t, 4> count;
    std::optional<std::string> time;
  };
  const Case cases[] = {
      {"TheDefaultImagesFourSeconds", bytemap::kTxAutoOffCount, {0x01, 0x00, 0x00, 0x7D}, "4 sec"},
      {"TwoMinutesOfTheReceiver", bytemap::kRxAutoOffCount, {0x01, 0x00, 0xA0, 0x24}, "2 min"},
      {"HalfASecond", bytemap::kTxAutoOffCount, {0x01, 0x00, 0xA0, 0x0F}, std::nullopt},
      // The rule's 10 min is no row: the receiver's row of 10 min holds other bytes.
      {"TheRulesTenMinutes", bytemap::kRxAutoOffCount, {0x01, 0x00, 0x20, 0xB7}, std::nullopt},
  };
  for (const Case& c : cases) {
    SettingsBytes bytes = DefaultImage(Standard);
    // The four count bytes are written from the case's address upward, in array order.
    for (int i = 0; i < 4; ++i) ByteAt(bytes, c.address + i) = c.count[static_cast<std::size_t>(i)];
    const UnitSettings settings = DecodeSettings(bytes, Standard).settings;
    const auto& time = c.address == bytemap::kTxAutoOffCount ? settings.txAutoOffTime : settings.rxAutoOffTime;
    EXPECT_EQ(time, c.time) << c.name;
    const SettingsBytes canonical = CanonicalForm(bytes, Standard).bytes;
    // Each count byte survives canonical form, including counts that decode as no time.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ByteAt(canonical, c.address + i), ByteAt(bytes, c.address + i)) << c.name;
  }
  // The time is written back by the rule.
  UnitSettings settings = DecodeSettings(DefaultImage(Standard), Standard).settings;
  // After encoding "9 sec", the four bytes at 0x109A through 0x109D must convert back to "9 sec"
  // through the transmitter scale, so the rule's count round-trips.
  settings.txAutoOffTime = "9 sec";
  const SettingsBytes written = EncodeSettings(settings, DefaultImage(Standard));
  EXPECT_EQ(timetables::AutoOffTimeOfCount(timetables::kTxAutoOffScale,
                                           {ByteAt(written, 0x109A), ByteAt(written, 0x109B), ByteAt(written, 0x109C),
                                            ByteAt(written, 0x109D)}),
            "9 sec");
}

TEST(CanonicalFormTest, APowerOnModeWrittenOverAByteThatNamedNoneLeavesNoStrayBit) {
  // 0x7C at 0x1090 decodes as no power-on mode; the assert below guards that precondition.
  const SettingsBytes bytes = DefaultImage(Standard, {{0x1090, 0x7C}});
  UnitSettings settings = DecodeSettings(bytes, Standard).settings;
  ASSERT_FALSE(settings.powerOnMode);
  settings.powerOnMode = PowerOnMode::Normal;
  // Encoding Normal must give 00: none of the 7C bits may remain.
  EXPECT_EQ(ByteAt(EncodeSettings(settings, bytes), 0x1090), 0x00);
}

}  // namespace
}  // namespace k9r
