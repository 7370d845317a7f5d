// Runs the k9r binary as a user would, with a script on standard input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "../support/RunK9r.h"
#include "SetupDumps.h"

namespace {

using k9r::testing::RunK9r;
using k9r::testing::RunResult;

TEST(ScriptCommandTest, TypesClicksAnswersAndDumps) {
  // The script is fed on standard input through the "-" argument. Each "answer" line is queued
  // before the click whose dialog takes it, so the click on box 146 finds nothing queued, while
  // the queued "answer cancel" is left for the exit prompt.
  const RunResult run = RunK9r("script -", R"(# a technician fixes two bytes by hand
startup
cell 1090 "8"
setcells 10A0 4C08
answer "b7"
click SETUP_DATA_TXTBOX(145)
click SETUP_DATA_TXTBOX(146)   # nothing queued: cancelled
answer cancel
click toolbar:Exit
dump
)");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto dump = nlohmann::json::parse(run.out);
  // A single typed digit stays "8" in its cell, while the answer "b7" reaches cell 1091 as "B7".
  EXPECT_EQ(dump["cells"]["1090"], "8");
  // setcells splits its hex digits into consecutive bytes from the address: "4C08" at 10A0 gives
  // 4C at 10A0 and 08 at 10A1.
  EXPECT_EQ(dump["cells"]["10A0"], "4C");
  EXPECT_EQ(dump["cells"]["10A1"], "08");
  EXPECT_EQ(dump["cells"]["1091"], "B7");
  EXPECT_EQ(dump["cells"]["1094"], "") << "no default fills it";
  // A box index maps to the address 1000 plus its hex value: 145 is 0x91, so label 145 is
  // captioned 1091, and box 146 stands for 1092.
  EXPECT_EQ(dump["controls"]["SETUP_DATA_LABEL(145)"]["caption"], "1091");
  EXPECT_EQ(dump["controls"]["SSTab1"]["kind"], "tab");
  EXPECT_EQ(dump["controls"]["mnuexit"]["caption"], "Exit");
  EXPECT_EQ(dump["controls"]["ProgressBar1"], (nlohmann::json{{"kind", "progress"}, {"value", 0}}));
  EXPECT_EQ(dump["state"]["USER_MODE"], 1);

  const auto& messages = dump["messages"];
  // There are three dialogs in order: the input answered "b7", the input for box 146 that got no
  // queued answer, and the save question the exit raises.
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0]["kind"], "input");
  EXPECT_EQ(messages[0]["answer"], "b7");
  // The second input took "cancel" as its default and is marked unanswered, because nothing was
  // queued for it.
  EXPECT_EQ(messages[1]["answer"], "cancel");
  EXPECT_EQ(messages[1]["unanswered"], true);
  // The cells were changed, so the exit asks whether to save them first.
  EXPECT_EQ(messages[2]["text"], "The setup has changed since it was last read, loaded or saved.\n\nSave the changes first?");
  EXPECT_EQ(messages[2]["icon"], "warning");
  EXPECT_EQ(messages[2]["buttons"], "savediscardcancel");
  EXPECT_EQ(messages[2]["answer"], "cancel");
  EXPECT_FALSE(messages[2].contains("unanswered"));
  EXPECT_EQ(dump["ended"], false);
}

TEST(ScriptCommandTest, BadLinesStopWithStatusTwoNamingTheLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"startup\nclick NO_SUCH_CONTROL\n", "script line 2: no control named NO_SUCH_CONTROL"},
      {"select SSTab1\n", "script line 1: usage: select NAME INDEX"},
      {"cell 10G0 \"12\"\n", "script line 1: \"10G0\" is not a cell address"},
      {"startup\n\n# fine\nfrobnicate\n", "script line 4: unknown action \"frobnicate\""},
      {"answer \"open\n", "script line 1: a quoted text is not closed"},
      {"startup\nselect SSTab1 4\n", "script line 2: tab 4 is closed"},
  };
  for (const auto& [script, error] : cases) {
    const RunResult run = RunK9r("script", script);
    // Each bad script ends with status 2.
    EXPECT_EQ(run.status, 2) << script;
    // Only a substring is matched, so text around the message may vary.
    EXPECT_NE(run.err.find(error), std::string::npos) << run.err;
  }
}

TEST(ScriptCommandTest, SavesAndLoadsSetupFilesWithoutDialogs) {
  // The process id in the folder name keeps concurrent test runs apart. The folder is wiped first
  // so that files from an earlier run do not count.
  const std::string folder = ::testing::TempDir() + "k9r-script-setup-" + std::to_string(::getpid());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::string script = "startup\ntype USER_COMPANY \"Kranbau Nord\"\ntype DISTRIBUTOR_CH \"1234\"\n";
  // The ID 24000000 makes the image one the load's decoding takes.
  script += "setcells 1080 3355" + std::string(252, 'F') + "\ncell 10A0 \"4C\"\n";
  script += "save \"" + folder + "/crane.K9S\"\n";
  const RunResult saved = RunK9r("script -", script + "dump\n");
  ASSERT_EQ(saved.status, 0) << saved.err;
  EXPECT_EQ(nlohmann::json::parse(saved.out)["messages"].back()["text"],
            "The setup was saved.");

  const RunResult loaded = RunK9r("script -", "startup\nload \"" + folder + "/crane.K9S\"\ndump\n");
  ASSERT_EQ(loaded.status, 0) << loaded.err;
  const auto dump = nlohmann::json::parse(loaded.out);
  EXPECT_EQ(dump["controls"]["USER_COMPANY"]["text"], "Kranbau Nord");
  // Four characters were typed, but the loaded field holds only the first three.
  EXPECT_EQ(dump["controls"]["DISTRIBUTOR_CH"]["text"], "123");
  EXPECT_EQ(dump["cells"]["10A0"], "4C");
  EXPECT_EQ(dump["cells"]["10FF"], "FF");
  EXPECT_EQ(dump["messages"].back()["text"], "The setup was loaded successfully.");

  // Loading a file that is not there ends in a message, not in a script error, so the dump is
  // still printed.
  const RunResult missing = RunK9r("script -", "load \"" + folder + "/none.K9S\"\ndump\n");
  EXPECT_EQ(nlohmann::json::parse(missing.out)["messages"].back()["text"], "Reading is failed..");
  // A save line without a quoted path is refused with its usage.
  EXPECT_NE(RunK9r("script -", "save\n").err.find("usage: save \"PATH\""), std::string::npos);
}

