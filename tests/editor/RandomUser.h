#pragma once

// A random user at the window, for the property tests that build images as
// the editor makes them, and the window decoding such an image as a loaded
// setup.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/PairCodes.h"
#include "device/DefaultImages.h"
#include "editor/UnitTransfer.h"
#include "tests/editor/PresetFixture.h"

namespace k9r {

inline constexpr int kMaxChoices = 24;

// Lists a user can reach on the function tab and in the special functions,
// each with the frames that must show for the list to be reachable.
struct UserList {
  std::string list;
  std::vector<std::string> frames;
};

inline std::vector<UserList> UserLists() {
  std::vector<UserList> lists{
      {"POWER_ON_MODE", {}},          {"TIME_INCHING", {"INCHINE_TIMES"}},
      {"POWER_ON_OFF_SW", {}},        {"REMOTE_SET_SW", {}},
      {"PASSIVE_ACT", {}},            {"PASSIVE_EMS_time", {}},
      {"AUTO_OFF_RX_TIMES", {"AUTO_OFF_RX_TIMES_BOX"}},
      {"TRANSMIT_MODE", {}},          {"AUTO_OFF_TX_SW", {}},
      {"AUTO_OFF_TX_TIMES", {"AUTO_OFF_TX_TIMES_BOX"}},
      {"SAVE_POWER_SW", {}},          {"LED_ON_OFF_SW", {}},
      {"LED_OFF_TIME", {"LED_TIMESBOX"}},
      {"R0_KEY_EMS", {}},             {"F1_MODE", {}},
      {"CONTROL_FUNC_F1", {}},        {"TIME_ACCDELAY_DN_F1", {"ACCDELAY_DOWN_F1"}},
      {"LOWER_BATTERY", {}},          {"BATTERY_CONT_SW", {}},
      {"AUTO_OFF_RX_SW", {}},         {"ems_times", {}},
  };
  for (int pair = 0; pair < bytemap::kPairCount; ++pair) {
    const auto inPair = [pair](std::string frame) {
      std::vector<std::string> frames{std::move(frame)};
      if (pair == 5) frames.push_back("PAIR5_FRAME");
      return frames;
    };
    lists.push_back({Indexed("INTL_DelayTime_UP", pair), inPair(Indexed("INTERLOCK_DELAY_TIME_UPDN", pair))});
    lists.push_back({Indexed("TIME_ACCDELAY_UP", pair), inPair(Indexed("ACCDELAYUP", pair))});
    lists.push_back({Indexed("TIME_ACCDELAY_DN", pair), inPair(Indexed("ACCDELAY_DOWN", pair))});
    lists.push_back({Indexed("CONTROL_FUNC_UD", 2 * pair), pair == 5 ? inPair("PAIR5_FRAME") : std::vector<std::string>{}});
    lists.push_back({Indexed("CONTROL_FUNC_UD", 2 * pair + 1), pair == 5 ? inPair("PAIR5_FRAME") : std::vector<std::string>{}});
  }
  return lists;
}

inline bool FramesShow(const MainWindow& window, const UserList& entry) {
  return std::all_of(entry.frames.begin(), entry.frames.end(),
                     [&](const std::string& frame) { return window.Controls().Find(frame)->Visible(); });
}

inline bool Reachable(const MainWindow& window, const UserList& entry) {
  const Control& list = *window.Controls().Find(entry.list);
  return list.Visible() && list.Enabled() && FramesShow(window, entry);
}

// A random user at the window, who leaves a log of what was done.
class RandomUser {
 public:
  RandomUser(MainWindow& window, std::uint32_t seed, std::ostream& log)
      : window_(window), random_(seed), log_(log) {}

  void MakeChoices() {
    const int count = Pick(kMaxChoices + 1);
    for (int i = 0; i < count; ++i) MakeChoice();
  }

  // One choice in a list or one mode on a pair.
  void MakeChoice() {
    if (Pick(10) < 6) {
      ChooseInList();
    } else {
      ApplyMode();
    }
  }

  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

