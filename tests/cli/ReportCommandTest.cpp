// k9r report: the settings report as a PDF, read back as its text.
#include <regex>
#include <sstream>

#include "../support/PdfPages.h"
#include "SettingsCommandFixture.h"

namespace k9r::testing {
namespace {

// The Chinese language file from the source tree, used to check translated output.
const std::string kChinese = K9R_SOURCE_DIR "/data/CHT.ini";

class ReportCommandTest : public SettingsCommandTest {
 protected:
  std::string Pdf() const { return (folder_ / "report.pdf").string(); }

  // The demo unit's setup with the distributor's and the user's details.
  std::string SetupWithContacts() {
    const std::string file = SaveDemo("contacts");
    const RunResult script = RunK9r("script", "load \"" + file + "\"\n"
                                    "type DISTRIBUTOR_COMPANY_NAME \"Crane Parts Ltd\"\n"
                                    "type DISTRIBUTOR_EMAIL \"sales@crane.example\"\n"
                                    "type DISTRIBUTOR_FRQ1 \"433\"\n"
                                    "type DISTRIBUTOR_FRQ2 \"925\"\n"
                                    "type USER_ENGINEER \"J. Smith\"\n"
                                    "type DISTRIBUTOR_REMARK \"checked\"\n"
                                    "key DISTRIBUTOR_REMARK 13\n"
                                    "key DISTRIBUTOR_REMARK 79\n"
                                    "key DISTRIBUTOR_REMARK 75\n"
                                    "type USER_REMARK \"hall 4\"\n"
                                    "save \"" + file + "\"\n");
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions that return
    // void.
    EXPECT_EQ(script.status, 0) << script.out << script.err;
    return file;
  }

