// Mode presets through the k9r binary: pair buttons, mode boxes and EXIT,
// as a script user drives the mode panel.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../support/RunK9r.h"

namespace k9r {
namespace {

using testing::RunK9r;

// Pair 3 gets the Mode 20 preset with one function set to "Bypass EMS", pair 0 gets Mode 10, and
// pair 1 is opened and left with EXIT. In these checks, pair n's cells start at 10A0 + 2n.
TEST(ModePanelScriptTest, ModeBoxesApplyPresetsAndTheDumpShowsThem) {
  const auto run = RunK9r("script -",
                          "startup\n"
                          "click FUNC_MODE_SELECT(3)\n"
                          "click MODE20_BOX\n"
                          "select CONTROL_FUNC_UD(8) \"Bypass EMS\"\n"
                          "click FUNC_MODE_SELECT(0)\n"
                          "click MODE10_BOX\n"
                          "click FUNC_MODE_SELECT(1)\n"
                          "click EXIT_SELECT_MODE\n"
                          "dump\n");
  // Asserted before parsing: a failed run's output is not JSON, and parse would throw.
  ASSERT_EQ(run.status, 0) << run.err;
  const auto dump = nlohmann::json::parse(run.out);
  const auto& cells = dump["cells"];
  const auto& controls = dump["controls"];

  EXPECT_EQ(cells["10A6"], "26");
  EXPECT_EQ(cells["10A7"], "40");
  EXPECT_EQ(cells["10A8"], "92");
  EXPECT_EQ(cells["10A9"], "00");
  EXPECT_EQ(controls["MODELTYPE_NO(3)"]["text"], "Mode 20");
  // Choosing Mode 20 on pair 3 also relabels pair 4, and it writes 10A8–10A9 as well as 10A6–10A7.
  EXPECT_EQ(controls["MODELTYPE_NO(4)"]["text"], "Mode 20");
  EXPECT_EQ(controls["UP_FUNC(3)"]["text"], "Group");
  EXPECT_FALSE(controls["CONTROL_FUNC_UD(9)"]["visible"]);

  EXPECT_EQ(cells["10A0"], "8C");
  EXPECT_EQ(cells["10A1"], "01");
  EXPECT_EQ(controls["MODELTYPE_NO(0)"]["text"], "Mode 10");
  EXPECT_EQ(controls["CONTROL_FUNC_UD(1)"]["text"], "Bypass EMS");

  // After EXIT the mode panel is hidden, and both state values read 1.
  EXPECT_FALSE(controls["SELECT_MODETYPE"]["visible"]);
  EXPECT_EQ(dump["state"]["BUTTON_MODEL"], 1);
  EXPECT_EQ(dump["state"]["READ_MODE"], 1);
  EXPECT_EQ(cells["10A2"], "7F") << "EXIT applies nothing";
}

// "mode P M" must match clicking pair P's mode button and then the Mode M box. The whole cell map
// is compared, so any extra byte written by either route fails the test.
TEST(ModePanelScriptTest, AModeChosenInAPairsModeListIsAppliedAsTheModeBoxApplies) {
  const auto byList = RunK9r("script -", "startup\nmode 3 20\nmode 2 24\ndump\n");
  const auto byPanel = RunK9r("script -",
                              "startup\nclick FUNC_MODE_SELECT(3)\nclick MODE20_BOX\n"
                              "click FUNC_MODE_SELECT(2)\nclick MODE24_BOX\ndump\n");
  ASSERT_EQ(byList.status, 0) << byList.err;
  ASSERT_EQ(byPanel.status, 0) << byPanel.err;
  const auto listDump = nlohmann::json::parse(byList.out);
  EXPECT_EQ(listDump["cells"], nlohmann::json::parse(byPanel.out)["cells"]);
  EXPECT_EQ(listDump["controls"]["MODELTYPE_NO(2)"]["text"], "Mode 24");
}

TEST(ModePanelScriptTest, AModeThePanelDoesNotOfferThePairStopsTheScript) {
  for (const char* line : {"mode 1 20", "mode 0 25", "mode 6 1", "mode 0 x"}) {
    const auto run = RunK9r("script -", std::string("startup\n") + line + "\n");
    EXPECT_EQ(run.status, 2) << line;
    EXPECT_NE(run.err.find("script line 2"), std::string::npos) << line << ": " << run.err;
  }
}

}  // namespace
}  // namespace k9r
