// The pairs as reading an image shows them: each pair shows the mode its
// bytes name, a group shows on all its pairs, and a pair whose bytes name
// no mode shows them as unknown.
#include <gtest/gtest.h>

#include "tests/editor/PresetFixture.h"
#include "tests/support/TestNames.h"

namespace k9r {
namespace {

struct DecodeCase {
  const char* function;
  const char* option;
  int mode;  // 0: the bytes name no mode
};

void PrintTo(const DecodeCase& c, std::ostream* out) { *out << c.function << "/" << c.option; }

// Every row of the decoding table, on a pair that belongs to no group.
constexpr DecodeCase kTable[] = {
    {"F8", "00", 12}, {"F8", "04", 15}, {"F8", "08", 13}, {"F8", "01", 0},
    {"78", "00", 11}, {"78", "04", 15}, {"78", "08", 13},
    {"B8", "00", 1},  {"B8", "01", 8},  {"B8", "03", 6},  {"B8", "33", 16}, {"B8", "40", 0},
    {"38", "00", 1},  {"38", "01", 8},  {"38", "03", 6},  {"38", "33", 0},
    {"98", "00", 2},  {"98", "01", 9},  {"98", "03", 7},  {"98", "33", 17},
    {"18", "00", 2},  {"18", "01", 9},  {"18", "03", 7},  {"18", "33", 0},
    {"CC", "00", 3},  {"CC", "01", 10}, {"8C", "00", 3},  {"8C", "01", 10}, {"0C", "00", 3}, {"0C", "01", 10},
    {"0C", "40", 0},
    {"AC", "00", 3},  {"AC", "01", 10}, {"AC", "40", 18}, {"2C", "00", 3},  {"2C", "01", 10}, {"2C", "40", 18},
    {"5C", "08", 14}, {"4C", "08", 14}, {"4C", "00", 0},
    // Mode 14 as this editor stores it.
    {"CC", "18", 14}, {"4C", "18", 14},
    {"A6", "40", 19}, {"26", "40", 19},
    {"86", "00", 4},  {"86", "33", 4},  {"06", "00", 4},  {"06", "FF", 4},
    {"81", "00", 5},  {"81", "80", 22}, {"81", "01", 0},
    {"A1", "00", 5},  {"A1", "5A", 5},  {"01", "00", 5}, {"01", "80", 0},
    {"32", "40", 23}, {"B2", "40", 23}, {"32", "00", 0},
    {"12", "00", 22}, {"92", "00", 22}, {"12", "40", 0},
    {"30", "00", 0},  {"FF", "FF", 0},
};

class PairDecodingTest : public PresetTest {
 protected:
  // The mode the pair shows after reading the image, 0 for none.
  int Decode(int pair) {
    DecodeImagePairs();
    const Choice& modes = Pairs().MODELTYPE_NO(pair);
    return modes.Index() < 0 ? 0 : modes.Index() + 1;
  }
  const std::string& EmsShown(int pair) { return Pairs().CONTROL_FUNC_UD(2 * pair).Text(); }
  void SetRKeyGroupFlag(bool set) { SetCell(bytemap::kGroupFlags, set ? "01" : "00"); }
};

class DecodeTableTest : public PairDecodingTest, public ::testing::WithParamInterface<DecodeCase> {};

TEST_P(DecodeTableTest, ShowsTheModeOfTheStoredBytes) {
  const DecodeCase& c = GetParam();
  BecomeSixPairUnit(Window());
  for (int pair : {0, 1, 5}) {
    SetPair(pair, c.function, c.option);
    EXPECT_EQ(Decode(pair), c.mode) << "pair " << pair;
    if (c.mode == 0) {
      // Bytes that name no mode stay as they are and show as unknown.
      EXPECT_EQ(F(pair), c.function) << "pair " << pair;
      EXPECT_EQ(S(pair), c.option) << "pair " << pair;
      EXPECT_EQ(ModeShown(pair), std::string("unknown (") + c.function + " " + c.option + ")") << "pair " << pair;
      EXPECT_EQ(Pairs().UP_FUNC(pair).Text(), "") << "pair " << pair;
    } else {
      EXPECT_EQ(ModeShown(pair), "Mode " + std::to_string(c.mode)) << "pair " << pair;
    }
    SetPair(pair, "B8", "00");
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRow, DecodeTableTest, ::testing::ValuesIn(kTable), [](const auto& test) {
  return "F" + TestNameOf(test.param.function) + "_S" + TestNameOf(test.param.option);
});

// A decoded pair is rewritten in its preset's own bytes. The stored
// emergency-stop choice is kept where the window shows it, except that a
// function byte of another form than the preset's own reads as "Control
// by EMS" (81 with option 80 is Mode 22).
TEST_F(PairDecodingTest, DecodedPairsAreRewrittenInTheirPresetsBytes) {
  struct Case {
    const char* function;
    const char* option;
    const char* rewritten;
    const char* rewrittenOption;
    const char* ems;
  };
  const Case cases[] = {
      {"38", "00", "B8", "00", "Control by EMS"},  // hidden lists: Mode 1 always stores the bypass
      {"0C", "01", "0C", "01", "Control by EMS"}, {"8C", "01", "8C", "01", "Bypass EMS"},
      {"4C", "08", "4C", "18", "Control by EMS"}, {"5C", "08", "4C", "18", "Control by EMS"},
      {"CC", "18", "CC", "18", "Bypass EMS"},     {"12", "00", "12", "00", "Control by EMS"},
      {"92", "00", "92", "00", "Bypass EMS"},     {"81", "80", "12", "00", "Control by EMS"},
      {"86", "00", "86", "00", "Bypass EMS"},     {"06", "00", "06", "00", "Control by EMS"},
      {"B2", "40", "B2", "40", "Bypass EMS"},     {"32", "40", "32", "40", "Control by EMS"},
  };
  for (const Case& c : cases) {
    SetPair(1, c.function, c.option);
    Decode(1);
    EXPECT_EQ(F(1), c.rewritten) << c.function << "/" << c.option;
    EXPECT_EQ(S(1), c.rewrittenOption) << c.function << "/" << c.option;
    EXPECT_EQ(Pairs().CONTROL_FUNC_UD(3).Text(), c.ems) << c.function << "/" << c.option;
  }
}

TEST_F(PairDecodingTest, FirstPairOfTheRKeyGroupByItsPartnerAndFlag) {
  struct Case {
    const char* function;
    const char* pair4;
    bool flag;
    int mode;
  };
  const Case cases[] = {
      {"26", "12", true, 20},  {"26", "92", true, 20},  {"26", "06", true, 21},  {"26", "86", true, 21},
      {"26", "12", false, 19}, {"26", "2C", true, 19},  {"A6", "12", true, 20},  {"A6", "92", true, 20},
      {"A6", "06", true, 21},  {"A6", "86", true, 21},  {"A6", "86", false, 19}, {"A6", "2C", true, 0},
  };
  for (const Case& c : cases) {
    SetPair(3, c.function, "40");
    SetPair(4, c.pair4, "00");
    SetRKeyGroupFlag(c.flag);
    EXPECT_EQ(Decode(3), c.mode) << c.function << " with " << c.pair4 << (c.flag ? " flagged" : "");
  }
}

// Mode 19 on any pair but R1/R2 stays Mode 19 whatever pairs 3 and 4 hold.
TEST_F(PairDecodingTest, ModeNineteenElsewhereIgnoresTheRKeyPairs) {
  BecomeSixPairUnit(Window());
  SetPair(3, "26", "40");
  SetRKeyGroupFlag(true);
  for (const char* pair4 : {"86", "92", "06", "12"}) {
    for (int pair : {0, 1, 2, 5}) {
      SetPair(4, pair4, "00");
      SetPair(pair, "26", "40");
      EXPECT_EQ(Decode(pair), 19) << "pair " << pair << " with " << pair4;
      EXPECT_EQ(F(4), pair4);
      EXPECT_EQ(ModeShown(3), ModeShown(4));
    }
  }
}

TEST_F(PairDecodingTest, ThreePairRuleShowsEachPairsOwnChoice) {
  SetPair(2, "A6", "00");
  SetPair(3, "26", "00");
  SetPair(4, "A6", "00");
  EXPECT_EQ(Decode(2), 24);
  for (int pair : {2, 3, 4}) EXPECT_EQ(ModeShown(pair), "Mode 24") << pair;
  EXPECT_EQ(EmsShown(2), "Bypass EMS");
  EXPECT_EQ(EmsShown(3), "Control by EMS");
  EXPECT_EQ(EmsShown(4), "Bypass EMS");
  EXPECT_EQ(F(2), "A6");
  EXPECT_EQ(F(3), "26");
  EXPECT_EQ(F(4), "A6");
}

// On a standard unit pair 5's byte holds the F1 key: Toggle with Bypass
// EMS reads "A6"/"00" and reaches the three-pair rule, which must not give
// pair 2 the F1 key's bypass.
TEST_F(PairDecodingTest, ThreePairRuleFromAnotherPairKeepsPairTwosOwnChoice) {
  SetPair(2, "26", "00");
  SetPair(3, "A6", "00");
  SetPair(4, "26", "00");
  SetPair(5, "A6", "00");
  EXPECT_EQ(Decode(2), 24);
  EXPECT_EQ(F(2), "26");
  EXPECT_EQ(EmsShown(2), "Control by EMS");
  EXPECT_EQ(EmsShown(3), "Bypass EMS");
  EXPECT_EQ(F(5), "A6");
}

TEST_F(PairDecodingTest, ThreePairRuleNeedsAllThreePairs) {
  SetPair(2, "26", "00");
  SetPair(3, "B8", "00");
  SetPair(4, "26", "00");
  EXPECT_EQ(Decode(2), 0);
  EXPECT_EQ(F(2), "26");
  EXPECT_EQ(F(4), "26");
}

TEST_F(PairDecodingTest, SecondHalvesOfTheRKeyGroupOnPairFour) {
  // Stored Mode 21, with and without the second pair's bypass.
  SetPair(3, "26", "40");
  SetRKeyGroupFlag(true);
  const auto groupCells = [this] {
    std::vector<std::string> cells;
    for (int address : {0x10A6, 0x10A7, 0x10A8, 0x10A9, bytemap::kGroupFlags}) cells.push_back(Cell(address));
    return cells;
  };
  for (const char* function : {"86", "06"}) {
    SetPair(4, function, "00");
    const auto before = groupCells();
    EXPECT_EQ(Decode(4), 21) << function;
    EXPECT_EQ(ModeShown(3), "Mode 21") << function;
    EXPECT_EQ(groupCells(), before) << function << ": the group's bytes stay as stored";
  }

  // Without the group flag both are Mode 4 of pair 4 alone.
  SetRKeyGroupFlag(false);
  for (const char* function : {"06", "86"}) {
    SetPair(4, function, "00");
    EXPECT_EQ(Decode(4), 4) << function;
    EXPECT_EQ(Pairs().PairInFocus(), 4);
  }
}

// What the lists showed before must not decide: pair 4's "06" without a
// stored group is Mode 4 even while pair 3's list still shows Mode 21.
TEST_F(PairDecodingTest, ModeFourOnTheRKeyPairsDoesNotDependOnTheListsShown) {
  BecomeSixPairUnit(Window());
  ClickMode(3, 21);
  SetPair(3, "B8", "00");
  SetPair(4, "06", "00");
  EXPECT_EQ(Decode(4), 4);
  EXPECT_EQ(ModeShown(4), "Mode 4");
  for (int pair : {3, 5}) {
    SetPair(pair, "06", "00");
    EXPECT_EQ(Decode(pair), 4) << pair;
  }
}

// The decoding shows every pair from its own bytes: a pair 2 that leaves a
// three-pair group shown by the lists must not reset pairs 3 and 4 (nor
// their delay times, which the image decoder reads after pair 2).
TEST_F(PairDecodingTest, DecodedPresetsResetNoOtherPair) {
  ClickMode(2, 24);
  SetPair(2, "98", "00");
  SetPair(3, "B8", "00");
  SetCell(bytemap::InterlockDelayAddress(3), "3E");
  const auto before = AllCells();
  EXPECT_EQ(Decode(2), 2);
  EXPECT_EQ(ModeShown(3), "Mode 1");
  EXPECT_EQ(Cell(bytemap::InterlockDelayAddress(3)), "3E");
  EXPECT_EQ(F(3), before[ImageCellIndex(bytemap::PairFunctionAddress(3))]);
}

TEST_F(PairDecodingTest, RKeyPairsOfAStoredModeTwentyGroup) {
  struct Case {
    const char* pair3;
    const char* pair4;
    const char* ems3;
    const char* ems4;
  };
  const Case cases[] = {
      {"26", "12", "Control by EMS", "Control by EMS"}, {"A6", "12", "Bypass EMS", "Control by EMS"},
      {"26", "92", "Control by EMS", "Bypass EMS"},     {"A6", "92", "Bypass EMS", "Bypass EMS"},
      {"26", "06", "Control by EMS", "Control by EMS"}, {"A6", "06", "Bypass EMS", "Control by EMS"},
      {"26", "86", "Control by EMS", "Bypass EMS"},     {"A6", "86", "Bypass EMS", "Bypass EMS"},
  };
  for (const Case& c : cases) {
    SetPair(3, c.pair3, "40");
    SetPair(4, c.pair4, "00");
    SetRKeyGroupFlag(true);
    const int mode = (c.pair4[1] == '2') ? 20 : 21;
    DecodeImagePairs();
    EXPECT_EQ(ModeShown(3), "Mode " + std::to_string(mode)) << c.pair3 << c.pair4;
    EXPECT_EQ(ModeShown(4), "Mode " + std::to_string(mode)) << c.pair3 << c.pair4;
    EXPECT_EQ(EmsShown(3), c.ems3) << c.pair3 << c.pair4;
    EXPECT_EQ(EmsShown(4), c.ems4) << c.pair3 << c.pair4;
    EXPECT_EQ(F(3), c.pair3) << c.pair3 << c.pair4;
    EXPECT_EQ(F(4), c.pair4) << c.pair3 << c.pair4;
  }
}

// Without the group flag the same bytes are two pairs of their own, and
// pair 4 must be decoded whatever its list showed before.
TEST_F(PairDecodingTest, RKeyPairsWithoutTheGroupFlagAreDecodedOneByOne) {
  struct Case {
    const char* pair3;
    const char* pair4;
    int mode4;
  };
  const Case cases[] = {
      {"26", "12", 22}, {"A6", "12", 22}, {"26", "92", 22}, {"A6", "92", 22},
      {"26", "06", 4},  {"A6", "06", 4},  {"26", "86", 4},  {"A6", "86", 4},
  };
  for (const Case& c : cases) {
    for (int shownBefore : {1, 19, 20}) {
      ClickMode(0, 1);  // any preset keeps the stored bypass, as a read does
      Pairs().FocusPair(4);
      Presets().ApplyModePreset(4, shownBefore);
      SetPair(3, c.pair3, "40");
      SetPair(4, c.pair4, "00");
      SetRKeyGroupFlag(false);
      DecodeImagePairs();
      const std::string what = std::string(c.pair3) + c.pair4 + " after Mode " + std::to_string(shownBefore);
      EXPECT_EQ(ModeShown(3), "Mode 19") << what;
      EXPECT_EQ(ModeShown(4), "Mode " + std::to_string(c.mode4)) << what;
      EXPECT_EQ(F(3), c.pair3) << what;
      EXPECT_EQ(F(4), c.pair4) << what;
    }
  }
}

TEST_F(PairDecodingTest, RKeyPairsAreSkippedAfterAThreePairGroup) {
  for (int pair : {2, 3, 4}) {
    SetPair(2, "A6", "00");
    SetPair(3, "A6", "00");
    SetPair(4, "A6", "00");
    SetPair(pair, "26", "00");
    SetPair(pair == 2 ? 3 : 2, "B8", "00");  // the group is broken: pair 2 decoded nothing
    DecodeImagePairs();
    for (int other : {2, 3, 4}) {
      EXPECT_EQ(F(other), other == pair ? "26" : other == (pair == 2 ? 3 : 2) ? "B8" : "A6") << "26 in pair " << pair;
    }
  }
}

TEST_F(PairDecodingTest, RKeyPairsShowTheirSavedDelayTimes) {
  SetPair(3, "B8", "00");
  SetPair(4, "98", "00");
  SetCell(bytemap::InterlockDelayAddress(3), "3E");
  SetCell(bytemap::FirstKeyAccDelayAddress(4), "3E");
  SetCell(bytemap::SecondKeyAccDelayAddress(4), "3E");
  DecodeImagePairs();
  EXPECT_EQ(ModeShown(3), "Mode 1");
  EXPECT_EQ(ModeShown(4), "Mode 2");
  EXPECT_EQ(Window().Times().INTL_DelayTime_UP(3).Text(), "1.0");
  EXPECT_EQ(Window().Times().TIME_ACCDELAY_UP(4).Text(), "1.0");
  EXPECT_EQ(Window().Times().TIME_ACCDELAY_DN(4).Text(), "1.0");
  EXPECT_EQ(Cell(bytemap::InterlockDelayAddress(3)), "3E");
  EXPECT_EQ(Pairs().PairInFocus(), 4);
}

TEST_F(PairDecodingTest, AnErasedImageChangesNothing) {
  for (int address = bytemap::kUpperHalf; address < bytemap::kUpperHalf + bytemap::kUpperHalfSize; ++address) {
    SetCell(address, "FF");
  }
  const auto before = AllCells();
  DecodeImagePairs();
  EXPECT_EQ(AllCells(), before);
  // Erased pairs name no mode.
  for (int pair = 0; pair < 5; ++pair) EXPECT_EQ(ModeShown(pair), "unknown (FF FF)") << pair;
}

}  // namespace
}  // namespace k9r
