// k9r show: every setting in the window's words, or as a typed document.
#include <nlohmann/json.hpp>

#include "SettingsCommandFixture.h"

namespace k9r::testing {
namespace {

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(SettingsCommandTest, ShowPrintsTheSettingsGroupedAsTheWindowGroupsThem) {
  const RunResult run = RunK9r("show --demo", "");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Holds(run.out, "R/C INFORMATION\n  ID-Code: 24000000\n  Serial Number: 24000123\n")) << run.out;
  EXPECT_TRUE(Holds(run.out, "R3 / R4\n  Pair / Mode: Mode 1\n  1st Key: Normal\n  2nd Key: Normal\n"
                             "  Interlock / Delay: Interlock\n  Interlock Delay: 0.0 sec\n"))
      << run.out;
  EXPECT_TRUE(Holds(run.out, "START / F1 KEY\n  F1 KEY: Toggle\n  F1 KEY EMS: Bypass EMS\nRECEIVER FUNCTION\n"))
      << run.out;
  EXPECT_TRUE(Holds(run.out, "  Passive EMS: 0.9 sec\n  Rx Auto-Off: 1 hour\nTRANSMITTER FUNCTION\n")) << run.out;
  EXPECT_TRUE(Holds(run.out, "SPEC-FUNC\n  Low Battery: Continuous\n")) << run.out;
  // What the window hides as the others stand: the inching time outside the
  // inching power-on mode, the F1 delay of a toggling F1 key, R5/R6 of the
  // standard unit.
  for (const char* hidden : {"Inching Time", "F1 Delay", "R5 / R6"}) {
    EXPECT_FALSE(Holds(run.out, hidden)) << hidden;
  }
  // The demo unit's transmitter auto-off count (4 s) is no item of its list,
  // but a time the unit keeps, not bytes that name no setting.
  EXPECT_FALSE(Holds(run.out, "Bytes that name no setting")) << run.out;
}

TEST_F(SettingsCommandTest, ShowSpeaksTheLanguageOfTheLanguageFile) {
  const RunResult run = RunK9r("show --demo --lang " K9R_SOURCE_DIR "/data/CHT.ini", "");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Holds(run.out, "  ID碼: 24000000\n")) << run.out;
  EXPECT_TRUE(Holds(run.out, "  按鍵組 / 模式: 模式 1\n")) << run.out;
  EXPECT_FALSE(Holds(run.out, "Power-On Mode")) << run.out;
}

TEST_F(SettingsCommandTest, ShowNamesTheBytesThatNameNoSetting) {
  WriteDemo(DemoImageWith(0x10A0, "55 00"));
  const RunResult run = RunK9r("show --demo", "");
  ASSERT_EQ(run.status, 0) << run.err;
  // Without a mode the pair has no key functions of its own to show.
  EXPECT_TRUE(Holds(run.out, "Up / Down\n  Pair / Mode: unknown\n  Interlock Delay: 0.0 sec\n")) << run.out;
  EXPECT_TRUE(Holds(run.out, "Bytes that name no setting:\n  10A0 55: ")) << run.out;

  const auto document = nlohmann::json::parse(RunK9r("show --demo --json", "").out);
  EXPECT_TRUE(document["pairs"][0]["mode"].is_null());
  ASSERT_EQ(document["problems"].size(), 1u);
  EXPECT_EQ(document["problems"][0]["address"], "10A0");
  EXPECT_EQ(document["problems"][0]["byte"], "55");
}

TEST_F(SettingsCommandTest, ShowJsonGivesTypedValuesAndTheirAddresses) {
  const RunResult run = RunK9r("show --demo --json --lang " K9R_SOURCE_DIR "/data/CHT.ini", "");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto document = nlohmann::json::parse(run.out);
  EXPECT_EQ(document["unitInformation"]["idCode"], "24000000");
  EXPECT_EQ(document["unitInformation"]["model"], "K9R");
  ASSERT_EQ(document["pairs"].size(), 5u);
  EXPECT_EQ(document["pairs"][4]["mode"], 1);
  EXPECT_EQ(document["pairs"][4]["interlock"], "interlock");
  EXPECT_EQ(document["startF1Keys"]["f1Function"], "toggle");
  EXPECT_EQ(document["receiver"]["passiveEmsTime"], "0.9");
  EXPECT_EQ(document["receiver"]["rxAutoOffTime"], "1 hour");
  EXPECT_EQ(document["specialFunctions"]["emsTimes"], 10);
  EXPECT_EQ(document["addresses"]["pairs.4.mode"], nlohmann::json({"10A8", "10A9"}));
  EXPECT_EQ(document["transmitter"]["txAutoOffTime"], "4 sec") << "a count the rule gives is its time";
  EXPECT_TRUE(document["problems"].empty());
}

TEST_F(SettingsCommandTest, ShowSaysWhichSourceOrOptionFailed) {
  const struct {
    std::string arguments;
    int status;
    std::string message;
  } cases[] = {
      {"show", 2, "name one setup file, --port PORT or --demo"},
      {"show --demo --colour", 2, "unknown or incomplete option --colour"},
      {"show " + (folder_ / "missing.K9S").string(), 1,
       "k9r show: " + (folder_ / "missing.K9S").string() + ": No such file or directory\n"},
      {"show " + folder_.string(), 1, "k9r show: " + folder_.string() + ": Is a directory\n"},
      {"show --demo --lang " + (folder_ / "none.ini").string(), 1,
       "k9r show: " + (folder_ / "none.ini").string() + ": No such file or directory\n"},
  };
  for (const auto& c : cases) {
    const RunResult run = RunK9r(c.arguments, "");
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_TRUE(Holds(run.err, c.message)) << c.arguments << "\n" << run.err;
  }
}

}  // namespace
}  // namespace k9r::testing
