// k9r print as a batch job would use it: a script, a PDF, and a look at the page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "../support/PdfPages.h"
#include "../support/RunK9r.h"

namespace {

using k9r::testing::ReadPdfInfo;
using k9r::testing::RenderedPage;
using k9r::testing::RunK9r;
using k9r::testing::RunResult;

// Each test gets a folder named after the process id. It is made in the constructor and removed,
// with every PDF in it, in the destructor.
class PrintCommandTest : public ::testing::Test {
 protected:
  PrintCommandTest() : folder_(::testing::TempDir() + "k9r-print-" + std::to_string(getpid())) {
    std::filesystem::create_directories(folder_);
  }
  ~PrintCommandTest() override { std::filesystem::remove_all(folder_); }

  std::string Pdf(const std::string& name) const { return (folder_ / name).string(); }

  std::filesystem::path folder_;
};

// The same window is printed twice: once as it starts, and once after a script opens tab 1 and
// dumps. The dump must reach standard output while the PDF is still written.
TEST_F(PrintCommandTest, ScriptedWindowBecomesAOnePagePdfThatIsNotBlank) {
  const std::string functionTab = Pdf("function.pdf");
  const RunResult plain = RunK9r("print --window --pdf " + functionTab, "");
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_EQ(plain.err, "") << "a batch run says nothing when all is well";

  const std::string userTab = Pdf("user.pdf");
  const RunResult scripted = RunK9r("print --window --pdf " + userTab + " --script -", "select SSTab1 1\ndump\n");
  ASSERT_EQ(scripted.status, 0) << scripted.err;
  EXPECT_NE(scripted.out.find("\"SSTab1\""), std::string::npos) << "the script's dump goes to standard output";

  for (const std::string& pdf : {functionTab, userTab}) {
    const auto info = ReadPdfInfo(pdf);
    ASSERT_TRUE(info.has_value()) << pdf << " is no PDF";
    EXPECT_EQ(info->pages, 1);
    EXPECT_LT(info->widthPoints, info->heightPoints) << "portrait unless asked otherwise";
  }
  // Both pages are rendered at 72 dpi and their dark pixels are counted. A gap above 200 shows the
  // script changed the window before it was printed.
  const auto functionPage = RenderedPage::Render(functionTab, 72);
  const auto userPage = RenderedPage::Render(userTab, 72);
  ASSERT_TRUE(functionPage && userPage);
  EXPECT_GT(functionPage->DarkPixels(), 1000) << "the page is blank";
  // The function tab and the user tab with its contact fields print
  // different pages: the script ran before the window was printed.
  EXPECT_GT(std::abs(functionPage->DarkPixels() - userPage->DarkPixels()), 200);
}

// A record of a unit in batch: straight from the (demo) unit, or from the
// setup a read saved. Both show the unit's setup, which the window as it
// starts does not.
TEST_F(PrintCommandTest, SavedSetupAndUnitPrintWhatTheyHold) {
  ::setenv("XDG_DATA_HOME", folder_.c_str(), 1);  // the demo unit's memory
  const std::string setup = (folder_ / "unit.K9S").string();
  // The read saves the demo unit's setup so that print --file has a real setup to load.
  ASSERT_EQ(RunK9r("read --demo --save " + setup, "").status, 0);
  const std::string empty = Pdf("empty.pdf");
  const std::string fromFile = Pdf("file.pdf");
  const std::string fromUnit = Pdf("unit.pdf");
  // Printing with no source gives the baseline page. The file and unit pages must differ from it
  // by more than 200 dark pixels.
  ASSERT_EQ(RunK9r("print --pdf " + empty, "").status, 0);
  const RunResult file = RunK9r("print --pdf " + fromFile + " --file " + setup, "");
  ASSERT_EQ(file.status, 0) << file.err;
  const RunResult unit = RunK9r("print --pdf " + fromUnit + " --demo", "");
  ASSERT_EQ(unit.status, 0) << unit.err;
  // Concatenating the two standard errors makes a warning from either run fail the test.
  EXPECT_EQ(file.err + unit.err, "");

  const auto emptyPage = RenderedPage::Render(empty, 72);
  const auto filePage = RenderedPage::Render(fromFile, 72);
  const auto unitPage = RenderedPage::Render(fromUnit, 72);
  ASSERT_TRUE(emptyPage && filePage && unitPage);
  EXPECT_GT(std::abs(filePage->DarkPixels() - emptyPage->DarkPixels()), 200) << "the setup is on the page";
  EXPECT_GT(std::abs(unitPage->DarkPixels() - emptyPage->DarkPixels()), 200) << "the unit is on the page";
}

TEST_F(PrintCommandTest, LandscapeTurnsThePage) {
  const std::string pdf = Pdf("landscape.pdf");
  const RunResult run = RunK9r("print --pdf " + pdf + " --landscape", "");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto info = ReadPdfInfo(pdf);
  ASSERT_TRUE(info.has_value());
  EXPECT_GT(info->widthPoints, info->heightPoints);
}

TEST_F(PrintCommandTest, FailuresSayWhyAndLeaveNoPdf) {
  struct Case {
    std::string arguments;
    std::string script;
    int status;
    std::string error;
  };
  const std::string pdf = Pdf("never.pdf");
  const Case cases[] = {
      {"print --window", "", 2, "say where the PDF goes"},
      {"print --pdf " + pdf + " --colour", "", 2, "unknown or incomplete option --colour"},
      {"print --pdf " + pdf + " --script " + Pdf("missing.txt"), "", 2, "cannot open script"},
      {"print --pdf " + pdf + " --script -", "select SSTab1 4\n", 2, "script line 1: tab 4 is closed"},
      {"print --pdf " + pdf + " --script -", "answer yes\nclick mnuexit\n", 2, "the program ended"},
      {"print --pdf " + folder_.string() + "/no/such/folder.pdf", "", 1, "cannot write"},
      {"print --pdf " + pdf + " --file " + Pdf("missing.K9S"), "", 1,
       "k9r print: " + Pdf("missing.K9S") + ": No such file or directory\n"},
      {"print --pdf " + pdf + " --demo --file " + Pdf("missing.K9S"), "", 2, "give one of --file, --port and --demo"},
  };
  for (const Case& c : cases) {
    const RunResult run = RunK9r(c.arguments, c.script);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    // Matched as a substring, so a message may carry the command prefix or a path around it.
    EXPECT_NE(run.err.find(c.error), std::string::npos) << c.arguments << ": " << run.err;
    EXPECT_FALSE(std::filesystem::exists(pdf)) << c.arguments;
  }
}

}  // namespace
