// Edit > Undo and Redo through the script runner, as a script user sees them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "../TempFolder.h"
#include "editor/UnsavedWork.h"
#include "script/ScriptRunner.h"

namespace k9r {
namespace {

using Json = nlohmann::json;

// A window after start-up, with the demo unit on its link.
class UndoScriptTest : public ::testing::Test {
 protected:
  UndoScriptTest() { Run("startup\ndemo\n"); }

  // Runs script lines; fails the test on a line the runner refuses.
  void Run(const std::string& lines) {
    std::istringstream script(lines);
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(runner_.Run(script, out, err), 0) << lines << err.str();
  }

  // The error of a line the runner refuses; empty when it ran.
  std::string Refusal(const std::string& line) {
    std::istringstream script(line);
    std::ostringstream out;
    std::ostringstream err;
    return runner_.Run(script, out, err) == 0 ? "" : err.str();
  }

  Json Dump() {
    std::istringstream script("dump\n");
    std::ostringstream out;
    std::ostringstream err;
    runner_.Run(script, out, err);
    return Json::parse(out.str());
  }

  bool MenuEnabled(const char* name) { return Dump()["controls"][name]["enabled"]; }

  ScriptRunner runner_;
};

// What the window shows of the setup: every control and cell and the
// editor's state. The title's clock and unsaved mark, the status bar, the
// port list and the progress bar tell what the program did, Undo and Redo
// themselves, and the messages are a log.
Json SetupShown(Json dump) {
  Json& controls = dump["controls"];
  for (const char* program : {"K9R_SETUP_PROGRAM", "COM_PORT_SETUP", "STATUS_PORT", "STATUS_LINK", "STATUS_ACTION",
                              "STATUS_FILE", "ProgressBar1", "mnuundo", "mnuredo"}) {
    controls.erase(program);
  }
  dump.erase("messages");
  return dump;
}

// Names only what differs, not two dumps of a thousand controls.
void ExpectSameSetupShown(const Json& shown, const Json& expected, const char* after) {
  EXPECT_TRUE(shown == expected) << "after " << after << ":\n" << Json::diff(expected, shown).dump(1);
}

struct ChangeCase {
  const char* name;
  std::string before;  // what sets the scene, itself undoable
  std::string change;  // the action to take back
};

std::string SetupFile(const char* name) { return testing::Fixture(std::string("setup/") + name).string(); }

// A case's lines name the setup files the demo unit's settings were saved
// as by "UNIT.K9S".
class UndoEachChange : public UndoScriptTest, public ::testing::WithParamInterface<ChangeCase> {
 protected:
  UndoEachChange() { Run("click READ_SETUP_DATA\nsave \"" + unitFile_ + "\"\nclick toolbar:New\n"); }

  std::string WithUnitFile(std::string lines) const {
    for (std::size_t at; (at = lines.find("UNIT.K9S")) != std::string::npos;) lines.replace(at, 8, unitFile_);
    return lines;
  }

