// k9r read, k9r write and the script actions demo, decode and port, run as
// a user runs them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "../support/RunK9r.h"
#include "SetupDumps.h"

namespace {

using k9r::testing::RunK9r;
using k9r::testing::RunResult;
namespace fs = std::filesystem;

// The demo unit keeps its memory in the user's data folder: a folder of
// this test's own.
class UnitCommandTest : public ::testing::Test {
 protected:
  // The process id in the folder name keeps concurrent runs from sharing one demo unit. The folder
  // is only removed here, not created.
  void SetUp() override {
    dataHome_ = fs::path(::testing::TempDir()) / ("k9r-unit-command-" + std::to_string(::getpid()));
    // Removing the folder gives every test a fresh demo unit, since the unit's memory lives under
    // XDG_DATA_HOME.
    fs::remove_all(dataHome_);
    ::setenv("XDG_DATA_HOME", dataHome_.c_str(), 1);
  }
  // Removing the folder again leaves no unit memory behind for a later test.
  void TearDown() override { fs::remove_all(dataHome_); }

  std::string ImageFile(const std::string& text) {
    // The counter gives each image of a test its own file: image1.txt, image2.txt and so on.
    const fs::path path = dataHome_ / ("image" + std::to_string(++imageFiles_) + ".txt");
    // SetUp does not create the folder, so it is created here on first use.
    fs::create_directories(dataHome_);
    std::ofstream(path) << text;
    return path.string();
  }
  static std::string ImageLines(const std::string& readOutput) {
    std::string lines;
    // Each line that starts with "10" after a line end is taken with its own newline. The
    // substring length, next newline minus at, covers the line from at+1 up to and including that
    // newline.
    for (std::size_t at = readOutput.find("\n10"); at != std::string::npos; at = readOutput.find("\n10", at + 1)) {
      lines += readOutput.substr(at + 1, readOutput.find('\n', at + 1) - at);
    }
    return lines;
  }

