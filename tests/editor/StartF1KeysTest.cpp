/*
 * Checks how the Start and F1 key lists write bits into bytes 0x10AA and 0x1090, and how reading
 * an image sets those lists back. In 0x10AA the F1 key owns 0x80, 0x20 and 0x02, and the other
 * bits belong to pair 5. Each test edits a list or writes a byte, then calls ShowImageSettings to
 * decode. It then checks the list text and visibility and whether the byte was rewritten. The
 * tables use 0x5D, which is all of pair 5's bits, to show that decoding never touches them.
 */
#include "editor/StartF1Keys.h"

#include <gtest/gtest.h>

#include "core/UnitSettings.h"
#include "core/SetupImage.h"
#include "editor/PairEditing.h"
#include "editor/UnitTransfer.h"
#include "tests/editor/EditorFixture.h"

namespace k9r {
namespace {

class StartF1KeysTest : public EditorTest {
 protected:
  StartF1Keys& Keys() { return Window().Keys(); }
  // Reads through the window's image, so the byte checked is the same one the list handlers write.
  int Byte(int address) { return Window().Image().ReadImageByte(address); }
};

TEST_F(StartF1KeysTest, ToggleSetsTheF1BitsAndClearsTheBypassBit) {
  // 0x80 alone is the bypass bit, so Toggle must both add bits and clear one.
  Window().Image().WriteImageByte(0x10AA, 0x80);
  Keys().F1_MODE().SelectText("Toggle");
  // 0x80 becomes 0x22: Toggle sets 0x20 and 0x02 and drops the bypass bit 0x80.
  EXPECT_EQ(Byte(0x10AA), 0x22);
  // Toggle hides the F1 delay list, shows the F1 EMS list, and starts that list at Control by EMS.
  EXPECT_FALSE(Keys().ACCDELAY_DOWN_F1().Visible());
  EXPECT_TRUE(Keys().CONTROL_FUNC_F1().Visible());
  EXPECT_EQ(Keys().CONTROL_FUNC_F1().Text(), "Control by EMS");

  Window().Image().WriteImageByte(0x10AA, 0xFF);
  Keys().F1_MODE().SelectText("Normal");
  // 0xFF becomes 0x5D: Normal clears all three F1 bits, 0xA2 together, and keeps pair 5's bits.
  EXPECT_EQ(Byte(0x10AA), 0x5D);
  EXPECT_TRUE(Keys().ACCDELAY_DOWN_F1().Visible());
  EXPECT_FALSE(Keys().CONTROL_FUNC_F1().Visible());
}

TEST_F(StartF1KeysTest, SixPairUnitKeepsTheF1EmergencyStopListHidden) {
  // With pair 5's frame shown, Toggle still writes its bits, but the F1 EMS list is not shown.
  Window().Pairs().PairFiveFrame().SetVisible(true);
  Window().Image().WriteImageByte(0x10AA, 0x80);
  Keys().F1_MODE().SelectText("Toggle");
  EXPECT_EQ(Byte(0x10AA), 0x22);
  EXPECT_FALSE(Keys().CONTROL_FUNC_F1().Visible());
}

TEST_F(StartF1KeysTest, F1EmergencyStopIsPairFivesBypassBit) {
  Keys().F1_MODE().SelectText("Toggle");
  Keys().CONTROL_FUNC_F1().SelectText("Bypass EMS");
  // Choosing Bypass on F1 also turns both of pair 5's control lists, 10 and 11, to their second
  // item.
  EXPECT_EQ(Window().Pairs().CONTROL_FUNC_UD(11).Index(), 1);
  EXPECT_EQ(Window().Pairs().CONTROL_FUNC_UD(10).Index(), 1);
  EXPECT_EQ(Byte(0x10AA), 0xFF);
  Keys().CONTROL_FUNC_F1().SelectText("Control by EMS");
  // 0x7F is 0xFF without 0x80, so Control by EMS clears only the bypass bit.
  EXPECT_EQ(Byte(0x10AA), 0x7F);
}

TEST_F(StartF1KeysTest, StartKeyEmergencyStopWritesItsBit) {
  Window().Image().WriteImageByte(0x1090, 0x01);
  Keys().R0_KEY_EMS().SelectText("Bypass EMS");
  // The Start key's bypass is bit 0x80 of 0x1090, ORed onto what the byte already holds (0x01
  // becomes 0x81).
  EXPECT_EQ(Byte(0x1090), 0x81);
  Keys().R0_KEY_EMS().SelectText("Control by EMS");
  EXPECT_EQ(Byte(0x1090), 0x01);
}

struct F1DecodeCase {
  int stored;  // bits 0x80, 0x20, 0x02 are the F1 key's; the rest pair 5's
  const char* mode;
  const char* ems;
  int canonical;  // the F1 bits after reading: both toggle bits or neither
};

class DecodeF1KeyTest : public StartF1KeysTest, public ::testing::WithParamInterface<F1DecodeCase> {};

TEST_P(DecodeF1KeyTest, ShowsTheKeyOfItsBits) {
  const F1DecodeCase& c = GetParam();
  // Each case runs twice, once with pair 5's bits clear and once with all of them set.
  for (int otherBits : {0x00, 0x5D}) {
    // Start from the opposite choice so that both lists must change.
    Keys().F1_MODE().SelectText(std::string_view(c.mode) == "Normal" ? "Toggle" : "Normal");
    Keys().CONTROL_FUNC_F1().SelectText(std::string_view(c.ems) == "Control by EMS" ? "Bypass EMS" : "Control by EMS");
    Window().Image().WriteImageByte(0x10AA, c.stored | otherBits);
    // Decodes the whole image into the lists and may write the F1 bits back in their canonical
    // form.
    Window().Transfer().ShowImageSettings();
    EXPECT_EQ(Keys().F1_MODE().Text(), c.mode) << std::hex << (c.stored | otherBits);
    EXPECT_EQ(Keys().CONTROL_FUNC_F1().Text(), c.ems) << std::hex << (c.stored | otherBits);
    EXPECT_EQ(Byte(0x10AA), c.canonical | otherBits) << std::hex << (c.stored | otherBits);
  }
}

// For example, 0x82 reads as Toggle with Bypass and is written back as 0xA2, gaining the missing
// 0x20. 0x20 alone reads as Normal and is cleared to 0x00, while 0xA0 stays as it is.
INSTANTIATE_TEST_SUITE_P(
    KeyTable, DecodeF1KeyTest,
    ::testing::Values(F1DecodeCase{0x00, "Normal", "Control by EMS", 0x00},
                      F1DecodeCase{0x20, "Normal", "Control by EMS", 0x00},
                      F1DecodeCase{0xA0, "Normal", "Bypass EMS", 0xA0}, F1DecodeCase{0x82, "Toggle", "Bypass EMS", 0xA2},
                      F1DecodeCase{0x02, "Toggle", "Control by EMS", 0x22},
                      F1DecodeCase{0x22, "Toggle", "Control by EMS", 0x22},
                      F1DecodeCase{0xA2, "Toggle", "Bypass EMS", 0xA2}));

TEST_F(StartF1KeysTest, DecodedToggleWithBypassStoresItsBitsAgain) {
  Window().Image().WriteImageByte(0x10AA, 0xA2);
  Window().Transfer().ShowImageSettings();
  // 0xA2 is already canonical, so decoding writes the same byte.
  EXPECT_EQ(Byte(0x10AA), 0xA2);
}

// The bypass bit alone names no F1 setting: the list says so instead of
// showing what it showed before, and the byte stays until the user picks.
TEST_F(StartF1KeysTest, BypassWithoutF1BitsShowsTheKeyAsUnknown) {
  Keys().F1_MODE().SelectText("Toggle");
  Keys().CONTROL_FUNC_F1().SelectText("Bypass EMS");
  // 0xDD is 0x80 with all of pair 5's bits (0x5D), so the unknown case is checked both with and
  // without them.
  for (int stored : {0x80, 0xDD}) {
    Window().Image().WriteImageByte(0x10AA, stored);
    Window().Transfer().ShowImageSettings();
    EXPECT_EQ(Keys().F1_MODE().Index(), -1);
    EXPECT_EQ(Keys().F1_MODE().Text(), "unknown (" + ByteText(stored) + ")");
    EXPECT_EQ(Byte(0x10AA), stored);
  }
  Keys().F1_MODE().SelectText("Toggle");
  // Picking from the unknown state applies Toggle to the last byte: 0xDD | 0x22 = 0xFF, then
  // clearing 0x80 gives 0x7F.
  EXPECT_EQ(Byte(0x10AA), 0x7F);
}

TEST_F(StartF1KeysTest, SixPairUnitOnlyHidesTheF1Controls) {
  // A six-pair model in RC_MODETYPES makes decoding hide the F1 controls. The list keeps its
  // "Normal" text and the byte 0xA2 is not rewritten.
  Window().Controls().Get<TextField>("RC_MODETYPES").SetText(kSixPairModelText);
  Window().Image().WriteImageByte(0x10AA, 0xA2);
  Window().Transfer().ShowImageSettings();
  EXPECT_FALSE(Keys().F1_MODE().Visible());
  EXPECT_FALSE(Keys().ACCDELAY_DOWN_F1().Visible());
  EXPECT_FALSE(Keys().CONTROL_FUNC_F1().Visible());
  EXPECT_EQ(Keys().F1_MODE().Text(), "Normal");
  EXPECT_EQ(Byte(0x10AA), 0xA2);
}

}  // namespace
}  // namespace k9r