// A technician reads a unit, changes lists, modes and contact fields, saves,
// and loads the setup in a later run: the window shows everything as it was,
// the mode panel of a pair included.
TEST(ScriptCommandTest, AnEditedSetupSavedByTheWindowLoadsBackAsItWas) {
  const std::string folder = ::testing::TempDir() + "k9r-script-round-trip-" + std::to_string(::getpid());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string setup = folder + "/edited.K9S";
  // Both runs end by opening and closing pair 2's mode panel. The two dumps therefore compare that
  // panel as drawn from the saved setup and from the loaded one.
  const std::string openPanel = "click FUNC_MODE_SELECT(2)\nclick EXIT_SELECT_MODE\ndump\n";
  const RunResult saved = RunK9r("script -", R"(startup
demo six-pair
click READ_SETUP_DATA
select POWER_ON_MODE 2
select LED_ON_OFF_SW 1
select TRANSMIT_MODE 1
click FUNC_MODE_SELECT(0)
click MODE14_BOX
select CONTROL_FUNC_UD(0) 1
click FUNC_MODE_SELECT(2)
click MODE24_BOX
click FUNC_MODE_SELECT(5)
click MODE2_BOX
type USER_COMPANY "Kranbau Nord"
type DISTRIBUTOR_FRQ1 "433"
type DISTRIBUTOR_REMARK "first"
key DISTRIBUTOR_REMARK 13
key DISTRIBUTOR_REMARK 98
save ")" + setup + "\"\n" + openPanel);
  ASSERT_EQ(saved.status, 0) << saved.err;
  const RunResult loaded = RunK9r("script -", "startup\nload \"" + setup + "\"\n" + openPanel);
  ASSERT_EQ(loaded.status, 0) << loaded.err;

  auto before = nlohmann::json::parse(saved.out);
  auto after = nlohmann::json::parse(loaded.out);
  EXPECT_EQ(after["messages"][0]["text"], "The setup was loaded successfully.");
  // Key 13 puts a line end into the remark and key 98 a "b", as this text shows.
  EXPECT_EQ(before["controls"]["DISTRIBUTOR_REMARK"]["text"], "first\nb");
  EXPECT_EQ(after["controls"]["DISTRIBUTOR_REMARK"]["text"], "first\nb\n") << "a remark comes back with its line end";
  EXPECT_EQ(after["controls"]["POWER_ON_MODE"]["text"], "Inching / Acceleration");
  // The remark is dropped from both dumps once checked, because its extra line end would fail the
  // whole-window comparison.
  for (auto* dump : {&before, &after}) (*dump)["controls"].erase("DISTRIBUTOR_REMARK");
  k9r::testing::ExpectSameSetupShown(after, before);
}

TEST(ScriptCommandTest, SettingsFolderAndCodePageOptions) {
  const std::string folder = ::testing::TempDir() + "k9r-script-settings-" + std::to_string(::getpid());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // The settings folder holds the language file path and a port number, each ended by CR LF. The
  // run reads the language file through --settings.
  std::ofstream(folder + "/setupLANG.txt") << K9R_SOURCE_DIR "/data/CHT.ini\r\n";
  std::ofstream(folder + "/setupCOM.txt") << "4\r\n";
  const RunResult run = RunK9r("script - --settings " + folder + " --codepage BIG5", "startup\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto dump = nlohmann::json::parse(run.out);
  // The menu caption comes from the language file, read in the BIG5 code page.
  EXPECT_EQ(dump["controls"]["mnuload"]["caption"], "\u958b\u555f");
  EXPECT_EQ(dump["state"]["LANGUAGE_file_path"], K9R_SOURCE_DIR "/data/CHT.ini");

  // An unknown code page name stops the run with status 2 before any script line runs.
  const RunResult unknown = RunK9r("script - --codepage KLINGON", "startup\n");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("unknown code page KLINGON"), std::string::npos) << unknown.err;
}

TEST(ScriptCommandTest, EndedProgramTakesOnlyDump) {
  const RunResult run = RunK9r("script -", "screen 640 480\nstartup\ndump\nclick mmuVer\n");
  EXPECT_EQ(run.status, 2);
  const auto dump = nlohmann::json::parse(run.out);
  EXPECT_EQ(dump["ended"], true);
  EXPECT_NE(run.err.find("script line 4: the program has ended"), std::string::npos) << run.err;
}

}  // namespace
