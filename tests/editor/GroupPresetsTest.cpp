/*
 * Checks the group presets that join pairs: Modes 20 and 21 join the R-key pairs 3 and 4, and Mode
 * 24 joins pairs 2 to 4. Choosing another mode that has the group check breaks a group and puts
 * the partner pairs back in Mode 1. Each test picks modes through the PresetTest fixture, then
 * reads the pair bytes, the group flags, the list texts, visibility and focus. One test replays
 * the window's Modes 20 and 21 for every byte pair 4 could hold. It checks the result against
 * ApplyRKeyGroup and EncodeSettings applied to the same bytes.
 */
#include <gtest/gtest.h>

#include "core/GroupPresetRules.h"
#include "core/SettingsCodec.h"
#include "tests/editor/PresetFixture.h"

namespace k9r {
namespace {

class GroupPresetTest : public PresetTest {
 protected:
  // Checks the mode a pair's list shows and the texts F and S give for that pair, each failure
  // tagged with the pair number.
  void ExpectMode(int pair, int mode, const char* function, const char* option) {
    EXPECT_EQ(ModeShown(pair), "Mode " + std::to_string(mode)) << "pair " << pair;
    EXPECT_EQ(F(pair), function) << "pair " << pair;
    EXPECT_EQ(S(pair), option) << "pair " << pair;
  }
  // Emergency-stop list by list number; pair p owns lists 2p and 2p+1, as the Mode 24 test loops
  // over them.
  Choice& Ems(int list) { return Pairs().CONTROL_FUNC_UD(list); }
};

TEST_F(GroupPresetTest, ModeTwentyJoinsTheRKeyPairs) {
  // Clearing the group flags first means the 0x01 checked below can only come from Mode 20.
  SetCell(bytemap::kGroupFlags, "00");
  Window().Times().INTL_DelayTime_UP(4).Select(5);
  // Pair 4's delay is read after item 5 is chosen, so the check at the end shows that the preset
  // left it alone.
  const std::string pair4Delay = Cell(bytemap::InterlockDelayAddress(4));
  ClickMode(3, 20);

  ExpectMode(3, 20, "26", "40");
  ExpectMode(4, 20, "12", "00");
  EXPECT_EQ(GroupFlags(), 0x01);
  EXPECT_FALSE(Presets().KeepsStoredBypass());
  for (int pair : {3, 4}) {
    // Without a language file the lists gain the group items the file would give them.
    EXPECT_EQ(Pairs().UP_FUNC(pair).Text(), "Group") << pair;
    EXPECT_EQ(Pairs().DOWN_FUNC(pair).Text(), "Group 1") << pair;
    EXPECT_EQ(Pairs().INTERLOCK_UD(pair).Text(), "Group-Interlock") << pair;
    EXPECT_FALSE(Pairs().INTERLOCK_DELAY_TIME_UPDN(pair).Visible()) << pair;
    EXPECT_FALSE(Pairs().ACCDELAYUP(pair).Visible()) << pair;
  }
  EXPECT_FALSE(Pairs().ACCDELAY_DOWN(3).Visible());
  EXPECT_TRUE(Pairs().ACCDELAY_DOWN(4).Visible());
  for (int list : {6, 7, 8}) {
    EXPECT_TRUE(Ems(list).Visible()) << list;
    EXPECT_TRUE(Ems(list).Enabled()) << list;
    EXPECT_EQ(Ems(list).Text(), "Control by EMS") << list;
  }
  EXPECT_FALSE(Ems(9).Visible());
  EXPECT_FALSE(Ems(9).OwnEnabled());
  EXPECT_TRUE(Pairs().AccDelayCaption(3).Visible());
  EXPECT_FALSE(Pairs().DelayTimesCaption(3).Visible());
  // Only the first pair's delay times start again.
  EXPECT_EQ(Cell(bytemap::InterlockDelayAddress(4)), pair4Delay);

  // Each pair keeps an emergency-stop choice of its own.
  Ems(7).Select(1);
  Ems(8).Select(1);
  // Bypass on list 7 turns pair 3's byte from 26 into A6, and bypass on list 8 turns pair 4's byte
  // from 12 into 92. Each byte gains 0x80 only, so one pair's choice leaves the other pair's byte
  // as it was.
  EXPECT_EQ(F(3), "A6");
  EXPECT_EQ(F(4), "92");
}

TEST_F(GroupPresetTest, ModeTwentyOneShowsBothSecondPairLists) {
  ClickMode(3, 21);
  ExpectMode(3, 21, "26", "40");
  ExpectMode(4, 21, "06", "00");
  EXPECT_TRUE(RKeyGroupFlag());
  EXPECT_EQ(Pairs().DOWN_FUNC(4).Text(), "Group 2");
  for (int list : {8, 9}) {
    EXPECT_TRUE(Ems(list).Visible() && Ems(list).Enabled()) << list;
    EXPECT_EQ(Ems(list).Text(), "Control by EMS") << list;
  }
  EXPECT_FALSE(Pairs().ACCDELAY_DOWN(4).Visible());
  Ems(9).Select(1);
  // Bypass on pair 4's second list adds 0x80 to its byte, turning 06 into 86.
  EXPECT_EQ(F(4), "86");
}

// While an image is read, Mode 21 keeps the second pair's stored bypass;
// otherwise it starts at "Control by EMS".
TEST_F(GroupPresetTest, ModeTwentyOneKeepsTheSecondPairsBypassOnlyWhileReading) {
  // Pair 4 starts with the bypass bit set in 86, so the two halves of the test differ only in
  // KeepStoredBypass.
  SetPair(4, "86", "00");
  Presets().KeepStoredBypass(true);
  Pairs().FocusPair(3);
  Presets().ApplyModePreset(3, 21);
  EXPECT_EQ(F(4), "86");
  EXPECT_EQ(Ems(8).Text(), "Bypass EMS");

  // The stored byte is set again because the first preset run may have rewritten it.
  SetPair(4, "86", "00");
  Presets().KeepStoredBypass(false);
  Presets().ApplyModePreset(3, 21);
  EXPECT_EQ(F(4), "06");
  EXPECT_EQ(Ems(8).Text(), "Control by EMS");
}

// The window's Modes 20 and 21 give pairs R1/R2 and R3/R4 the bytes that
// the rule on the settings value encodes, whatever byte R3/R4 held before
// and whether the stored bypass bits are kept or not.
TEST_F(GroupPresetTest, RKeyGroupPresetsWriteWhatTheRuleOnTheValueEncodes) {
  // The start-up cells are restored on every run, so each of the 2 × 2 × 256 = 1024 runs starts
  // from the same image.
  const CellTexts startup = AllCells();
  const int addresses[] = {bytemap::PairFunctionAddress(3), bytemap::PairOptionAddress(3),
                           bytemap::PairFunctionAddress(4), bytemap::PairOptionAddress(4)};
  for (int mode : {20, 21}) {
    for (bool keep : {false, true}) {
      for (int stored = 0; stored <= 0xFF; ++stored) {
        SetAllCells(Window().Image(), startup);
        SetCell(bytemap::PairFunctionAddress(4), ByteText(stored));
        SettingsBytes before{};
        // Copies the window's 128 bytes from 0x1080 to 0x10FF into a settings value, so that the
        // rule sees exactly the bytes the window holds.
        for (int address = 0x1080; address <= 0x10FF; ++address) {
          ByteAt(before, address) = static_cast<std::uint8_t>(Window().Image().ReadImageByte(address));
        }
        UnitSettings expected = DecodeSettings(before).settings;
        ApplyRKeyGroup(expected, mode, static_cast<std::uint8_t>(stored), keep);
        // Encoding on top of before keeps every byte the rule did not touch, so only the four pair
        // bytes are compared.
        const SettingsBytes encoded = EncodeSettings(expected, before);

        Presets().KeepStoredBypass(keep);
        Presets().ApplyModePreset(3, mode);
        for (int address : addresses) {
          // ASSERT stops at the first mismatch, so one wrong rule cannot flood the output over all
          // 1024 runs.
          ASSERT_EQ(Cell(address), ByteText(ByteAt(encoded, address)))
              << "Mode " << mode << ", R3/R4 held " << ByteText(stored) << (keep ? ", bypass kept" : "") << ", at "
              << AddressText(address);
        }
      }
    }
  }
}

TEST_F(GroupPresetTest, ModeTwentyFourJoinsThreePairs) {
  for (const char* groupFlags : {"00", "01"}) {
    // Each round first puts pair 3 back in Mode 1, so the second round does not start from the
    // first round's group.
    ClickMode(3, 1);  // pair 3 was in Mode 1
    SetCell(bytemap::kGroupFlags, groupFlags);
    ClickMode(2, 24);
    for (int pair : {2, 3, 4}) {
      ExpectMode(pair, 24, "26", "00");
      EXPECT_EQ(Pairs().UP_FUNC(pair).Text(), "Toggle") << pair;
      EXPECT_EQ(Pairs().DOWN_FUNC(pair).Text(), "Toggle") << pair;
      EXPECT_EQ(Pairs().INTERLOCK_UD(pair).Text(), "Interlock") << pair;
      EXPECT_FALSE(Pairs().INTERLOCK_DELAY_TIME_UPDN(pair).Visible()) << pair;
      EXPECT_FALSE(Pairs().ACCDELAYUP(pair).Visible()) << pair;
      EXPECT_FALSE(Pairs().ACCDELAY_DOWN(pair).Visible()) << pair;
      for (int list : {2 * pair, 2 * pair + 1}) {
        EXPECT_TRUE(Ems(list).Visible() && Ems(list).Enabled()) << list;
        EXPECT_EQ(Ems(list).Text(), "Control by EMS") << list;
      }
    }
    EXPECT_TRUE(ThreePairFlag());
    // The flag text "01" is the set case, so the second digit gives the value Mode 24 must keep.
    EXPECT_EQ(RKeyGroupFlag(), groupFlags[1] == '1') << "the R-key flag keeps its value";
  }
}

TEST_F(GroupPresetTest, ModeTwentyFourTakesTheFirstPairsBypassFromTheLastDecodedByte) {
  // The remembered byte A6 goes to pair 2 only, the first pair of the group; pairs 3 and 4 still
  // get 26.
  Presets().RememberDecodedFunction("A6");
  ClickMode(2, 24);
  EXPECT_EQ(F(2), "A6");
  EXPECT_EQ(Ems(4).Text(), "Bypass EMS");
  EXPECT_EQ(F(3), "26");
  EXPECT_EQ(F(4), "26");
}

TEST_F(GroupPresetTest, BreakingTheRKeyGroupResetsThePartner) {
  // Mode 2 on pair 3 gives it the Mode 2 bytes 98 00, resets partner pair 4 to Mode 1 (B8 00), and
  // leaves the focus on the reset partner.
  ClickMode(3, 20);
  ClickMode(3, 2);
  ExpectMode(3, 2, "98", "00");
  ExpectMode(4, 1, "B8", "00");
  EXPECT_FALSE(RKeyGroupFlag());
  EXPECT_EQ(Pairs().PairInFocus(), 4);
  // The captions are those of the pair the user chose.
  EXPECT_TRUE(Pairs().AccDelayCaption(3).Visible());

  ClickMode(3, 21);
  // The same break made from the other side: pair 4 leaves, and pair 3 is reset and takes the
  // focus.
  ClickMode(4, 5);
  ExpectMode(4, 5, "01", "00");
  ExpectMode(3, 1, "B8", "00");
  EXPECT_EQ(Pairs().PairInFocus(), 3);
  EXPECT_TRUE(Pairs().DelayTimesCaption(4).Visible());
}

TEST_F(GroupPresetTest, BreakingTheThreePairGroupResetsTheOtherTwo) {
  struct Case {
    int pair;
    int lastReset;
  };
  // lastReset is where the focus ends up: pair 4 when pair 2 or 3 leaves the group, and pair 2
  // when pair 4 leaves.
  for (const Case& c : {Case{2, 4}, Case{3, 4}, Case{4, 2}}) {
    ClickMode(2, 24);
    ASSERT_TRUE(ThreePairFlag());
    ClickMode(c.pair, 2);
    for (int pair : {2, 3, 4}) {
      if (pair == c.pair) {
        ExpectMode(pair, 2, "98", "00");
      } else {
        ExpectMode(pair, 1, "B8", "00");
      }
    }
    EXPECT_FALSE(ThreePairFlag()) << "pair " << c.pair;
    EXPECT_EQ(Pairs().PairInFocus(), c.lastReset) << "pair " << c.pair;
  }
}

TEST_F(GroupPresetTest, JoiningTheRKeyPairsBreaksTheThreePairGroup) {
  ClickMode(2, 24);
  // Mode 21 on pair 3 takes pairs 3 and 4 out of the Mode 24 group, so pair 2 falls back to Mode 1
  // and takes the focus.
  ClickMode(3, 21);
  ExpectMode(2, 1, "B8", "00");
  ExpectMode(3, 21, "26", "40");
  ExpectMode(4, 21, "06", "00");
  EXPECT_FALSE(ThreePairFlag());
  EXPECT_TRUE(RKeyGroupFlag());
  EXPECT_EQ(Pairs().PairInFocus(), 2);
}

TEST_F(GroupPresetTest, NoResetWithoutAGroup) {
  const auto before = AllCells();
  ClickMode(4, 2);
  // Every cell is compared, so the preset may change only pair 4's two bytes and the group flags,
  // which read FE afterwards.
  auto expected = before;
  expected[ImageCellIndex(bytemap::PairFunctionAddress(4))] = "98";
  expected[ImageCellIndex(bytemap::PairOptionAddress(4))] = "00";
  expected[ImageCellIndex(bytemap::kGroupFlags)] = "FE";
  EXPECT_EQ(AllCells(), expected);
  EXPECT_EQ(Pairs().PairInFocus(), 4);
}

// Only the presets with the group check end a group.
TEST_F(GroupPresetTest, AModeWithoutTheGroupCheckLeavesTheGroup) {
  ClickMode(3, 20);
  const int flags = GroupFlags();
  Pairs().FocusPair(3);
  // Mode 6 is applied directly to pair 3 while it is grouped. The checks show pair 4 keeping its
  // Mode 20 bytes and the flags staying as they were.
  Presets().ApplyModePreset(3, 6);
  ExpectMode(3, 6, "B8", "03");
  ExpectMode(4, 20, "12", "00");
  EXPECT_EQ(GroupFlags(), flags);
}

}  // namespace
}  // namespace k9r