 private:
  void ChooseInList() {
    static const std::vector<UserList> lists = UserLists();
    std::vector<const UserList*> reachable;
    for (const UserList& entry : lists) {
      if (Reachable(window_, entry)) reachable.push_back(&entry);
    }
    const UserList& entry = *reachable[static_cast<std::size_t>(Pick(static_cast<int>(reachable.size())))];
    Choice& list = window_.Controls().Get<Choice>(entry.list);
    const int item = Pick(list.ListCount());
    log_ << " select " << entry.list << " " << item << ";";
    list.Select(item);
  }

  void ApplyMode() {
    const int pairs = window_.Pairs().PairFiveFrame().Visible() ? bytemap::kPairCount : bytemap::kPairCount - 1;
    const int pair = Pick(pairs);
    window_.Pairs().FUNC_MODE_SELECT(pair).Click();
    std::vector<int> offered;
    for (int mode = paircodes::kFirstMode; mode <= paircodes::kLastMode; ++mode) {
      if (window_.Panel().ModeOffered(mode)) offered.push_back(mode);
    }
    if (offered.empty()) {
      window_.Panel().EXIT_SELECT_MODE().Click();
      return;
    }
    const int mode = offered[static_cast<std::size_t>(Pick(static_cast<int>(offered.size())))];
    log_ << " pair " << pair << " mode " << mode << ";";
    window_.Panel().ModeButton(mode).Click();
  }

  MainWindow& window_;
  std::mt19937 random_;
  std::ostream& log_;
};

// A window as a loaded setup of either model leaves it: the model type as
// the file gave it, then the cells decoded as they stand.
inline void Decode(MainWindow& window, const CellTexts& cells, bool sixPair) {
  SetAllCells(window.Image(), cells);
  window.Controls().Get<TextField>("RC_MODETYPES").SetText(sixPair ? " K9R-16A/B" : " K9R");
  window.Transfer().DecodeCells();
}

// A default image of the repair with a transmitter auto-off time the list
// names: the repair's own count (4 s) is none of its items, and reading it
// shows it as unknown until the user picks one.
inline CellTexts DefaultImageCells(bool sixPair) {
  const std::string image = DefaultRepairImage(sixPair ? "F4" : "C5");
  CellTexts cells;
  for (int cell = 0; cell < 128; ++cell) cells[static_cast<std::size_t>(cell)] = "FF";
  for (std::size_t i = 0; i < 128; ++i) cells[128 + i] = image.substr(2 * i, 2);
  const char* threeMinutes[] = {"16", "00", "00", "F9"};
  for (std::size_t i = 0; i < 4; ++i) cells[ImageCellIndex(bytemap::kTxAutoOffCount) + i] = threeMinutes[i];
  return cells;
}

// Runs trials 1..trials, or only the one whose seed is in the environment
// variable seedVariable, so that a failure is replayed by its seed. A trial
// answers what went wrong, empty when nothing did; three failures are enough.
// K9R_PROPERTY_TRIALS caps the number of trials, for builds that run every
// trial many times slower (the sanitized one).
inline void RunSeededTrials(const char* seedVariable, std::uint32_t trials,
                            const std::function<std::string(std::uint32_t)>& trial) {
  if (const char* seed = std::getenv(seedVariable)) {
    EXPECT_EQ(trial(static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10))), "");
    return;
  }
  if (const char* cap = std::getenv("K9R_PROPERTY_TRIALS")) {
    trials = std::min(trials, static_cast<std::uint32_t>(std::strtoul(cap, nullptr, 10)));
  }
  int failures = 0;
  for (std::uint32_t seed = 1; seed <= trials && failures < 3; ++seed) {
    const std::string failure = trial(seed);
    if (!failure.empty()) {
      ++failures;
      ADD_FAILURE() << failure;
    }
  }
}

}  // namespace k9r