  fs::path dataHome_;
  int imageFiles_ = 0;
};

TEST_F(UnitCommandTest, ReadDemoJsonPrintsTheDecodedUnit) {
  const RunResult run = RunK9r("read --demo --json", "");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto dump = nlohmann::json::parse(run.out);
  EXPECT_EQ(dump["controls"]["RC_ID_CODE"]["text"], "24000000");
  EXPECT_EQ(dump["controls"]["SERIAL_NUMBER_TXT"]["text"], "24000123");
  EXPECT_EQ(dump["controls"]["RC_MODETYPES"]["text"], " K9R");
  EXPECT_EQ(dump["controls"]["COM_PORT_SETUP"]["text"], "DEMO UNIT");
  EXPECT_EQ(dump["cells"]["1080"], "33");
  EXPECT_EQ(dump["ended"], false);
}

// k9r read prints the bytes as the unit holds them, and lists apart each
// cell the window's decoding writes otherwise; the json keeps the window's
// cells under "cells" and adds the unit's bytes.
TEST_F(UnitCommandTest, ReadPrintsTheUnitsBytesAndWhatTheDecodingChanges) {
  const RunResult json = RunK9r("read --demo --json", "");
  ASSERT_EQ(json.status, 0) << json.err;
  const auto dump = nlohmann::json::parse(json.out);
  ASSERT_TRUE(dump.contains("unitBytes")) << json.out.substr(0, 200);
  std::string unitBytes;
  int differing = 0;
  for (int address = 0x1080; address <= 0x10FF; ++address) {
    char name[5];
    std::snprintf(name, sizeof name, "%04X", address);
    const std::string unit = dump["unitBytes"][name];
    // This rebuilds the read's text layout from the JSON. Address 1080 starts a line with "1080:"
    // before " 33", and every address ending in F closes the line with a newline.
    unitBytes += (address % 16 == 0 ? std::string(name) + ":" : std::string()) + " " + unit +
                 (address % 16 == 15 ? "\n" : "");
    // The comparison is a bool, so each cell whose unit byte differs from the window's cell adds
    // one.
    differing += unit != dump["cells"][name];
  }
  ASSERT_GT(differing, 0) << "the demo unit holds bytes the window writes otherwise";
  // decodingChanges must hold exactly one entry per differing cell.
  ASSERT_EQ(dump["decodingChanges"].size(), static_cast<std::size_t>(differing));

  const RunResult text = RunK9r("read --demo", "");
  ASSERT_EQ(text.status, 0) << text.err;
  // The text output's image lines must equal the unit's bytes, not the window's cells.
  EXPECT_EQ(ImageLines(text.out), unitBytes);
  EXPECT_NE(text.out.find("the window's decoding changes " + std::to_string(differing) + " bytes"), std::string::npos)
      << text.out;
  for (const auto& change : dump["decodingChanges"]) {
    const std::string address = change["address"];
    EXPECT_EQ(change["unit"], dump["unitBytes"][address]);
    EXPECT_EQ(change["window"], dump["cells"][address]);
    const std::string line = "  " + address + ": " + change["unit"].get<std::string>() + " -> " +
                             change["window"].get<std::string>() + "\n";
    EXPECT_NE(text.out.find(line), std::string::npos) << line << text.out;
  }
}

TEST_F(UnitCommandTest, AWriteIsReadBackInALaterRun) {
  const RunResult first = RunK9r("read --demo", "");
  ASSERT_EQ(first.status, 0) << first.err;
  std::string image = ImageLines(first.out);
  ASSERT_EQ(image.substr(0, 5), "1080:") << first.out;
  const std::size_t row = image.find("10D0:");
  // The 6 skips "10D0: ", so the first byte of 10D0 becomes A5.
  image.replace(row + 6, 2, "A5");
  const RunResult write = RunK9r("write --demo --yes --image " + ImageFile(image), "");
  EXPECT_EQ(write.status, 0) << write.out << write.err;
  const RunResult again = RunK9r("read --demo", "");
  EXPECT_NE(again.out.find("10D0: A5 00"), std::string::npos) << again.out;
}

TEST_F(UnitCommandTest, AWriteNotConfirmedOnTheTerminalWritesNothing) {
  const std::string held = ImageLines(RunK9r("read --demo", "").out);
  std::string image = held;
  // "1090: " is 6 characters and each byte takes 3, so offset 21 is the sixth byte, the one at
  // 1095.
  image.replace(image.find("1090: ") + 21, 2, "14");  // 20 EMS times: a setup the unit can take
  // Without --yes the write asks on the terminal, and the "n" on standard input declines. The
  // image's leading "# changed" line is accepted as a comment.
  const RunResult write = RunK9r("write --demo --image " + ImageFile("# changed\n" + image), "n\n");
  EXPECT_EQ(write.status, 1);
  EXPECT_NE(write.err.find("Write this image into the unit? [y/N] "), std::string::npos) << write.err;
  EXPECT_EQ(write.err.find('`'), std::string::npos) << write.err;
  EXPECT_NE(write.err.find("nothing was written: the write was not confirmed"), std::string::npos) << write.err;
  // The refusal must come only from the missing confirmation, not from an ID check, since the ID
  // bytes are untouched.
  EXPECT_EQ(write.err.find("not for this unit"), std::string::npos) << write.err;
  // The unit still holds the bytes read before the attempt.
  EXPECT_EQ(ImageLines(RunK9r("read --demo", "").out), held);
}

TEST_F(UnitCommandTest, AnImageWithAnotherIdCodeIsWrittenOnlyWithOtherUnit) {
  const std::string image = ImageLines(RunK9r("read --demo", "").out);
  ASSERT_EQ(image.substr(0, 12), "1080: 33 55 ") << image;
  // ID code 24000999 instead of the demo unit's 24000000.
  const std::string other = ImageFile(image.substr(0, 21) + "99 99 99" + image.substr(29));
  const RunResult refused = RunK9r("write --demo --yes --image " + other, "");
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.out.find("Writing it gives unit 24000123 the ID code 24000999"), std::string::npos) << refused.out;
  EXPECT_NE(refused.err.find("nothing was written"), std::string::npos) << refused.err;
  // The refused write left the unit's first image line as it was.
  EXPECT_NE(RunK9r("read --demo", "").out.find(image.substr(0, image.find('\n'))), std::string::npos);

  // --other-unit lets the write through despite the different ID code.
  const RunResult written = RunK9r("write --demo --yes --other-unit --image " + other, "");
  EXPECT_EQ(written.status, 0) << written.out << written.err;
  EXPECT_NE(RunK9r("read --demo", "").out.find("1080: 33 55 00 00 00 99 99 99"), std::string::npos);
}

TEST_F(UnitCommandTest, BadArgumentsAndImagesStopWithStatusTwo) {
  // Each case pairs arguments with a substring of the error, and every one must end with status 2.
  const std::pair<std::string, const char*> cases[] = {
      {"read", "give either --port PORT or --demo"},
      {"read --demo --port COM1", "give either --port PORT or --demo"},
      {"write --demo", "--image FILE is needed"},
      {"write --demo --image " + ImageFile("1080: 33 55"), "the image holds 4 hex digits"},
      {"write --demo --image " + ImageFile("1090: 33 55"), "line 1: the address \"1090\" should be 1080"},
      {"write --demo --image " + ImageFile("33 5G"), "line 1: 'G' is not a hex digit"},
      {"decode", "name the setup file"},
      {"decode a.K9S b.K9S", "unknown or incomplete option b.K9S"},
      {"read --demo --codepage NO-SUCH-CODEPAGE", "unknown code page NO-SUCH-CODEPAGE"},
  };
  for (const auto& [arguments, error] : cases) {
    const RunResult run = RunK9r(arguments, "");
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_NE(run.err.find(error), std::string::npos) << arguments << ": " << run.err;
  }
}

