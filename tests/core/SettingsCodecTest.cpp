// The codec on chosen bytes: what the window's decoding makes of old and
// odd codes, the bytes no table knows, and how encoding keeps the groups'
// flags.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "core/ByteMap.h"
#include "core/SettingsCodec.h"
#include "core/TimeTables.h"
#include "device/DefaultImages.h"

namespace k9r {
namespace {

using Edits = std::initializer_list<std::pair<int, std::uint8_t>>;

// The repair's default image, with the transmitter auto-off count (which it
// leaves at a value no list item has) set to "3 min": it decodes without
// problems.
SettingsBytes CleanImage(UnitModel model, Edits edits = {}) {
  const std::string hex = DefaultRepairImage(model == UnitModel::SixPair ? "F4" : "C5");
  SettingsBytes bytes;
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
  // The count row is copied before the edits are applied, so a case can still overwrite these four
  // bytes.
  const auto& threeMinutes = timetables::TxAutoOffRows()[timetables::kTxAutoOffDefaultItem];
  for (int i = 0; i < bytemap::kAutoOffCountSize; ++i) {
    ByteAt(bytes, bytemap::kTxAutoOffCount + i) = threeMinutes.bytes[static_cast<std::size_t>(i)];
  }
  for (const auto& [address, byte] : edits) ByteAt(bytes, address) = byte;
  return bytes;
}

TEST(SettingsCodecTest, TheCleanImagesDecodeWithoutProblems) {
  for (UnitModel model : {UnitModel::Standard, UnitModel::SixPair}) {
    // Each UnknownBytes case relies on a clean start, so that exactly the one problem caused by
    // its edit is reported.
    EXPECT_TRUE(DecodeSettings(CleanImage(model), model).problems.empty());
  }
}

// Bytes that no table knows: the codec names the first byte involved and
// leaves the field unknown, and encoding leaves the bytes as they are.
struct ProblemCase {
  const char* name;
  UnitModel model;
  Edits edits;
  // This is the address where the problem is reported, which need not be the edited one.
  // ReceiverAutoOffCount edits 0x1099 but expects 0x1096, with 0x05, the byte the clean image
  // still holds there.
  int address;
  std::uint8_t byte;
};
// Lets gtest print a case by its name in failure messages.
void PrintTo(const ProblemCase& c, std::ostream* out) { *out << c.name; }

class UnknownBytes : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(UnknownBytes, AreReportedAtTheirAddressAndKeptByTheEncoder) {
  const ProblemCase& c = GetParam();
  const SettingsBytes bytes = CleanImage(c.model, c.edits);
  const DecodedSettings decoded = DecodeSettings(bytes, c.model);
  // Exactly one problem: one unknown byte must not spread into problems at other fields.
  ASSERT_EQ(decoded.problems.size(), 1u);
  EXPECT_EQ(decoded.problems[0].address, c.address);
  EXPECT_EQ(decoded.problems[0].byte, c.byte);
  EXPECT_FALSE(decoded.problems[0].why.empty());
  // Encoding the decoded settings back onto the same bytes leaves the unknown byte untouched at
  // the reported address.
  EXPECT_EQ(ByteAt(EncodeSettings(decoded.settings, bytes), c.address), c.byte);
}

using enum UnitModel;

// 0x10AA is pair 5 on the six-pair unit but holds F1 key bits on the standard unit, so the same
// address is tested under both models. BypassedRKeyFirstHalfWithFlagButNoSecondHalf sets the group
// flag at 0x10CE while pair 4 keeps its clean bytes.
const ProblemCase kProblemCases[] = {
    {"UnknownPairCode", Standard, {{0x10A0, 0x55}, {0x10A1, 0x00}}, 0x10A0, 0x55},
    {"KnownFunctionByteWithUnknownOption", Standard, {{0x10A2, 0xB8}, {0x10A3, 0x07}}, 0x10A2, 0xB8},
    {"ErasedPairFive", SixPair, {{0x10AA, 0xFF}, {0x10AB, 0xFF}}, 0x10AA, 0xFF},
    {"ThreePairCodeOnSouthNorthAlone", Standard, {{0x10A4, 0x26}, {0x10A5, 0x00}}, 0x10A4, 0x26},
    {"BypassedRKeyFirstHalfWithFlagButNoSecondHalf", Standard,
     {{0x10A6, 0xA6}, {0x10A7, 0x40}, {0x10CE, 0x01}}, 0x10A6, 0xA6},
    {"ThreePairCodeOnPairFiveOfTheSixPairUnit", SixPair, {{0x10AA, 0x26}, {0x10AB, 0x00}}, 0x10AA, 0x26},
    {"F1KeyBitsThatNameNoSetting", Standard, {{0x10AA, 0x84}}, 0x10AA, 0x84},
    {"PowerOnModeByte", Standard, {{0x1090, 0x03}}, 0x1090, 0x03},
    {"EmsTimesCountOutsideTheList", Standard, {{0x1095, 0x0B}}, 0x1095, 0x0B},
    {"InterlockDelayByte", Standard, {{0x10AC, 0x10}}, 0x10AC, 0x10},
    {"PassiveEmsTimeTheListLacks", Standard, {{0x10BF, 0x5D}}, 0x10BF, 0x5D},
    {"InchingTimeByte", Standard, {{0x10BE, 0x3E}}, 0x10BE, 0x3E},
    {"IdCodeByteThatIsNoDigitCode", Standard, {{0x1083, 0x12}}, 0x1083, 0x12},
    {"ReceiverAutoOffCount", Standard, {{0x1099, 0x00}}, 0x1096, 0x05},
    {"LedOffTimeWhileTheLedIsOn", Standard, {{0x109E, 0x41}}, 0x109E, 0x41},
};

// Each case's name becomes its test suffix, so names must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(SettingsCodecTest, UnknownBytes, ::testing::ValuesIn(kProblemCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SettingsCodecTest, AnLedOffTimeIsNotReadWhileTheLedIsOff) {
  // With 0x1093 = 0E the LED reads as off. The same 0x41 at 0x109E that is a problem while the LED
  // is on is then not read, so no problem is raised and the off time stays empty.
  const SettingsBytes bytes = CleanImage(Standard, {{0x1093, 0x0E}, {0x109E, 0x41}});
  const DecodedSettings decoded = DecodeSettings(bytes, Standard);
  EXPECT_TRUE(decoded.problems.empty());
  EXPECT_FALSE(decoded.settings.txLedOn);
  EXPECT_FALSE(decoded.settings.ledOffTime);
}

TEST(SettingsCodecTest, OldUnitsCodesReadAsTheirModeAndAreWrittenInTheWindowsForm) {
  // Old code 38 01 must read as Mode 8.
  const SettingsBytes bytes = CleanImage(Standard, {{0x10A0, 0x38}, {0x10A1, 0x01}});
  const UnitSettings settings = DecodeSettings(bytes, Standard).settings;
  EXPECT_EQ(settings.pairs[0].mode, 8);
  const SettingsBytes written = EncodeSettings(settings, bytes);
  // The window's form of the function byte is 38 with 0x80 set (B8); the option byte 01 is kept.
  EXPECT_EQ(ByteAt(written, 0x10A0), 0xB8);
  EXPECT_EQ(ByteAt(written, 0x10A1), 0x01);
}

// The lists show a bypass for the bypassed form of the mode's own code
// only, as the window's presets do.
struct EmsCase {
  const char* name;
  std::uint8_t function;
  std::uint8_t option;
  int mode;
  EmsChoice ems;
};
void PrintTo(const EmsCase& c, std::ostream* out) { *out << c.name; }

class EmsChoiceOfAPair : public ::testing::TestWithParam<EmsCase> {};

TEST_P(EmsChoiceOfAPair, IsTheOneTheWindowShows) {
  const EmsCase& c = GetParam();
  // The case's codes go into pair 1's function and option bytes, 0x10A2 and 0x10A3; the results
  // are checked on pairs[1].
  const UnitSettings settings = DecodeSettings(CleanImage(Standard, {{0x10A2, c.function}, {0x10A3, c.option}}), Standard).settings;
  EXPECT_EQ(settings.pairs[1].mode, c.mode);
  EXPECT_EQ(settings.pairs[1].ems, c.ems);
}

// 86 and 06 differ only in 0x80 and give Mode 4 bypassed and not bypassed. Old code A1 reads as
// Mode 5 without bypass, while 81 bypasses. Modes 1 and 11 fix the choice whatever the byte.
const EmsCase kEmsCases[] = {
    {"Mode4Bypassed", 0x86, 0x00, 4, EmsChoice::BypassEms},
    {"Mode4", 0x06, 0x00, 4, EmsChoice::ControlByEms},
    {"Mode5FromOldCodeA1", 0xA1, 0x00, 5, EmsChoice::ControlByEms},
    {"Mode5Bypassed", 0x81, 0x00, 5, EmsChoice::BypassEms},
    {"Mode3FromCC", 0xCC, 0x00, 3, EmsChoice::ControlByEms},
    {"Mode22Bypassed", 0x92, 0x00, 22, EmsChoice::BypassEms},
    {"Mode1AlwaysBypasses", 0x38, 0x00, 1, EmsChoice::BypassEms},
    {"Mode11NeverBypasses", 0x78, 0x00, 11, EmsChoice::ControlByEms},
};

INSTANTIATE_TEST_SUITE_P(SettingsCodecTest, EmsChoiceOfAPair, ::testing::ValuesIn(kEmsCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SettingsCodecTest, AnRKeyGroupNeedsItsFlag) {
  const Edits group{{0x10A6, 0xA6}, {0x10A7, 0x40}, {0x10A8, 0x12}, {0x10A9, 0x00}};
  SettingsBytes bytes = CleanImage(Standard, group);
  ByteAt(bytes, 0x10CE) = 0x01;
  // With 0x10CE = 01, pairs 3 and 4 read as one Mode 20 group, with the bypass on the first pair
  // only.
  UnitSettings settings = DecodeSettings(bytes, Standard).settings;
  EXPECT_EQ(settings.pairs[3].mode, 20);
  EXPECT_EQ(settings.pairs[4].mode, 20);
  EXPECT_EQ(settings.pairs[3].ems, EmsChoice::BypassEms);
  EXPECT_EQ(settings.pairs[4].ems, EmsChoice::ControlByEms);

  // Only the flag changes: the same four pair bytes now read as two separate modes, 19 and 22.
  ByteAt(bytes, 0x10CE) = 0x00;
  settings = DecodeSettings(bytes, Standard).settings;
  EXPECT_EQ(settings.pairs[3].mode, 19);
  EXPECT_EQ(settings.pairs[4].mode, 22);
}

TEST(SettingsCodecTest, AThreePairGroupShowsEachPairsOwnBypass) {
  const SettingsBytes bytes =
      CleanImage(Standard, {{0x10A4, 0x26}, {0x10A5, 0x00}, {0x10A6, 0xA6}, {0x10A7, 0x00}, {0x10A8, 0x26}, {0x10A9, 0x00}});
  // 26 00 on pairs 2 and 4 around A6 00 on pair 3 read as a single Mode 24. Only pair 3's byte, 26
  // with 0x80 set, gives a bypass.
  const UnitSettings settings = DecodeSettings(bytes, Standard).settings;
  for (int pair : {2, 3, 4}) EXPECT_EQ(settings.pairs[static_cast<std::size_t>(pair)].mode, 24) << pair;
  EXPECT_EQ(settings.pairs[2].ems, EmsChoice::ControlByEms);
  EXPECT_EQ(settings.pairs[3].ems, EmsChoice::BypassEms);
}

TEST(SettingsCodecTest, PowerOffIsReadAsRelayOffWithoutContinuousTransmission) {
  // 0x04: the passive power-off bit alone, neither continuous bit.
  const UnitSettings settings = DecodeSettings(CleanImage(Standard, {{0x1092, 0x04}}), Standard).settings;
  EXPECT_FALSE(settings.continuousTransmission);
  EXPECT_FALSE(settings.passivePowerOff);
}

TEST(SettingsCodecTest, TheStartKeysBypassCountsInTheTogglePowerOnModeOnly) {
  // In 81 the start key's bypass is read. In 80 the mode is Normal, and the same high bit leaves
  // the start key at ControlByEms.
  EXPECT_EQ(DecodeSettings(CleanImage(Standard, {{0x1090, 0x81}}), Standard).settings.startKeyEms, EmsChoice::BypassEms);
  const UnitSettings normal = DecodeSettings(CleanImage(Standard, {{0x1090, 0x80}}), Standard).settings;
  EXPECT_EQ(normal.powerOnMode, PowerOnMode::Normal);
  EXPECT_EQ(normal.startKeyEms, EmsChoice::ControlByEms);
}

TEST(SettingsCodecTest, TheSixPairUnitHasPairFiveAndNoF1Key) {
  const SettingsBytes bytes = CleanImage(SixPair, {{0x10AA, 0x86}, {0x10AB, 0x00}});
  // The same bytes are decoded under both models. The six-pair unit reads 86 00 as pair 5 in Mode
  // 4 and has no F1 key; the standard unit reads no pair 5 mode and takes the F1 bits from 0x10AA.
  const UnitSettings sixPair = DecodeSettings(bytes, SixPair).settings;
  EXPECT_EQ(sixPair.pairs[5].mode, 4);
  EXPECT_FALSE(sixPair.f1Function);
  const UnitSettings standard = DecodeSettings(bytes, Standard).settings;
  EXPECT_FALSE(standard.pairs[5].mode);
  // Bits 1, 3 and 7 of 0x86: "101".
  EXPECT_EQ(standard.f1Function, F1Function::Toggle);
  EXPECT_EQ(standard.f1Ems, EmsChoice::BypassEms);
}

// Every F1 setting is written as bits that read back as it, Normal with
// the bypass too, which the window never writes but older units hold.
TEST(SettingsCodecTest, EveryF1SettingIsWrittenAsBitsThatReadBackAsIt) {
  const SettingsBytes base = CleanImage(Standard);
  // All four combinations of F1 function and bypass are encoded onto the same base.
  for (F1Function function : {F1Function::Normal, F1Function::Toggle}) {
    for (EmsChoice ems : {EmsChoice::ControlByEms, EmsChoice::BypassEms}) {
      UnitSettings settings = DecodeSettings(base, Standard).settings;
      settings.f1Function = function;
      settings.f1Ems = ems;
      const SettingsBytes written = EncodeSettings(settings, base);
      EXPECT_EQ(DecodeSettings(written, Standard).settings, settings)
          << static_cast<int>(function) << " " << static_cast<int>(ems);
      // The F1 key owns bits 1, 3 and 7 of 10AA only.
      EXPECT_EQ(ByteAt(written, 0x10AA) & 0x5D, ByteAt(base, 0x10AA) & 0x5D);
    }
  }
}

// The presets set a group's flag; one that breaks groups on R1/R2 or R3/R4
// clears the R-key flag. A pair left as it was changes no flag.
TEST(SettingsCodecTest, EncodingSetsAndClearsTheGroupFlagsAsThePresetsDo) {
  const SettingsBytes rKeyGroup =
      CleanImage(Standard, {{0x10A6, 0x26}, {0x10A7, 0x40}, {0x10A8, 0x06}, {0x10A9, 0x00}, {0x10CE, 0x01}});
  // Bytes 26 40 06 00 with flag 01 read as Mode 21 on pair 3. Setting both pairs to Mode 1 breaks
  // the group, so the encoder writes 00.
  UnitSettings settings = DecodeSettings(rKeyGroup, Standard).settings;
  ASSERT_EQ(settings.pairs[3].mode, 21);
  settings.pairs[3].mode = 1;
  settings.pairs[4].mode = 1;
  EXPECT_EQ(ByteAt(EncodeSettings(settings, rKeyGroup), 0x10CE), 0x00);

  // The flag is set while pairs 3 and 4 stay in Mode 1. Changing only pair 0 leaves the flag at
  // 01, as it was found.
  const SettingsBytes staleFlag = CleanImage(Standard, {{0x10CE, 0x01}});
  settings = DecodeSettings(staleFlag, Standard).settings;
  ASSERT_EQ(settings.pairs[3].mode, 1);
  settings.pairs[0].mode = 2;
  EXPECT_EQ(ByteAt(EncodeSettings(settings, staleFlag), 0x10CE), 0x01);

  settings.pairs[2].mode = settings.pairs[3].mode = settings.pairs[4].mode = 24;
  const SettingsBytes threePairs = EncodeSettings(settings, staleFlag);
  // The three-pair preset adds 0x02 to the stale 0x01, giving 03; the result still decodes as the
  // encoded settings.
  EXPECT_EQ(ByteAt(threePairs, 0x10CE), 0x03);
  EXPECT_EQ(DecodeSettings(threePairs, Standard).settings, settings);
}

}  // namespace
}  // namespace k9r
