// A mode chosen in a pair's own Mode list against the same mode given
// through the mode panel: the two ways must leave the unit the same bytes.
#include <gtest/gtest.h>

#include <string>

#include "tests/editor/PresetFixture.h"

namespace k9r {
namespace {

constexpr PairList kPairLists[] = {PairList::Mode, PairList::FirstKey, PairList::SecondKey, PairList::Interlock};

// What the pairs show in their lists, for a readable failure.
std::string PairListTexts(const MainWindow& window) {
  std::string texts;
  for (int pair = 0; pair < bytemap::kPairCount; ++pair) {
    for (PairList list : kPairLists) texts += window.Pairs().List(list, pair).Text() + "|";
    texts += "\n";
  }
  return texts;
}

std::string UpperHalf(const SetupImage& image) {
  std::string bytes;
  for (int address = 0x1080; address <= 0x10FF; ++address) bytes += image.CellText(ImageCellIndex(address)) + " ";
  return bytes;
}

class ModeListChoiceTest : public ::testing::Test {
 protected:

  // Every pair takes every mode in turn, from the first pair to the last,
  // so that the groups of pairs form and break on the way. After each
  // choice both windows hold the same 128 bytes and show the same.
  void ChooseEveryModeOnEveryPair() {
    for (int pair = 0; pair < bytemap::kPairCount; ++pair) {
      for (int mode = 1; mode <= ModePanel::kModeCount; ++mode) {
        SCOPED_TRACE("pair " + std::to_string(pair) + ", Mode " + std::to_string(mode));
        byPanel_.Pairs().FUNC_MODE_SELECT(pair).Click();
        const bool offered = byPanel_.Panel().ModeOffered(mode);
        if (offered) {
          byPanel_.Panel().ModeButton(mode).Click();
        } else {
          byPanel_.Panel().EXIT_SELECT_MODE().Click();
        }
        EXPECT_EQ(byList_.Panel().ChooseModeFor(pair, mode), offered);
        ASSERT_EQ(UpperHalf(byList_.Image()), UpperHalf(byPanel_.Image()));
        ASSERT_EQ(PairListTexts(byList_), PairListTexts(byPanel_));
        EXPECT_FALSE(byList_.Panel().SELECT_MODETYPE().Visible());
      }
    }
  }

  // Both windows show their image as a loaded setup, each pair with a
  // bypass of the emergency stop wherever the pair lets the user choose it.
  void DecodeWithBypasses() {
    for (MainWindow* window : {&panelSide_.window, &listSide_.window}) {
      for (int pair = 0; pair < bytemap::kPairCount; ++pair) {
        if (Choice* ems = OfferedEmsList(*window, pair)) ems->Select(1);
      }
      // A power-on mode byte that units hold: the modes above wrote only
      // some of its bits into a cell that start-up left empty.
      window->Image().SetCellText(ImageCellIndex(bytemap::kPowerOnMode), "00");
      ASSERT_TRUE(window->Transfer().ShowImageSettings());
    }
  }

  StartedWindow panelSide_;
  StartedWindow listSide_;
  MainWindow& byPanel_ = panelSide_.window;
  MainWindow& byList_ = listSide_.window;
};

TEST_F(ModeListChoiceTest, WritesWhatTheModePanelWritesForEveryModeAndPair) {
  ChooseEveryModeOnEveryPair();
  // Again on a decoded setup, where the presets keep the stored bypasses.
  DecodeWithBypasses();
  ASSERT_FALSE(HasFatalFailure());
  ChooseEveryModeOnEveryPair();
}

TEST_F(ModeListChoiceTest, AModeThePanelDoesNotOfferChangesNothing) {
  const std::string before = UpperHalf(byList_.Image());
  // Modes 6-17 belong to the first pair, 20 and 21 to R1/R2, 24 to
  // South/North; Mode 25 has no preset.
  for (const auto& [pair, mode] : {std::pair{1, 6}, {0, 20}, {4, 21}, {3, 24}, {0, 25}}) {
    EXPECT_FALSE(byList_.Panel().ChooseModeFor(pair, mode)) << "pair " << pair << ", Mode " << mode;
  }
  EXPECT_EQ(UpperHalf(byList_.Image()), before);
  EXPECT_FALSE(byList_.Panel().SELECT_MODETYPE().Visible());
}

}  // namespace
}  // namespace k9r
