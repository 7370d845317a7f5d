// Every choice the window offers reaches the unit and the file: after a
// write and a read of the demo unit, and after a save and a load, the
// window shows what the user chose. A choice the unit does not store is
// not offered (its list is read-only). Each list a user can reach is tried
// with each of its items, and each pair with each mode the panel offers,
// on both models.
#include <gtest/gtest.h>

#include <map>

#include "TempFolder.h"
#include "UnitFixture.h"
#include "editor/EditHistory.h"
#include "editor/SetupFileCommands.h"
#include "tests/editor/RandomUser.h"

namespace k9r {
namespace {

// What the window shows of every list a user can choose in.
using ListsShown = std::map<std::string, std::string>;

class ChoiceRoundTripTest : public UnitTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    window.StartUp();
    ConnectUnit(UnitWith({}, GetParam()));
    Read();
  }

  // The lists the user sees: a hidden list (the six-pair unit's F1 delay,
  // which shares R5/R6's byte) is not part of what the user chose.
  ListsShown Shown() const {
    ListsShown shown;
    for (const UserList& entry : UserLists()) {
      const Choice& list = window.Controls().Get<Choice>(entry.list);
      if (list.Visible() && FramesShow(window, entry)) shown[entry.list] = list.Text();
    }
    for (int pair = 0; pair < bytemap::kPairCount; ++pair) {
      const std::string name = Indexed("MODELTYPE_NO", pair);
      shown[name] = window.Controls().Get<Choice>(name).Text();
    }
    return shown;
  }

  // What differs between two views of the lists. With the receiver's time
  // at Not-Execute its switch says nothing: "On" and "Off" both mean that
  // the receiver never switches itself off, and a read shows "Off".
  static std::string Differences(const ListsShown& chosen, const ListsShown& now) {
    std::string differences;
    const auto rxTime = chosen.find("AUTO_OFF_RX_TIMES");
    const bool rxNeverOff = rxTime != chosen.end() && rxTime->second == "Not-Execute";
    for (const auto& [list, text] : chosen) {
      if (rxNeverOff && list == "AUTO_OFF_RX_SW") continue;
      const auto shown = now.find(list);
      const std::string back = shown == now.end() ? "hidden" : "\"" + shown->second + "\"";
      if (back != "\"" + text + "\"") differences += "\n  " + list + " \"" + text + "\" came back as " + back;
    }
    return differences;
  }

  // The lists as chosen survive a write and a read, and a save and a load.
  std::string RoundTrips(const std::string& choice) {
    const ListsShown chosen = Shown();
    // A choice that changes no byte leaves nothing to write, and no question.
    if (UnitSettings() != UpperHalf()) {
      ui.QueueAnswer({Kind::Yes, ""});
      window.Transfer().WriteSetupData();
    }
    Read();
    std::string failure = Differences(chosen, Shown());
    if (!failure.empty()) failure = "\n" + choice + " after a write and a read:" + failure;
    if (!SaveSetupFiles(window, file_) || !LoadSetupFiles(window, file_)) return failure + "\n" + choice + ": no save or load";
    if (const std::string loaded = Differences(chosen, Shown()); !loaded.empty()) {
      failure += "\n" + choice + " after a save and a load:" + loaded;
    }
    return failure;
  }

  testing::TempFolder folder_;
  const std::filesystem::path file_ = folder_ / "chosen.K9S";
};

TEST_P(ChoiceRoundTripTest, EveryItemOfEveryListReachesTheUnitAndTheFile) {
  std::string failures;
  for (const UserList& entry : UserLists()) {
    Choice& list = window.Controls().Get<Choice>(entry.list);
    for (int item = 0; item < list.ListCount(); ++item) {
      if (!Reachable(window, entry)) break;
      window.History().RunUserAction([&] { list.Select(item); });
      failures += RoundTrips(entry.list + " item " + std::to_string(item));
    }
  }
  EXPECT_EQ(failures, "");
}

TEST_P(ChoiceRoundTripTest, EveryModeOfEveryPairReachesTheUnitAndTheFile) {
  std::string failures;
  const int pairs = GetParam() ? bytemap::kPairCount : bytemap::kPairCount - 1;
  for (int pair = 0; pair < pairs; ++pair) {
    for (int mode = paircodes::kFirstMode; mode <= paircodes::kLastMode; ++mode) {
      window.Pairs().FUNC_MODE_SELECT(pair).Click();
      if (!window.Panel().ModeOffered(mode)) {
        window.Panel().EXIT_SELECT_MODE().Click();
        continue;
      }
      window.History().RunUserAction([&] { window.Panel().ModeButton(mode).Click(); });
      failures += RoundTrips("pair " + std::to_string(pair) + " mode " + std::to_string(mode));
    }
  }
  EXPECT_EQ(failures, "");
}

INSTANTIATE_TEST_SUITE_P(BothModels, ChoiceRoundTripTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& model) { return model.param ? "SixPair" : "Standard"; });

}  // namespace
}  // namespace k9r
