/*
 * Tests the per-pair controls of the editor window. The two emergency-stop lists of a pair follow
 * each other and set or clear the high bit of the pair's function byte. The interlock list's text
 * shows or hides the delay frame of the pair in focus. Each pair's button focuses that pair and
 * offers its own set of modes on the mode panel. Every test starts from the started window of
 * EditorTest and checks image cells by their text.
 */
#include "editor/PairEditing.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "editor/ModePanel.h"
#include "tests/editor/EditorFixture.h"

namespace k9r {
namespace {

class PairEditingTest : public EditorTest {
 protected:
  PairEditing& Pairs() { return Window().Pairs(); }
  ModePanel& Panel() { return Window().Panel(); }

  // Snapshot of every image cell's text, so a test can check that one action changed exactly the
  // cells it expects and no others.
  std::array<std::string, SetupImage::kCellCount> Cells() {
    std::array<std::string, SetupImage::kCellCount> cells;
    for (int i = 0; i < SetupImage::kCellCount; ++i) cells[static_cast<std::size_t>(i)] = Window().Image().CellText(i);
    return cells;
  }

  // Modes 1 to kModeCount that the panel offers, as a set, so the comparison with the expected set
  // ignores order.
  std::set<int> OfferedModes() {
    std::set<int> modes;
    for (int mode = 1; mode <= ModePanel::kModeCount; ++mode) {
      if (Panel().ModeOffered(mode)) modes.insert(mode);
    }
    return modes;
  }
};

TEST_F(PairEditingTest, EmergencyStopListsOfAPairFollowEachOtherAndWriteTheBypassBit) {
  for (int index = 0; index < PairEditing::kEmsListCount; ++index) {
    // Lists come in pairs: list index/2 is the pair, at byte 0x10A0 + 2*pair, and its partner
    // differs only in the low bit. For example, list 7 is pair 3, at 0x10A6, with partner list 6.
    const int pair = index / 2;
    const int address = 0x10A0 + 2 * pair;
    const int partner = index % 2 == 0 ? index + 1 : index - 1;
    SetCell(address, "26");
    // Choice 1 sets bit 0x80: 0x26 | 0x80 = 0xA6. Choice 0 clears it back to 26.
    Pairs().CONTROL_FUNC_UD(index).Select(1);
    EXPECT_EQ(Pairs().CONTROL_FUNC_UD(partner).Index(), 1) << "list " << index;
    EXPECT_EQ(Cell(address), "A6") << "list " << index;

    Pairs().CONTROL_FUNC_UD(index).Select(0);
    EXPECT_EQ(Pairs().CONTROL_FUNC_UD(partner).Index(), 0) << "list " << index;
    EXPECT_EQ(Cell(address), "26") << "list " << index;
  }
}

TEST_F(PairEditingTest, EmergencyStopListOfOnePairLeavesTheOthers) {
  const auto before = Cells();
  Pairs().CONTROL_FUNC_UD(7).Select(1);
  auto expected = before;
  // List 7 belongs to pair 3, whose byte is cell 0xA6. 7F | 0x80 = FF, and no other cell moves.
  expected[0xA6] = "FF";  // 0x10A6 was 7F after start-up
  EXPECT_EQ(Cells(), expected);
  EXPECT_EQ(Pairs().CONTROL_FUNC_UD(5).Index(), 0);
  EXPECT_EQ(Pairs().CONTROL_FUNC_UD(8).Index(), 0);
}

TEST_F(PairEditingTest, SelectEmsTableIgnoresIndexesOutsideTheLists) {
  const auto before = Cells();
  // Only indexes 0 to 11 name a list. The others leave the image as it was. Index 11 is pair 5, at
  // 0x10A0 + 2*5 = 0x10AA.
  for (int index : {-1, 12, 13, 100}) Pairs().StoreBypassBit(index, 1);
  EXPECT_EQ(Cells(), before);
  Pairs().StoreBypassBit(11, 1);
  EXPECT_EQ(Cell(0x10AA), "DD");
}

// The presets change the interlock lists of a group of pairs one after the
// other; the frame that follows is the one of the pair they work on.
TEST_F(PairEditingTest, InterlockTextChangeMovesTheFrameOfThePairInFocus) {
  // With pair 2 in focus, a text set on pair 4's list shows pair 2's frame and leaves pair 4's
  // frame hidden.
  Window().Pairs().FocusPair(2);
  Pairs().INTERLOCK_UD(2).Select(0);
  Pairs().INTERLOCK_UD(4).SetText("Interlock");
  EXPECT_TRUE(Pairs().INTERLOCK_DELAY_TIME_UPDN(2).Visible());
  EXPECT_FALSE(Pairs().INTERLOCK_DELAY_TIME_UPDN(4).Visible());
}

TEST_F(PairEditingTest, InterlockTextDecidesOnTheUpperCasedText) {
  Window().Pairs().FocusPair(1);
  Frame& frame = Pairs().INTERLOCK_DELAY_TIME_UPDN(1);
  // The text is compared upper-cased: "INTERLOCK" and "interlock" both show the frame,
  // "Non-Interlock" hides it, and any other text leaves it as it was.
  Pairs().INTERLOCK_UD(1).SetText("INTERLOCK");
  EXPECT_TRUE(frame.Visible());
  Pairs().INTERLOCK_UD(1).SetText("Bypass EMS");
  EXPECT_TRUE(frame.Visible()) << "other texts change nothing";
  Pairs().INTERLOCK_UD(1).SetText("Non-Interlock");
  EXPECT_FALSE(frame.Visible());
  Pairs().INTERLOCK_UD(1).SetText("interlock");
  EXPECT_TRUE(frame.Visible());
}

TEST_F(PairEditingTest, InterlockSelectionAloneRunsNoHandler) {
  Window().Pairs().FocusPair(0);
  // Select changes the index but fires no text handler, so the frame keeps its hidden state.
  Pairs().INTERLOCK_UD(0).Select(0);
  EXPECT_FALSE(Pairs().INTERLOCK_DELAY_TIME_UPDN(0).Visible());
}

struct OfferCase {
  int pair;
  std::set<int> modes;
};

class ModeOfferTest : public PairEditingTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(ModeOfferTest, PairButtonOffersItsModes) {
  const OfferCase& c = GetParam();
  Pairs().FUNC_MODE_SELECT(c.pair).Click();
  EXPECT_EQ(Window().Pairs().PairInFocus(), c.pair);
  EXPECT_TRUE(Panel().SELECT_MODETYPE().Visible());
  EXPECT_EQ(OfferedModes(), c.modes);
  // Each mode's three captions share its state.
  for (int mode = 1; mode <= ModePanel::kModeCount; ++mode) {
    for (int slot = 0; slot < ModePanel::kCaptionsPerMode; ++slot) {
      // Each mode owns kCaptionsPerMode consecutive Label3 elements starting at
      // FirstCaptionOfMode. All of them must be enabled exactly when the mode is offered.
      const int element = ModePanel::FirstCaptionOfMode(mode) + slot;
      EXPECT_EQ(Named(Indexed("Label3", element)).Enabled(), c.modes.contains(mode))
          << "pair " << c.pair << " mode " << mode << " Label3(" << element << ")";
    }
  }
}

// Pairs 1, 4 and 5 share the base set. Pair 0 adds modes 6 to 17. Pair 2 adds 24, and pair 3 adds
// 20 and 21.
INSTANTIATE_TEST_SUITE_P(
    AllPairs, ModeOfferTest,
    ::testing::Values(OfferCase{0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 22, 23}},
                      OfferCase{1, {1, 2, 3, 4, 5, 18, 19, 22, 23}},
                      OfferCase{2, {1, 2, 3, 4, 5, 18, 19, 22, 23, 24}},
                      OfferCase{3, {1, 2, 3, 4, 5, 18, 19, 20, 21, 22, 23}},
                      OfferCase{4, {1, 2, 3, 4, 5, 18, 19, 22, 23}}, OfferCase{5, {1, 2, 3, 4, 5, 18, 19, 22, 23}}));

// The offer is rebuilt on each click, not accumulated: pair 0's modes 6 to 19 are gone once pair 2
// is clicked, while 24 appears.
TEST_F(PairEditingTest, EachClickRecomputesTheOffer) {
  Pairs().FUNC_MODE_SELECT(3).Click();
  EXPECT_TRUE(Panel().ModeOffered(20));
  EXPECT_TRUE(Panel().ModeOffered(21));
  Pairs().FUNC_MODE_SELECT(0).Click();
  EXPECT_FALSE(Panel().ModeOffered(20));
  EXPECT_FALSE(Panel().ModeOffered(21));
  for (int mode = 6; mode <= 19; ++mode) EXPECT_TRUE(Panel().ModeOffered(mode)) << mode;
  Pairs().FUNC_MODE_SELECT(2).Click();
  EXPECT_EQ(Window().Pairs().PairInFocus(), 2);
  EXPECT_TRUE(Panel().ModeOffered(24));
  EXPECT_FALSE(Panel().ModeOffered(6));
}

TEST(PairEditingFeatureTest, GroupModesNeedTheirFeatures) {
  ScriptedUserInterface ui;
  VirtualClock clock;
  EditorFeatures features;
  // With both features off, modes 20, 21 and 24 disappear even from pairs 3 and 2, which offer
  // them by default.
  features.koreaFunction = false;
  features.groupInterlock = false;
  MainWindow window(ui, clock, features);
  window.StartUp();
  window.Pairs().FUNC_MODE_SELECT(3).Click();
  EXPECT_FALSE(window.Panel().ModeOffered(20));
  EXPECT_FALSE(window.Panel().ModeOffered(21));
  window.Pairs().FUNC_MODE_SELECT(2).Click();
  EXPECT_FALSE(window.Panel().ModeOffered(24));
}

TEST_F(PairEditingTest, EnterOnAPairButtonMovesTheFocusOn) {
  // Enter (13) is swallowed, returning 0, and sends one {tab}. Any other key comes back unchanged
  // and sends nothing.
  EXPECT_EQ(Pairs().FUNC_MODE_SELECT(1).PressKey(13), 0);
  EXPECT_EQ(Ui().SentKeys(), std::vector<std::string>{"{tab}"});
  EXPECT_EQ(Pairs().FUNC_MODE_SELECT(1).PressKey('a'), 'a');
  EXPECT_EQ(Ui().SentKeys().size(), 1u);
  EXPECT_FALSE(Panel().SELECT_MODETYPE().Visible()) << "a key press does not open the panel";
}

}  // namespace
}  // namespace k9r
