// The setup document under a random user: seeded sequences of choices in
// the lists, modes on the pairs, undos and redos, on a setup of either
// model. After every step the settings block is in canonical form, every
// cell of it holds two upper-case digits, and the window shows what the
// codec reads from the block; an undo followed by a redo gives back the
// same setup. A failing trial names its seed and steps:
// K9R_EDIT_HISTORY_SEED=<seed> runs it alone.
#include <gtest/gtest.h>

#include <sstream>

#include "core/CanonicalForm.h"
#include "editor/EditHistory.h"
#include "tests/editor/RandomUser.h"
#include "tests/editor/WindowAgreement.h"

namespace k9r {
namespace {

constexpr std::uint32_t kTrials = 200;
constexpr int kSteps = 25;

// What is wrong with the setup the window holds now; empty when nothing is.
std::string Check(MainWindow& window) {
  const SettingsBytes block = window.Image().SettingsBlock();
  const UnitModel model = window.EditedSetup().model;
  std::string failure;
  for (int address = 0x1080; address <= 0x10FF; ++address) {
    const std::string& cell = window.Image().CellText(ImageCellIndex(address));
    if (cell != ByteText(ByteAt(block, address))) failure += "\n  cell " + AddressText(address) + " holds \"" + cell + "\"";
  }
  const CanonicalBlock canonical = CanonicalForm(block, model);
  for (const CanonicalChange& change : canonical.changes) {
    failure += "\n  " + AddressText(change.address) + " " + ByteText(change.stored) + " is not in canonical form (" +
               ByteText(change.canonical) + ")";
  }
  failure += WindowDisagreements(window, DecodeSettings(block, model).settings);
  return failure;
}

std::string RunTrial(std::uint32_t seed) {
  const bool sixPair = seed % 2 == 0;
  StartedWindow started;
  MainWindow& window = started.window;
  Decode(window, DefaultImageCells(sixPair), sixPair);
  std::ostringstream steps;
  RandomUser user(window, seed, steps);
  EditHistory& history = window.History();
  for (int step = 0; step < kSteps; ++step) {
    const int kind = user.Pick(10);
    if (kind < 7) {
      history.RunUserAction([&] { user.MakeChoice(); });
    } else if (kind < 9) {
      const Setup before = window.EditedSetup();
      steps << " undo;";
      if (history.Undo()) {
        if (const std::string wrong = Check(window); !wrong.empty()) {
          return "seed " + std::to_string(seed) + ":" + steps.str() + wrong;
        }
        history.Redo();
        if (!(window.EditedSetup() == before)) return "seed " + std::to_string(seed) + ":" + steps.str() + " redo gave another setup";
        history.Undo();
      }
    } else {
      steps << " redo;";
      history.Redo();
    }
    if (const std::string wrong = Check(window); !wrong.empty()) {
      return "seed " + std::to_string(seed) + (sixPair ? " (six-pair):" : " (standard):") + steps.str() + wrong;
    }
  }
  return {};
}

TEST(EditHistoryPropertyTest, EveryStepLeavesCanonicalBytesThatTheWindowShows) {
  RunSeededTrials("K9R_EDIT_HISTORY_SEED", kTrials, RunTrial);
}

}  // namespace
}  // namespace k9r
