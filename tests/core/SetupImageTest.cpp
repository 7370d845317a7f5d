/*
 * Tests how a setup image maps unit addresses 0x1000–0x10FF to 256 text cells, and how it reads,
 * writes and bit-edits those cells. A cell holds hex text, and an empty cell reads as 0xFF. Every
 * write stores two upper-case digits. A change observer hears only about writes that alter a
 * cell's text. SetupImage is built over a Setup, and each test works on a fresh pair.
 */
#include "core/SetupImage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace k9r {
namespace {

TEST(ImageCellIndexTest, MapsBothHalves) {
  // Both halves of the range map by subtracting 0x1000, for example 0x1080 gives 128. The text
  // overload reads its argument as a hex address.
  EXPECT_EQ(ImageCellIndex(0x1000), 0);
  EXPECT_EQ(ImageCellIndex(0x107F), 127);
  EXPECT_EQ(ImageCellIndex(0x1080), 128);
  EXPECT_EQ(ImageCellIndex(0x10FF), 255);
  EXPECT_EQ(ImageCellIndex("10A0"), 0xA0);
  // One below the range and one past its end are both out_of_range, so the valid span is exactly
  // 0x1000–0x10FF.
  EXPECT_THROW(ImageCellIndex(0x0FFF), std::out_of_range);
  EXPECT_THROW(ImageCellIndex(0x1100), std::out_of_range);
}

TEST(ReadImageByteTest, ReadsCellTexts) {
  k9r::Setup setup;
  SetupImage image{setup};
  EXPECT_EQ(image.ReadImageByte(0x1090), 0xFF) << "an empty cell is an erased byte";
  // Cell text may be one digit or lower case. "5" reads as 0x05 and "a5" as 0xA5.
  image.SetCellText(ImageCellIndex(0x1090), "5");
  EXPECT_EQ(image.ReadImageByte(0x1090), 0x05);
  image.SetCellText(ImageCellIndex(0x1090), "a5");
  EXPECT_EQ(image.ReadImageByte(0x1090), 0xA5);
}

TEST(WriteImageByteTest, WritesTwoUpperCaseDigits) {
  k9r::Setup setup;
  SetupImage image{setup};
  // Single-digit values are padded, so 0x0A is stored as "0A" and not "A".
  image.WriteImageByte(0x10A0, 0x0A);
  EXPECT_EQ(image.CellText(0xA0), "0A");
  image.WriteImageByte(0x1000, 0xBE);
  EXPECT_EQ(image.CellText(0), "BE");
}

// One bit edit: the cell text before, the bit position from 1 (0x80) to 8 (0x01), the new bit
// value, and the canonical text expected after.
struct BitCase {
  int address;
  const char* before;
  int position;
  int bit;
  const char* after;
};

class SetImageBitTest : public ::testing::TestWithParam<BitCase> {};

TEST_P(SetImageBitTest, ChangesOneBitAndWritesCanonicalText) {
  const BitCase& c = GetParam();
  k9r::Setup setup;
  SetupImage image{setup};
  image.SetCellText(ImageCellIndex(c.address), c.before);
  // This overload takes the address as text, while the observer test passes it as an int.
  image.SetImageBit(AddressText(c.address), c.position, c.bit);
  EXPECT_EQ(image.CellText(ImageCellIndex(c.address)), c.after);
}

// Worked cases: "FF" with position 8 cleared gives FE. "F0" with position 5 set gives F0|08 = F8.
// An empty cell counts as FF, so clearing position 4 gives EF. "0a" with position 2 set gives 4A.
// Setting a bit that is already 1 ("12", position 4) still rewrites the text in canonical form.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetImageBitTest,
    ::testing::Values(BitCase{0x10A0, "FF", 8, 0, "FE"}, BitCase{0x10A0, "7F", 1, 1, "FF"},
                      BitCase{0x10A0, "80", 1, 0, "00"}, BitCase{0x1092, "F0", 5, 1, "F8"},
                      BitCase{0x1092, "", 5, 1, "FF"}, BitCase{0x1092, "", 4, 0, "EF"},
                      BitCase{0x1020, "00", 3, 1, "20"}, BitCase{0x1020, "", 8, 0, "FE"},
                      BitCase{0x10FF, "5", 1, 0, "05"}, BitCase{0x10FF, "5", 8, 0, "04"},
                      BitCase{0x10C0, "0a", 2, 1, "4A"}, BitCase{0x10C0, "12", 4, 1, "12"}));

TEST(SetupImageTest, ObserverHearsOnlyRealChanges) {
  k9r::Setup setup;
  SetupImage image{setup};
  std::vector<int> changed;
  image.SetObserver([&](int cell) { changed.push_back(cell); });
  // The first write changes cell 0x81. Repeating the same byte changes nothing. Clearing bit
  // position 1 of 0x33 leaves it 0x33, so only one notification is expected.
  image.WriteImageByte(0x1081, 0x33);
  image.WriteImageByte(0x1081, 0x33);
  image.SetImageBit(0x1081, 1, 0);
  EXPECT_EQ(changed, (std::vector<int>{0x81}));
}

TEST(HexTextTest, ValidatesAndFormats) {
  // One or two hex digits in either case are accepted. Empty text, three digits and non-hex
  // characters are rejected.
  EXPECT_TRUE(IsHexByteText("a5"));
  EXPECT_TRUE(IsHexByteText("0"));
  EXPECT_FALSE(IsHexByteText(""));
  EXPECT_FALSE(IsHexByteText("123"));
  EXPECT_FALSE(IsHexByteText("G1"));
  EXPECT_EQ(AddressText(0x10A0), "10A0");
  EXPECT_EQ(ByteText(7), "07");
}

}  // namespace
}  // namespace k9r
