// What a unit holds must survive being read and written back: every image
// this editor can produce decodes to itself, and what the window then shows
// depends on the image alone, not on what it showed before.
//
// Each trial builds an image by decoding one of the two default images of
// the repair and applying random user choices (lists of the function tab
// and of the special functions, mode presets on every pair, emergency-stop
// choices); a second window, first set by other random choices, decodes the
// image; a fresh window decodes it too. A failing trial names its seed:
// K9R_DECODE_SEED=<seed> runs that trial alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <sstream>
#include <unordered_set>

#include "tests/editor/RandomUser.h"

namespace k9r {
namespace {

constexpr std::uint32_t kTrials = 2000;

// Everything the window shows, except the mode panel, whose buttons follow
// the pair button pressed last: whether each control shows, and what a
// control that shows holds (a list inside a hidden frame shows nothing). A
// list is compared by what it shows: a preset may have added an item to it
// that a fresh window lacks.
bool IsModePanel(const std::string& name) {
  return name.starts_with("MODE") || name.starts_with("M1(") || name.starts_with("Label3(") ||
         name == "SELECT_MODETYPE" || name == "EXIT_SELECT_MODE";
}

// For every control in creation order: whether it shows. A list inside a
// hidden frame shows nothing.
std::vector<bool> ShownControls(const MainWindow& window) {
  static const std::vector<UserList> lists = UserLists();
  std::unordered_set<const Control*> framedOut;
  for (const UserList& entry : lists) {
    if (!FramesShow(window, entry)) framedOut.insert(window.Controls().Find(entry.list));
  }
  std::vector<bool> shown;
  for (const auto& control : window.Controls().All()) shown.push_back(control->Visible() && !framedOut.contains(control.get()));
  return shown;
}

// What a control that shows holds, as the user sees it.
std::string ShownState(const Control& control) {
  std::string state = control.Caption() + (control.Enabled() ? "|enabled|" : "|disabled|");
  if (const auto* list = dynamic_cast<const Choice*>(&control)) state += std::to_string(list->Index()) + "|" + list->Text();
  if (const auto* field = dynamic_cast<const TextField*>(&control)) state += field->Text();
  return state;
}

// The windows were built alike, so their controls pair up in creation order.
std::string Differences(const MainWindow& shown, const MainWindow& expected) {
  const auto& got = shown.Controls().All();
  const auto& want = expected.Controls().All();
  const std::vector<bool> gotShown = ShownControls(shown);
  const std::vector<bool> wantShown = ShownControls(expected);
  std::string differences;
  for (std::size_t i = 0; i < want.size(); ++i) {
    const std::string& name = want[i]->Name();
    if (IsModePanel(name)) continue;
    if (gotShown[i] != wantShown[i]) {
      differences += "\n  " + name + (gotShown[i] ? " shows" : " is hidden");
    } else if (wantShown[i] && ShownState(*got[i]) != ShownState(*want[i])) {
      differences += "\n  " + name + ": " + ShownState(*got[i]) + " instead of " + ShownState(*want[i]);
    }
  }
  return differences;
}

// The lists the user left, against those of a window that decoded the
// image. AUTO_OFF_RX_SW may rightly differ: its "On" stays while the time
// list's Not-Execute switches the receiver's auto-off off, which a decode
// then shows as "Off".
std::string ListDifferences(const MainWindow& shown, const MainWindow& expected) {
  const auto& got = shown.Controls().All();
  const auto& want = expected.Controls().All();
  const std::vector<bool> gotShown = ShownControls(shown);
  const std::vector<bool> wantShown = ShownControls(expected);
  std::string differences;
  for (std::size_t i = 0; i < want.size(); ++i) {
    if (want[i]->Kind() != ControlKind::List || !gotShown[i] || !wantShown[i]) continue;
    if (want[i]->Name() == "AUTO_OFF_RX_SW") continue;
    const auto& wantList = static_cast<const Choice&>(*want[i]);
    const auto& gotList = static_cast<const Choice&>(*got[i]);
    if (wantList.Text() != gotList.Text()) {
      differences += "\n  " + want[i]->Name() + ": " + gotList.Text() + " instead of " + wantList.Text();
    }
  }
  return differences;
}

std::string CellDifferences(const CellTexts& got, const CellTexts& want) {
  std::string differences;
  for (int cell = 0; cell < SetupImage::kCellCount; ++cell) {
    const auto i = static_cast<std::size_t>(cell);
    if (got[i] != want[i]) {
      differences += " " + AddressText(SetupImage::kFirstAddress + cell) + " " + got[i] + " instead of " + want[i] + ";";
    }
  }
  return differences;
}

// One trial; an empty text when it holds.
std::string RunTrial(std::uint32_t seed) {
  const bool sixPair = seed % 2 == 1;
  std::ostringstream log;
  StartedWindow writer;
  Decode(writer.window, DefaultImageCells(sixPair), sixPair);
  log << "writer:";
  RandomUser(writer.window, seed, log).MakeChoices();
  const CellTexts image = AllCells(writer.window.Image());

  StartedWindow reader;
  log << " reader before:";
  RandomUser(reader.window, seed ^ 0x5EEDu, log).MakeChoices();
  Decode(reader.window, image, sixPair);

  StartedWindow fresh;
  Decode(fresh.window, image, sixPair);

  std::string failure;
  if (const auto cells = CellDifferences(AllCells(reader.window.Image()), image); !cells.empty()) {
    failure += "\ncells changed by the decode:" + cells;
  }
  if (const auto shown = ListDifferences(writer.window, fresh.window); !shown.empty()) {
    failure += "\nthe writer's lists show other than a fresh window's:" + shown;
  }
  if (const auto shown = Differences(reader.window, fresh.window); !shown.empty()) {
    failure += "\nthe reader shows other than a fresh window:" + shown;
  }
  if (failure.empty()) return {};
  return "seed " + std::to_string(seed) + (sixPair ? " (six-pair)" : " (standard)") + "\n" + log.str() + failure;
}

TEST(DecodePropertyTest, EveryImageTheEditorProducesDecodesToItselfWhateverTheWindowShowedBefore) {
  RunSeededTrials("K9R_DECODE_SEED", kTrials, RunTrial);
}

}  // namespace
}  // namespace k9r
