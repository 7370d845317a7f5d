#include "core/GroupPresetRules.h"

#include <gtest/gtest.h>

namespace k9r {
namespace {

struct SecondPairCase {
  int mode;
  std::uint8_t stored;
  bool keep;
  EmsChoice ems;
};

// Mode 21's second code is 06: a stored 86 is its bypassed form.
constexpr SecondPairCase kSecondPairCases[] = {
    {21, 0x86, true, EmsChoice::BypassEms},
    {21, 0x86, false, EmsChoice::ControlByEms},     // a user's preset on an image not read
    {21, 0x9E, true, EmsChoice::BypassEms},         // the key positions 4-7 are written first
    {21, 0x80, true, EmsChoice::BypassEms},
    {21, 0x06, true, EmsChoice::ControlByEms},      // no bypass bit
    {21, 0x87, true, EmsChoice::ControlByEms},      // position 8 differs
    {21, 0xC6, true, EmsChoice::ControlByEms},      // position 2 differs
    {21, 0xA6, true, EmsChoice::ControlByEms},      // position 3 differs
    {21, 0xFF, true, EmsChoice::ControlByEms},
    {20, 0x86, true, EmsChoice::ControlByEms},      // Mode 20 never keeps it
};

TEST(GroupPresetRulesTest, ModeTwentyOneKeepsTheSecondPairsBypassByItsHalfWrittenByte) {
  for (const SecondPairCase& c : kSecondPairCases) {
    EXPECT_EQ(RKeyGroupSecondPairEms(c.mode, c.stored, c.keep), c.ems)
        << "Mode " << c.mode << " on " << std::hex << int{c.stored} << (c.keep ? " kept" : "");
  }
}

TEST(GroupPresetRulesTest, TheRKeyGroupSetsBothPairsAndLeavesTheOthers) {
  UnitSettings settings;
  settings.pairs[2].mode = 7;
  settings.pairs[3].ems = EmsChoice::BypassEms;
  ApplyRKeyGroup(settings, 21, 0x86, true);
  EXPECT_EQ(settings.pairs[3].mode, 21);
  EXPECT_EQ(settings.pairs[3].ems, EmsChoice::ControlByEms);
  EXPECT_EQ(settings.pairs[4].mode, 21);
  EXPECT_EQ(settings.pairs[4].ems, EmsChoice::BypassEms);
  EXPECT_EQ(settings.pairs[2].mode, 7);
}

}  // namespace
}  // namespace k9r
