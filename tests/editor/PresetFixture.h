#pragma once

#include <array>
#include <string>

#include "core/ByteMap.h"
#include "core/UnitSettings.h"
#include "editor/ModePanel.h"
#include "editor/ModePresets.h"
#include "editor/UnitTransfer.h"
#include "editor/PairEditing.h"
#include "editor/StartF1Keys.h"
#include "editor/TimeLists.h"
#include "core/Clock.h"
#include "core/ScriptedUserInterface.h"
#include "tests/editor/EditorFixture.h"

namespace k9r {

using CellTexts = std::array<std::string, SetupImage::kCellCount>;

inline CellTexts AllCells(const SetupImage& image) {
  CellTexts cells;
  for (int cell = 0; cell < SetupImage::kCellCount; ++cell) cells[static_cast<std::size_t>(cell)] = image.CellText(cell);
  return cells;
}

inline void SetAllCells(SetupImage& image, const CellTexts& cells) {
  for (int cell = 0; cell < SetupImage::kCellCount; ++cell) image.SetCellText(cell, cells[static_cast<std::size_t>(cell)]);
}

// The user opens the panel with a pair button and clicks a mode box.
inline void ClickMode(MainWindow& window, int pair, int mode) {
  window.Pairs().FUNC_MODE_SELECT(pair).Click();
  ASSERT_TRUE(window.Panel().ModeOffered(mode)) << "pair " << pair << " does not offer mode " << mode;
  window.Panel().ModeButton(mode).Click();
}

// The pair's emergency-stop list that the user can change, or nullptr.
inline Choice* OfferedEmsList(MainWindow& window, int pair) {
  for (int list : {2 * pair, 2 * pair + 1}) {
    Choice& shown = window.Pairs().CONTROL_FUNC_UD(list);
    if (shown.Visible() && shown.Enabled()) return &shown;
  }
  return nullptr;
}

// Shows the image's settings as reading it does.
inline void DecodeImagePairs(MainWindow& window) { window.Transfer().ShowImageSettings(); }

// Pair 5 exists on the six-pair unit only; on the standard unit its
// function byte also holds the F1 key.
inline void BecomeSixPairUnit(MainWindow& window) {
  window.Controls().Get<TextField>("RC_MODETYPES").SetText(kSixPairModelText);
  window.Pairs().PairFiveFrame().SetVisible(true);
}

// A window after start-up, for tests that need more than one.
struct StartedWindow {
  StartedWindow() { window.StartUp(); }
  ScriptedUserInterface ui;
  VirtualClock clock;
  MainWindow window{ui, clock};
};

// A started window with the pair editors, the mode panel and the pair
// decoding at hand.
class PresetTest : public EditorTest {
 protected:
  PairEditing& Pairs() { return Window().Pairs(); }
  ModePanel& Panel() { return Window().Panel(); }
  ModePresets& Presets() { return Window().Presets(); }

  const std::string& F(int pair) { return Cell(bytemap::PairFunctionAddress(pair)); }
  const std::string& S(int pair) { return Cell(bytemap::PairOptionAddress(pair)); }
  void SetPair(int pair, std::string function, std::string option) {
    SetCell(bytemap::PairFunctionAddress(pair), std::move(function));
    SetCell(bytemap::PairOptionAddress(pair), std::move(option));
  }
  int GroupFlags() { return Window().Image().ReadImageByte(bytemap::kGroupFlags); }
  bool RKeyGroupFlag() { return bytemap::BitAt(GroupFlags(), bytemap::kGroupRKeyPairsBit) == 1; }
  bool ThreePairFlag() { return bytemap::BitAt(GroupFlags(), bytemap::kGroupThreePairsBit) == 1; }
  const std::string& ModeShown(int pair) { return Pairs().MODELTYPE_NO(pair).Text(); }
  CellTexts AllCells() { return k9r::AllCells(Window().Image()); }

  void ClickMode(int pair, int mode) { k9r::ClickMode(Window(), pair, mode); }
  bool OffersEmsChoice(int pair) { return OfferedEmsList(Window(), pair) != nullptr; }
  // The user picks an emergency-stop item in the list the pair offers.
  void ChooseEms(int pair, int item) {
    Choice* list = OfferedEmsList(Window(), pair);
    ASSERT_NE(list, nullptr) << "pair " << pair << " offers no emergency-stop choice";
    list->Select(item);
  }
  void DecodeImagePairs() { k9r::DecodeImagePairs(Window()); }
};

}  // namespace k9r
