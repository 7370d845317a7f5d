// k9r diff: the settings that differ between two setups or units.
#include "SettingsCommandFixture.h"

namespace k9r::testing {
namespace {

// The fixture holds a setup saved from the untouched demo unit in before_. It then changes the
// demo unit's bytes from 10A6 onward, so --demo becomes the "after" side.
class DiffCommandTest : public SettingsCommandTest {
 protected:
  // A setup of the fresh demo unit, and the demo unit with R1/R2 in
  // Mode 4 with the emergency-stop bypass.
  void SetUp() override {
    SettingsCommandTest::SetUp();
    // Saving must come before WriteDemo. Otherwise before_ would already hold the Mode 4 change
    // and every diff would come out empty.
    before_ = SaveDemo("before");
    WriteDemo(DemoImageWith(0x10A6, "86 00"));
  }

  std::string before_;
};

// Each line reads "group, caption: old → new (addresses)". A setting stored in two bytes lists
// both addresses.
constexpr const char* kModeChange = "R1 / R2, Pair / Mode: Mode 1 → Mode 4 (10A6, 10A7)\n";

// A saved file and the live demo unit must give the same single line, and exit 1 means differences
// were found. With the Chinese language file, the captions and values are translated, but the
// addresses and the arrow stay the same.
TEST_F(DiffCommandTest, NamesEachSettingThatDiffersWithBothValuesAndItsAddresses) {
  const std::string after = SaveDemo("after");
  for (const std::string& b : {after, std::string("--demo")}) {
    const RunResult run = RunK9r("diff " + before_ + " " + b, "");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.out, kModeChange);
  }
  const RunResult chinese = RunK9r("diff " + before_ + " --demo --lang " K9R_SOURCE_DIR "/data/CHT.ini", "");
  EXPECT_EQ(chinese.out, "R1 / R2, 按鍵組 / 模式: 模式 1 → 模式 4 (10A6, 10A7)\n");
}

// Clearing bit 3 of 1093 hides the off-time setting in the new setup. Its new value is printed as
// "-" rather than as a number.
TEST_F(DiffCommandTest, ASettingTheWindowHidesOnOneSideIsADash) {
  // 1093 bit 3 off: the transmitter LED, and so its off-time, are off.
  WriteDemo(DemoImageWith(0x1093, "0E"));
  const RunResult run = RunK9r("diff " + before_ + " --demo", "");
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.out,
            "TRANSMITTER FUNCTION, Transmitter LED: On → Off (1093)\n"
            "TRANSMITTER FUNCTION, LED Off-Time: 1.0 sec → - (109E, 109F)\n");
}

// A changed byte that belongs to no setting is shown as raw hex on both sides, here 12 → 77.
TEST_F(DiffCommandTest, AByteThatNamesNoSettingIsListedWithBothValues) {
  WriteDemo(DemoImageWith(0x10C5, "77"));
  const RunResult run = RunK9r("diff " + before_ + " --demo", "");
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.out, "Byte 10C5, which names no setting: 12 → 77\n");
}

// Comparing a file with itself finds nothing, so it exits 0 with empty output. Together with 1 for
// differences and 2 for errors, that gives three distinct outcomes.
TEST_F(DiffCommandTest, EqualSettingsPrintNothingAndExitZero) {
  const RunResult run = RunK9r("diff " + before_ + " " + before_, "");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
}

// Each error exits 2. A missing file is named by its full path, followed by the system's reason.
TEST_F(DiffCommandTest, AnErrorExitsTwoAndSaysWhy) {
  const std::string missing = (folder_ / "missing.K9S").string();
  const std::pair<std::string, std::string> cases[] = {
      {"diff " + before_, "name two setups or units to compare"},
      {"diff " + before_ + " --demo --colour", "unknown or incomplete option --colour"},
      {"diff " + before_ + " " + missing, "k9r diff: " + missing + ": No such file or directory\n"},
  };
  for (const auto& [arguments, message] : cases) {
    const RunResult run = RunK9r(arguments, "");
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_NE(run.err.find(message), std::string::npos) << arguments << "\n" << run.err;
  }
}

}  // namespace
}  // namespace k9r::testing
