// Printing the real window offscreen into PDF files and looking at the pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>

#include "../support/PdfPages.h"
#include "app/MainWindowView.h"
#include "core/ByteMap.h"
#include "core/Clock.h"
#include "core/SetupImage.h"
#include "editor/MainWindow.h"
#include "core/ScriptedUserInterface.h"
#include "report/PagePrinting.h"
#include "report/QtWindowPrinter.h"
#include "report/WindowCapture.h"

namespace k9r {

// Declared in k9r, beside PageOrientation, so gtest finds it by argument lookup and names the
// orientation in messages.
void PrintTo(PageOrientation orientation, std::ostream* out) {
  *out << (orientation == PageOrientation::Portrait ? "portrait" : "landscape");
}

namespace {

using testing::PdfInfo;
using testing::ReadPdfInfo;
using testing::RenderedPage;

// Magenta, the style sheet colour in MarkTab; PixelsNear counts pixels within a tolerance of it.
constexpr testing::Rgb kMarker{255, 0, 255};

// The printed files go into a folder of this test process: tests run in
// parallel, and other checkouts may run them at the same time.
QString TestFolder() {
  return QString::fromStdString(::testing::TempDir()) + QString("k9r-report-%1/").arg(QCoreApplication::applicationPid());
}

// What the user does in the print dialog.
struct DialogChoice {
  // The defaults mean: confirm, keep the file the dialog offered, and choose portrait.
  bool confirm = true;
  std::string file;
  PageOrientation orientation = PageOrientation::Portrait;
};

// What the dialog offered when it opened.
struct Offered {
  std::string file;
  PageOrientation orientation;
};

class WindowPrintTest : public ::testing::Test {
 protected:
  // Members are built in declaration order: offered_, ui_ and clock_ come before model_, view_ and
  // printer_ that use them. The printer starts as a PDF printer with no file name in portrait. The
  // lambda sends every print dialog to RunDialog instead of a real window.
  WindowPrintTest()
      : model_(ui_, clock_),
        view_(model_),
        printer_(
            view_, ui_, [this](QPrinter& printer, QWidget*) { return RunDialog(printer); },
            MakePdfPrinter(QString(), PageOrientation::Portrait)) {
    // The printer is handed over before StartUp, so the window is fully set up before anything can
    // print.
    model_.SetWindowPrinter(&printer_);
    model_.StartUp();
    // A setup to print: the window holds one once its ID code does.
    model_.Image().SetCellText(ImageCellIndex(bytemap::kIdCode), "33");
    // Showing the view gives it the on-screen size that the page sizes are compared against.
    view_.show();
  }

  // Any file from an earlier run is removed, so an existence check or a rendered page reflects
  // only this run.
  static std::string FreshPath(const std::string& name) {
    QDir().mkpath(TestFolder());
    const QString path = TestFolder() + QString::fromStdString(name);
    QFile::remove(path);
    return path.toStdString();
  }

  void ChooseInDialog(DialogChoice choice) { choice_ = std::move(choice); }

  // A missing or unrenderable PDF is reported as a failure, and an empty page is returned so the
  // test can go on.
  RenderedPage PrintedPage(const std::string& path, int dpi) {
    const std::optional<PdfInfo> info = ReadPdfInfo(path);
    EXPECT_TRUE(info.has_value()) << path << " is no PDF";
    if (info) {
      EXPECT_EQ(info->pages, 1);
    }
    auto page = RenderedPage::Render(path, dpi);
    EXPECT_TRUE(page.has_value()) << "pdftoppm could not render " << path;
    return page.value_or(RenderedPage{});
  }

  // A block of a colour nothing else in the window has, on the given tab.
  void MarkTab(int tab) {
    // The label is parented to the tab page, which deletes it with the window. On a tab that is
    // not open it is hidden with its page.
    auto* marker = new QLabel("marker", view_.TabPage(tab));
    marker->setAutoFillBackground(true);
    marker->setStyleSheet("background: #ff00ff");
    marker->setGeometry(10, 10, 200, 100);
    marker->show();
  }

  // One entry per dialog opening, in order, recording what the dialog offered before RunDialog
  // changed it.
  std::vector<Offered> offered_;
  ScriptedUserInterface ui_;
  VirtualClock clock_;
  MainWindow model_;
  MainWindowView view_;
  QtWindowPrinter printer_;