// A unit's read kept with --save and decoded in a later run shows the same
// window: every control and cells 1080-10FF. Only what does not come from the
// setup differs: the port of the read, the lower cells (not part of a setup
// file), the messages, and the function byte the last decoding started from.
TEST_F(UnitCommandTest, ASavedReadDecodesToTheSameWindow) {
  // The setup file lies in the test's data folder, which TearDown removes.
  const std::string setup = (dataHome_ / "unit.K9S").string();
  const RunResult read = RunK9r("read --demo --json --save " + setup, "");
  ASSERT_EQ(read.status, 0) << read.err;
  const RunResult decode = RunK9r("decode --json " + setup, "");
  ASSERT_EQ(decode.status, 0) << decode.err;
  auto fromRead = nlohmann::json::parse(read.out);
  auto fromFile = nlohmann::json::parse(decode.out);
  EXPECT_EQ(fromRead["messages"].back()["text"], "The setup was saved.");
  EXPECT_EQ(fromFile["messages"].size(), 1u);
  EXPECT_EQ(fromFile["messages"][0]["text"], "The setup was loaded successfully.");
  k9r::testing::ExpectSameSetupShown(fromFile, fromRead);
}

TEST_F(UnitCommandTest, AReadThatFailsSavesNothingAndADecodeOfNoFileSaysSo) {
  const std::string setup = (dataHome_ / "unit.K9S").string();
  // The port does not exist, so the read fails with status 1 and must not create the setup file.
  const RunResult read = RunK9r("read --port /dev/k9r-no-such-port --save " + setup, "");
  EXPECT_EQ(read.status, 1);
  EXPECT_NE(read.err.find("nothing was read, " + setup + " is not written"), std::string::npos) << read.err;
  EXPECT_FALSE(fs::exists(setup));
  const RunResult decode = RunK9r("decode " + setup, "");
  EXPECT_EQ(decode.status, 1);
  EXPECT_EQ(decode.out, "");
  // The whole standard error output is matched, so nothing else may be printed there.
  EXPECT_EQ(decode.err, "k9r decode: " + setup + ": No such file or directory\n");
}

TEST(UnitScriptTest, DemoReadChangeWriteAndDecode) {
  // The queued "answer yes" confirms the write, and "answer discard" lets the second read replace
  // the cells changed by setcells. After that, 10D0 can show A5 only if the write reached the demo
  // unit.
  const RunResult run = RunK9r("script -", R"(startup
demo six-pair
click READ_SETUP_DATA
cell 10D0 "A5"
answer yes
click WRITE_SETUP_DATA
setcells 10D0 00
answer discard
click READ_SETUP_DATA
cell 1080 "00"
decode
dump
)");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto dump = nlohmann::json::parse(run.out);
  EXPECT_EQ(dump["cells"]["10D0"], "A5") << "written, then read back";
  EXPECT_EQ(dump["controls"]["RC_MODETYPES"]["text"], " K9R-16A/B");
  EXPECT_EQ(dump["controls"]["RC_ID_CODE"]["text"], "04000000") << "decode takes the cells as they stand";
  EXPECT_EQ(dump["controls"]["Picture2"]["visible"], true);
}

TEST(UnitScriptTest, AnErasedDemoUnitIsRepaired) {
  // The erased demo unit is read, and the read restores its default settings.
  const RunResult run = RunK9r("script -", "startup\ndemo erased\nclick READ_SETUP_DATA\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto dump = nlohmann::json::parse(run.out);
  // The restore warning appears in the dump's messages on standard output.
  EXPECT_NE(run.out.find("Warning! Default System Setting Restored!"), std::string::npos);
  EXPECT_EQ(dump["cells"]["1080"], "33");
}

TEST(UnitScriptTest, APortThatIsNotThereGivesTheConnectionMessageAndWhy) {
  // A port that does not exist is not a script error: the run ends with status 0, and the failure
  // shows as one connection message.
  const RunResult run = RunK9r("script -", "startup\nport /dev/k9r-no-such-port\nclick READ_SETUP_DATA\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto dump = nlohmann::json::parse(run.out);
  EXPECT_EQ(dump["controls"]["COM_PORT_SETUP"]["text"], "/dev/k9r-no-such-port");
  ASSERT_EQ(dump["messages"].size(), 1u) << run.out;
  EXPECT_EQ(dump["messages"][0]["text"],
            "No connection to the unit. Please check the cable and the port.\n\nThere is no serial port "
            "/dev/k9r-no-such-port. Is the adapter plugged in, and is this its name?");
  EXPECT_EQ(dump["ended"], false);
}

}  // namespace
