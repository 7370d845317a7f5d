// k9r decode loads a setup file without a window; its report must say what
// the window's File > Load says and show the cells the window would hold.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "../support/RunK9r.h"

namespace {

using k9r::testing::RunK9r;
using k9r::testing::RunResult;
namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A setup file saved from the demo unit, with its settings block companion
// (_3.DU3: the character codes of the cells' text) open to change.
class DecodeCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataHome_ = fs::path(::testing::TempDir()) / ("k9r-decode-command-" + std::to_string(::getpid()));
    fs::remove_all(dataHome_);
    ::setenv("XDG_DATA_HOME", dataHome_.c_str(), 1);
    const RunResult read = RunK9r("read --demo --save " + MainFile(), "");
    ASSERT_EQ(read.status, 0) << read.err;
  }
  void TearDown() override { fs::remove_all(dataHome_); }

  std::string MainFile() const { return (dataHome_ / "unit.K9S").string(); }
  fs::path BlockFile() const { return dataHome_ / "unit_3.DU3"; }

  // Puts text into the cell of address (0x1080-0x10FF) in the companion.
  void SetBlockCell(int address, const std::string& text) {
    std::istringstream codes(ReadWhole(BlockFile()));
    std::string cellsText;
    for (int code = 0; codes >> code;) cellsText += static_cast<char>(code);
    std::istringstream cellWords(cellsText);
    std::vector<std::string> cells{std::istream_iterator<std::string>(cellWords), {}};
    ASSERT_EQ(cells.size(), 128u);
    cells[static_cast<std::size_t>(address - 0x1080)] = text;
    std::string joined;
    for (const std::string& cell : cells) joined += (joined.empty() ? "" : " ") + cell;
    std::string out;
    for (const char c : joined) out += (out.empty() ? "" : " ") + std::to_string(static_cast<unsigned char>(c));
    std::ofstream(BlockFile(), std::ios::binary) << out << "\r\n";
  }

  fs::path dataHome_;
};

// The image lines of a report ("1080: 33 55 ...") as cells by address.
std::vector<std::string> ReportCells(const std::string& report) {
  std::vector<std::string> cells;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    if (line.size() < 6 || line[4] != ':' || line.rfind("10", 0) != 0) continue;
    std::istringstream bytes(line.substr(5));
    for (std::string byte; bytes >> byte;) cells.push_back(byte);
  }
  return cells;
}

std::vector<std::string> ReportMessages(const std::string& report) {
  std::vector<std::string> messages;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("message (", 0) == 0) messages.push_back(line.substr(line.find(": ") + 2));
  }
  return messages;
}

struct DecodeCase {
  const char* name;
  int address;  // 0: the setup as saved
  const char* cellText;
  int status;
  const char* lastMessage;
};

class DecodeCaseTest : public DecodeCommandTest, public ::testing::WithParamInterface<DecodeCase> {};

// The report of k9r decode against the dump of the window that loaded the
// same file: the same messages, the same cells, the same outcome.
TEST_P(DecodeCaseTest, SaysAndShowsWhatTheWindowsLoadSaysAndShows) {
  const DecodeCase& c = GetParam();
  if (c.address != 0) SetBlockCell(c.address, c.cellText);
  const RunResult report = RunK9r("decode " + MainFile(), "");
  const RunResult dump = RunK9r("decode --json " + MainFile(), "");
  EXPECT_EQ(report.status, c.status) << report.out << report.err;
  EXPECT_EQ(dump.status, c.status) << dump.err;
  const auto window = nlohmann::json::parse(dump.out);

  // The report gives each message on one line, its line breaks as " | ".
  std::vector<std::string> windowMessages;
  for (const auto& message : window["messages"]) {
    std::string text = message["text"];
    for (auto at = text.find('\n'); at != std::string::npos; at = text.find('\n')) text.replace(at, 1, " | ");
    windowMessages.push_back(text);
  }
  EXPECT_EQ(ReportMessages(report.out), windowMessages);
  ASSERT_FALSE(windowMessages.empty());
  EXPECT_EQ(windowMessages.back(), c.lastMessage);

  const std::vector<std::string> cells = ReportCells(report.out);
  if (c.status != 0) {
    EXPECT_TRUE(cells.empty()) << "a setup not taken shows no image";
    return;
  }
  ASSERT_EQ(cells.size(), 128u);
  char address[5];
  for (int i = 0; i < 128; ++i) {
    std::snprintf(address, sizeof address, "%04X", 0x1080 + i);
    EXPECT_EQ(cells[static_cast<std::size_t>(i)], window["cells"][address]) << address;
  }
  EXPECT_NE(report.out.find("model: K9R\nID code: 24000000\n"), std::string::npos) << report.out;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DecodeCaseTest,
    ::testing::Values(DecodeCase{"AsSaved", 0, "", 0, "The setup was loaded successfully."},
                      // A pair's code in another form is taken in canonical form.
                      DecodeCase{"PairInAnotherForm", 0x10A0, "38", 0, "The setup was loaded successfully."},
                      DecodeCase{"LowerCaseCell", 0x10A1, "0a", 0, "The setup was loaded successfully."},
                      // Said, and the setup is still taken.
                      DecodeCase{"UnknownPowerOnMode", 0x1090, "0D", 0, "The setup was loaded successfully."},
                      DecodeCase{"UnknownIdCode", 0x1080, "00", 1, "The setup could not be loaded."},
                      DecodeCase{"IdCodeCellNoDigit", 0x1081, "99", 1, "The setup could not be loaded."}),
    [](const ::testing::TestParamInfo<DecodeCase>& param) { return std::string(param.param.name); });

TEST_F(DecodeCommandTest, AMissingCompanionLoadsNothing) {
  fs::remove(BlockFile());
  const RunResult report = RunK9r("decode " + MainFile(), "");
  EXPECT_EQ(report.status, 1);
  EXPECT_EQ(ReportMessages(report.out), std::vector<std::string>{"The setup files were not found. Please check the file name and folder."});
  EXPECT_TRUE(ReportCells(report.out).empty());
}

}  // namespace