 private:
  bool RunDialog(QPrinter& printer) {
    // Recorded before any change, so the entry shows the settings the dialog opened with.
    offered_.push_back({printer.outputFileName().toStdString(), OrientationOf(printer)});
    // The user changes the settings before deciding, as people do.
    if (!choice_.file.empty()) printer.setOutputFileName(QString::fromStdString(choice_.file));
    printer.setPageOrientation(choice_.orientation == PageOrientation::Portrait ? QPageLayout::Portrait
                                                                                 : QPageLayout::Landscape);
    // Returning false stands for the user pressing Cancel.
    return choice_.confirm;
  }

  DialogChoice choice_;
};

class PrintOrientationTest : public WindowPrintTest, public ::testing::WithParamInterface<PageOrientation> {};

TEST_P(PrintOrientationTest, PageShowsTheWholeWindowAtTheFactors) {
  const std::string path = FreshPath("window.pdf");
  ChooseInDialog({true, path, GetParam()});
  model_.Menu("mnuprinter").Click();
  // An empty record list means no question or message was shown.
  EXPECT_TRUE(ui_.Records().empty()) << "the dialog named the file: no other question";

  constexpr int kDpi = 72;
  const RenderedPage page = PrintedPage(path, kDpi);
  EXPECT_EQ(page.Width() < page.Height(), GetParam() == PageOrientation::Portrait);
  EXPECT_GT(page.DarkPixels(), 1000) << "no texts on the page";

  const QSizeF window = CaptureWindow(view_).deviceIndependentSize();
  const ScaleFactors factors = WindowScaleFactors(GetParam());
  // Page pixels per window pixel. For example, at 96 logical dpi a 960-pixel-wide window spans 960
  // * 72 / 96 = 720 page pixels before the orientation's factor.
  const double toPage = double(kDpi) / view_.logicalDpiX();
  const testing::PixelBox drawn = page.DrawnBox();
  // The window is drawn from the page's top-left corner.
  EXPECT_EQ(drawn.left, 0);
  EXPECT_EQ(drawn.top, 0);
  // Two pixels of slack allow for rounding at 72 dpi.
  EXPECT_NEAR(drawn.Width(), window.width() * toPage * factors.width, 2);
  EXPECT_NEAR(drawn.Height(), window.height() * toPage * factors.height, 2);
}

INSTANTIATE_TEST_SUITE_P(Orientations, PrintOrientationTest,
                         ::testing::Values(PageOrientation::Portrait, PageOrientation::Landscape),
                         [](const auto& test) {
                           return test.param == PageOrientation::Portrait ? "Portrait" : "Landscape";
                         });

TEST_F(WindowPrintTest, PrintsTheTabThatIsOpen) {
  MarkTab(1);
  const std::string functionTab = FreshPath("function-tab.pdf");
  ChooseInDialog({true, functionTab});
  model_.Menu("mnuprinter").Click();
  // Tab 0 is open, so the marker on tab 1 must not appear at all. 30 dpi is enough to count a
  // block of colour.
  EXPECT_EQ(PrintedPage(functionTab, 30).PixelsNear(kMarker, 40), 0);

  ASSERT_TRUE(model_.SSTab1().Select(1));
  const std::string userTab = FreshPath("user-tab.pdf");
  ChooseInDialog({true, userTab});
  model_.Menu("mnuprinter").Click();
  // After the tab is switched, the marker must show.
  EXPECT_GT(PrintedPage(userTab, 30).PixelsNear(kMarker, 40), 100) << "the User-Infomation tab is on the page";
}

TEST_F(WindowPrintTest, CancelPrintsNothingAndKeepsTheChosenPrinter) {
  const std::string chosen = FreshPath("chosen.pdf");
  ChooseInDialog({true, chosen, PageOrientation::Landscape});
  model_.K9R_P1_Toolbar().ClickKey("Printer");
  ASSERT_TRUE(QFile::exists(QString::fromStdString(chosen)));

  const std::string cancelled = FreshPath("cancelled.pdf");
  ChooseInDialog({false, cancelled, PageOrientation::Portrait});
  model_.Menu("mnuprinter").Click();
  EXPECT_FALSE(QFile::exists(QString::fromStdString(cancelled)));
  EXPECT_TRUE(ui_.Records().empty());
  // RunDialog set the cancelled file and portrait on the printer it was handed, yet the current
  // printer still holds the first choice.
  EXPECT_EQ(printer_.CurrentPrinter().outputFileName().toStdString(), chosen);
  EXPECT_EQ(OrientationOf(printer_.CurrentPrinter()), PageOrientation::Landscape);

  // The next dialog opens on the printer chosen first, not on the cancelled settings.
  model_.Menu("mnuprinter").Click();
  // The three openings are the toolbar print, the cancelled print and this one. The first offered
  // the starting printer's empty file name.
  ASSERT_EQ(offered_.size(), 3u);
  EXPECT_EQ(offered_[0].file, "");
  EXPECT_EQ(offered_[2].file, chosen);
  EXPECT_EQ(offered_[2].orientation, PageOrientation::Landscape);
}

// The PRINT button prints as Print does: through the dialog, the window as
// it is on the screen without a title bar, scaled by the orientation.
TEST_F(WindowPrintTest, PrintButtonPrintsTheWindowThroughTheDialogWithoutATitleBar) {
  const std::string path = FreshPath("print-button.pdf");
  ChooseInDialog({true, path, PageOrientation::Landscape});
  // offered_ holds the one dialog opening, since the fixture's list is empty at the start of each
  // test.
  model_.Controls().Get<Button>("PRINTER_MAIN").Click();
  EXPECT_EQ(offered_.size(), 1u) << "the print dialog";
  EXPECT_TRUE(ui_.Records().empty()) << "the dialog named the file: no other question";
  EXPECT_EQ(model_.Controls().Get<Label>("STATUS_ACTION").Caption(), "Printed the window to " + path);

  constexpr int kDpi = 72;
  const RenderedPage page = PrintedPage(path, kDpi);
  EXPECT_GT(page.Width(), page.Height()) << "the chosen landscape page";
  const double toPage = double(kDpi) / view_.logicalDpiX();
  const ScaleFactors factors = WindowScaleFactors(PageOrientation::Landscape);
  const testing::PixelBox drawn = page.DrawnBox();
  EXPECT_EQ(drawn.left, 0);
  EXPECT_EQ(drawn.top, 0);
  // Compared with the widget's own size, not the captured window size used above; the match is
  // what shows that no title bar was drawn.
  EXPECT_NEAR(drawn.Width(), view_.width() * toPage * factors.width, 2);
  EXPECT_NEAR(drawn.Height(), view_.height() * toPage * factors.height, 2) << "no title bar over the window";
}

// A PDF printer the dialog leaves without a file asks for one; Cancel
// there prints nothing and says so.
TEST_F(WindowPrintTest, AnUnnamedPdfFileIsAskedForAndCancelPrintsNothing) {
  ChooseInDialog({true, ""});
  // Queueing no answer gives cancel.
  model_.Controls().Get<Button>("PRINTER_MAIN").Click();  // nothing queued: cancelled
  // The one record is the save-file question that a PDF printer without a file name leads to.
  ASSERT_EQ(ui_.Records().size(), 1u);
  EXPECT_EQ(ui_.Records()[0].kind, "save");
  EXPECT_EQ(ui_.Records()[0].answer, "cancel");
  EXPECT_EQ(model_.Controls().Get<Label>("STATUS_ACTION").Caption(), "Print cancelled: nothing was printed");

  const std::string named = FreshPath("named.pdf");
  // This time a file name is queued for that question, so printing goes ahead to it.
  ui_.QueueAnswer({ScriptedUserInterface::Answer::Kind::File, named});
  model_.Menu("mnuprinter").Click();
  EXPECT_TRUE(QFile::exists(QString::fromStdString(named)));
}

TEST_F(WindowPrintTest, AFileThatCannotBeWrittenIsReported) {
  // The dialog confirms a path whose folder does not exist, so writing the PDF fails.
  ChooseInDialog({true, "/nonexistent-folder/window.pdf"});
  model_.Menu("mnuprinter").Click();
  ASSERT_EQ(ui_.Records().size(), 1u);
  EXPECT_EQ(ui_.Records()[0].icon, MessageIcon::Warning);
  EXPECT_EQ(ui_.Records()[0].text, "The window could not be printed on /nonexistent-folder/window.pdf.");
  // The failure leaves the interface no longer busy.
  EXPECT_FALSE(ui_.Busy());
}

TEST_F(WindowPrintTest, PrintReportPrintsTheSettingsOnTheChosenPrinterInItsOwnLayout) {
  const std::string path = FreshPath("report.pdf");
  ChooseInDialog({true, path, PageOrientation::Landscape});
  model_.Menu("mnureport").Click();
  EXPECT_TRUE(ui_.Records().empty()) << "the dialog named the file: no other question";
  EXPECT_FALSE(ui_.Busy());
  EXPECT_EQ(model_.Controls().Get<Label>("STATUS_ACTION").Caption(), "Printed the settings report to " + path);

  const std::optional<PdfInfo> info = ReadPdfInfo(path);
  ASSERT_TRUE(info.has_value()) << path << " is no PDF";
  // Portrait even though landscape was chosen in the dialog: the report uses its own layout.
  EXPECT_LT(info->widthPoints, info->heightPoints) << "a report is read in portrait";
  const std::string text = testing::ReadPdfText(path).value_or("");
  // Each group heading, and the page footer, must appear in the PDF's text.
  for (const char* part : {"Settings Report", "R/C INFORMATION", "DISTRIBUTOR", "RECEIVER FUNCTION", "Battery Times",
                           "Auto-Off EMS", "Checksum", "Key Delay", "Page 1 of"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part;
  }
  // The chosen printer stays current as the dialog left it.
  EXPECT_EQ(printer_.CurrentPrinter().outputFileName().toStdString(), path);
  EXPECT_EQ(OrientationOf(printer_.CurrentPrinter()), PageOrientation::Landscape);
}

TEST_F(WindowPrintTest, ARemarkTallerThanAPageRunsOverThePagesWhole) {
  std::string remark;
  // 150 lines are more than one page can hold.
  for (int line = 1; line <= 150; ++line) remark += "remark line " + std::to_string(line) + "\n";
  model_.Controls().Get<TextField>("USER_REMARK").SetText(remark);
  const std::string path = FreshPath("long-remark.pdf");
  ChooseInDialog({true, path});
  model_.Menu("mnureport").Click();

  const std::optional<PdfInfo> info = ReadPdfInfo(path);
  ASSERT_TRUE(info.has_value()) << path << " is no PDF";
  const std::string text = testing::ReadPdfText(path).value_or("");
  for (int line = 1; line <= 150; ++line) {
    // A trailing newline is part of each search, so a line must appear whole and not be split
    // across a page break.
    EXPECT_NE(text.find("remark line " + std::to_string(line) + "\n"), std::string::npos) << line;
  }
  // The footer of the last page, "Page N of N", must match the PDF's own page count.
  const std::string lastPage = "Page " + std::to_string(info->pages) + " of " + std::to_string(info->pages);
  EXPECT_NE(text.find(lastPage), std::string::npos) << lastPage;
  // The group that follows the remarks is still printed after it.
  EXPECT_NE(text.find("SPEC-FUNC"), std::string::npos) << "the groups after the remarks follow";
}

TEST_F(WindowPrintTest, AReportThatCannotBeWrittenIsReported) {
  ChooseInDialog({true, "/nonexistent-folder/report.pdf"});
  model_.Menu("mnureport").Click();
  ASSERT_EQ(ui_.Records().size(), 1u);
  EXPECT_EQ(ui_.Records()[0].icon, MessageIcon::Warning);
  EXPECT_EQ(ui_.Records()[0].text, "The settings report could not be printed on /nonexistent-folder/report.pdf.");
  EXPECT_FALSE(ui_.Busy());
}

}  // namespace
}  // namespace k9r

int main(int argc, char** argv) {
  // The platform must be set before QApplication is built, so no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  // The printed PDFs are deleted after the run unless K9R_KEEP_PRINTS is set, so they can be kept
  // for inspection.
  if (!qEnvironmentVariableIsSet("K9R_KEEP_PRINTS")) QDir(k9r::TestFolder()).removeRecursively();
  return status;
}