  testing::TempFolder folder_;
  const std::string unitFile_ = (folder_ / "unit.K9S").string();
};

TEST_P(UndoEachChange, UndoShowsTheWindowBeforeAndRedoAfter) {
  Run(WithUnitFile(GetParam().before));
  const Json before = SetupShown(Dump());
  Run(WithUnitFile(GetParam().change));
  const Json after = SetupShown(Dump());
  ASSERT_NE(after, before) << "the change changes the setup";

  Run("undo\n");
  ExpectSameSetupShown(SetupShown(Dump()), before, "undo");
  Run("redo\n");
  ExpectSameSetupShown(SetupShown(Dump()), after, "redo");
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UndoEachChange,
    ::testing::Values(ChangeCase{"ModePanelPreset", "", "mode 3 20\n"},
                      ChangeCase{"ModeListChoice", "", "mode 1 2\n"},
                      ChangeCase{"TimeListChoice", "", "select TIME_ACCDELAY_DN_F1 \"2.0\"\n"},
                      ChangeCase{"CellEdit", "", "cell 1095 \"64\"\n"},
                      ChangeCase{"TextFieldEdit", "", "type DISTRIBUTOR_COMPANY_NAME \"Crane Works\"\n"},
                      ChangeCase{"SetupFileLoad", "mode 0 3\n", "answer discard\nload \"UNIT.K9S\"\n"},
                      ChangeCase{"DemoUnitRead", "", "click READ_SETUP_DATA\n"},
                      ChangeCase{"ErasedUnitRepair", "demo erased\n", "click READ_SETUP_DATA\n"},
                      ChangeCase{"DemoUnitReadOverChanges", "load \"UNIT.K9S\"\nmode 3 20\n",
                                 "answer discard\nclick READ_SETUP_DATA\n"},
                      ChangeCase{"FileNew", "load \"UNIT.K9S\"\ncell 1095 \"64\"\n",
                                 "answer discard\nclick toolbar:New\n"}),
    [](const ::testing::TestParamInfo<ChangeCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(UndoScriptTest, NothingToUndoGreysTheMenuAndStopsTheScript) {
  EXPECT_FALSE(MenuEnabled("mnuundo"));
  EXPECT_FALSE(MenuEnabled("mnuredo"));
  EXPECT_NE(Refusal("undo\n").find("script line 1: mnuundo is disabled: nothing to undo"), std::string::npos);
  EXPECT_NE(Refusal("redo\n").find("nothing to redo"), std::string::npos);

  const Json startUp = Dump()["cells"]["1095"];
  Run("cell 1095 \"64\"\n");
  EXPECT_TRUE(MenuEnabled("mnuundo"));
  Run("click mnuundo\n");
  EXPECT_FALSE(MenuEnabled("mnuundo"));
  EXPECT_TRUE(MenuEnabled("mnuredo"));
  EXPECT_EQ(Dump()["cells"]["1095"], startUp);
}

TEST_F(UndoScriptTest, ActionsThatChangeNoSettingAreNoSteps) {
  // The load of a file without an ID code is refused and taken back.
  Run("click FUNC_MODE_SELECT(3)\nclick EXIT_SELECT_MODE\nselect SSTab1 1\ntick\nload \"" + SetupFile("crane7.K9S") +
      "\"\n");
  EXPECT_FALSE(MenuEnabled("mnuundo"));
}

TEST_F(UndoScriptTest, NestedHandlersMakeOneStep) {
  // The preset selects lists whose handlers select others and write cells.
  Run("mode 3 20\nundo\n");
  EXPECT_FALSE(MenuEnabled("mnuundo"));
}

TEST_F(UndoScriptTest, NewChangeClearsRedo) {
  const Json startUp = Dump()["cells"]["1095"];
  Run("cell 1095 \"64\"\nundo\ncell 1096 \"01\"\n");
  EXPECT_FALSE(MenuEnabled("mnuredo"));
  EXPECT_NE(Refusal("redo\n"), "");
  Run("undo\n");
  EXPECT_EQ(Dump()["cells"]["1095"], startUp) << "the step undone before is gone";
}

TEST_F(UndoScriptTest, StepsAreKeptUpToTheLimit) {
  std::string changes;
  for (int step = 0; step <= 100; ++step) changes += step % 2 ? "cell 1095 \"01\"\n" : "cell 1095 \"02\"\n";
  Run(changes);
  std::string undos;
  for (int step = 0; step < 100; ++step) undos += "undo\n";
  Run(undos);
  EXPECT_FALSE(MenuEnabled("mnuundo")) << "the first of 101 steps is forgotten";
  EXPECT_EQ(Dump()["cells"]["1095"], "02");
}

TEST_F(UndoScriptTest, UnsavedMarkFollowsTheSetupShown) {
  Run("click READ_SETUP_DATA\ncell 1095 \"64\"\n");
  EXPECT_TRUE(runner_.Window().Unsaved().Changed());
  Run("undo\n");
  EXPECT_FALSE(runner_.Window().Unsaved().Changed()) << "the unit's setup is shown again";
  Run("redo\n");
  EXPECT_TRUE(runner_.Window().Unsaved().Changed());
}

}  // namespace
}  // namespace k9r