  // Runs k9r report into Pdf() and gives the report's text.
  std::string ReportText(const std::string& arguments) {
    const RunResult run = RunK9r("report " + arguments + " --pdf " + Pdf(), "");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return ReadPdfText(Pdf()).value_or("");
  }
};

bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Each "  caption: value" line of k9r show as {caption, value}.
std::vector<std::pair<std::string, std::string>> ShownSettings(const std::string& shown) {
  std::vector<std::pair<std::string, std::string>> settings;
  std::istringstream lines(shown);
  const std::regex setting("  (.+?): (.*)");
  std::smatch match;
  for (std::string line; std::getline(lines, line);) {
    if (std::regex_match(line, match, setting)) settings.emplace_back(match[1], match[2]);
  }
  return settings;
}

TEST_F(ReportCommandTest, ReportHoldsTheUnitTheContactsTheRemarksAndEverySetting) {
  const std::string setup = SetupWithContacts();
  const std::string text = ReportText(setup);
  for (const char* part : {"Settings Report", "R/C INFORMATION", "DISTRIBUTOR", "USER", "Crane Parts Ltd",
                           "sales@crane.example", "433.925", "J. Smith", "checked\n", "OK\n", "hall 4", "Up / Down",
                           "START / F1 KEY", "RECEIVER FUNCTION", "TRANSMITTER FUNCTION", "SPEC-FUNC", "Printed:"}) {
    EXPECT_TRUE(Holds(text, part)) << part << "\n" << text;
  }
  // Every setting k9r show names stands on one line with its value, in the
  // same words.
  const RunResult shown = RunK9r("show " + setup, "");
  ASSERT_EQ(shown.status, 0) << shown.err;
  const auto settings = ShownSettings(shown.out);
  // Over 30 settings guards against a show output that barely parsed, which would make the loop
  // below check almost nothing.
  ASSERT_GT(settings.size(), 30u);
  for (const auto& [caption, value] : settings) {
    // Regex metacharacters in the caption and value are escaped, so "1.0 sec" becomes "1\.0 sec".
    // The row must hold the caption, at least two spaces, then the value, alone on its line.
    const std::regex row("(^|\\n) *" + std::regex_replace(caption, std::regex(R"([.^$|()\[\]{}*+?\\/])"), R"(\$&)") +
                         " {2,}" + std::regex_replace(value, std::regex(R"([.^$|()\[\]{}*+?\\/])"), R"(\$&)") + " *(\\n|$)");
    EXPECT_TRUE(std::regex_search(text, row)) << caption << ": " << value;
  }
}

TEST_F(ReportCommandTest, EveryPageSaysItsNumberOfAllPages) {
  const std::string text = ReportText("--demo");
  const auto info = ReadPdfInfo(Pdf());
  ASSERT_TRUE(info.has_value());
  EXPECT_LT(info->widthPoints, info->heightPoints);
  // A4 is 595 × 842 points in portrait.
  EXPECT_NEAR(info->widthPoints, 595, 1) << "A4";
  EXPECT_NEAR(info->heightPoints, 842, 1) << "A4";
  ASSERT_GT(info->pages, 1) << "the demo unit's settings take more than one page";
  std::vector<std::string> pages;
  std::istringstream split(text);
  // Pages are split on form feeds. Empty pieces, such as one after a final form feed, are dropped
  // so the count can equal the PDF's page count.
  for (std::string page; std::getline(split, page, '\f');) {
    if (!page.empty()) pages.push_back(page);
  }
  ASSERT_EQ(static_cast<int>(pages.size()), info->pages);
  // Every page must carry "Page n of N" and a printed stamp of date and minute.
  for (int page = 1; page <= info->pages; ++page) {
    const std::string number = "Page " + std::to_string(page) + " of " + std::to_string(info->pages);
    EXPECT_TRUE(Holds(pages[static_cast<std::size_t>(page - 1)], number)) << number;
    EXPECT_TRUE(std::regex_search(pages[static_cast<std::size_t>(page - 1)],
                                  std::regex(R"(Printed: \d{4}-\d\d-\d\d \d\d:\d\d)")));
  }
}

TEST_F(ReportCommandTest, ReportSpeaksTheLanguageOfTheLanguageFile) {
  const std::string text = ReportText(SetupWithContacts() + " --lang " + kChinese);
  for (const char* part : {"設定報告", "遙控器資訊", "經銷商", "使用者", "接收器功能", "列印日期", "第 1 頁，共"}) {
    EXPECT_TRUE(Holds(text, part)) << part << "\n" << text;
  }
  // No English heading may remain once the language file is given.
  for (const char* english : {"Settings Report", "RECEIVER FUNCTION", "Printed", "Page 1"}) {
    EXPECT_FALSE(Holds(text, english)) << english;
  }
}

// Usage errors exit 2, and source or write failures exit 1. Each message names the command and,
// where one applies, the path.
TEST_F(ReportCommandTest, ReportSaysWhichArgumentSourceOrFileFailed) {
  const std::string missing = (folder_ / "missing.K9S").string();
  const struct {
    std::string arguments;
    int status;
    std::string message;
  } cases[] = {
      {"report --pdf " + Pdf(), 2, "k9r report: name one setup file, --port PORT or --demo"},
      {"report --demo", 2, "k9r report: say where the PDF goes (--pdf OUT.pdf)"},
      {"report --demo --colour --pdf " + Pdf(), 2, "k9r report: unknown or incomplete option --colour"},
      {"report " + missing + " --pdf " + Pdf(), 1, "k9r report: " + missing + ": No such file or directory\n"},
      {"report --demo --pdf /nonexistent-folder/report.pdf", 1,
       "k9r report: cannot write /nonexistent-folder/report.pdf"},
  };
  for (const auto& c : cases) {
    const RunResult run = RunK9r(c.arguments, "");
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_TRUE(Holds(run.err, c.message)) << c.arguments << "\n" << run.err;
  }
  // No case may leave a report behind, including the one whose folder does not exist.
  EXPECT_FALSE(std::filesystem::exists(Pdf()));
}

// The report's usage must list its source choices, the PDF output and the optional language file.
TEST_F(ReportCommandTest, HelpNamesTheCommand) {
  const RunResult run = RunK9r("report --help", "");
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(Holds(run.out, "usage: k9r report FILE.K9S|--port PORT|--demo --pdf OUT.pdf [--lang FILE]")) << run.out;
}

}  // namespace
}  // namespace k9r::testing
