/*
 * Tests the framing of loader commands. Hex text is parsed into bytes, with blanks, line ends and
 * letter case ignored, and AppendChecksum adds two trailing bytes. Parsing stops at the first pair
 * that is not hex and reports the frame as incomplete.
 */
#include "device/BslFrame.h"

#include <gtest/gtest.h>

#include <string>

namespace k9r {
namespace {

// The bytes as they would go out: the parsed text followed by its checksum.
Bytes Sent(const std::string& text) {
  Bytes frame = ParseFrameText(text).bytes;
  AppendChecksum(frame);
  return frame;
}

TEST(BslFrameTest, ChecksumOfTheReadFrame) {
  EXPECT_EQ(Sent("8014040480108000"), (Bytes{0x80, 0x14, 0x04, 0x04, 0x80, 0x10, 0x80, 0x00, 0x7B, 0xFF}));
}

TEST(BslFrameTest, LowerCaseAndBlanksAreSentAsUpperCase) {
  // Surrounding spaces and CR LF are dropped, and lower-case digits give the same frame as upper
  // case.
  EXPECT_EQ(Sent("  801a040420020000 \r\n"), Sent("801A040420020000"));
}

TEST(BslFrameTest, StopsAtAPairThatIsNoHex) {
  // The pairs "80" and "14" are kept. "G4" ends parsing, so complete is false and nothing after it
  // is used.
  const ParsedFrameText parsed = ParseFrameText("8014G40480");
  EXPECT_FALSE(parsed.complete);
  EXPECT_EQ(parsed.bytes, (Bytes{0x80, 0x14}));
}

}  // namespace
}  // namespace k9r
