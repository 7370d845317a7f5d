/*
 * Drives a MainWindow through a scripted user interface and a virtual clock: each test queues
 * answers, performs an action, then checks the records of every message, question or input box the
 * window showed. The fixture builds the window on the same ui_ and clock_, so its dialogs use the
 * queued answers in order. Cases cover start-up (screen-size questions, a second instance, cell
 * labels, tab states, centring), command dispatch from menus and toolbar, printing through a
 * recording printer, the exit question, the version box, the clock title, the hex input dialog for
 * a cell, and the form lock.
 */
#include <gtest/gtest.h>

#include <regex>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "core/ByteMap.h"
#include "core/Clock.h"
#include "core/SetupImage.h"
#include "ProgramVersion.h"
#include "editor/MainWindow.h"
#include "editor/ModelDump.h"
#include "core/ScriptedUserInterface.h"
#include "words/SettingsReportContent.h"
#include "editor/UnitTransfer.h"
#include "files/ProgramSettings.h"

namespace k9r {
namespace {

using Kind = ScriptedUserInterface::Answer::Kind;

class MainWindowTest : public ::testing::Test {
 protected:
  // Queued answers are taken in order by the next dialogs; a question with nothing queued is taken
  // as No, as the small-screen test shows.
  void Answer(Kind kind, std::string text = {}) { ui_.QueueAnswer({kind, std::move(text)}); }
  const std::vector<ScriptedUserInterface::Record>& Shown() const { return ui_.Records(); }

  ScriptedUserInterface ui_;
  VirtualClock clock_;
  // Declared after ui_ and clock_ because members are built in declaration order, and the window
  // is constructed on both of them.
  MainWindow window_{ui_, clock_};
};

// The window prefixes this text with "Screen Mode =" and the size, written as width X height.
const std::string kSmallScreenText =
    "This program require minimum resolution of 800X600 or higher, it may not display properly for resolution "
    "below 800X600. Continue the program? ( Yes=Continue , No=Quit)";

struct ScreenCase {
  int width;
  int height;
  // The number of Yes answers queued, which is also the number of questions expected.
  int questions;
};

class ScreenSizeTest : public MainWindowTest, public ::testing::WithParamInterface<ScreenCase> {};

// Each dimension below 800 by 600 asks its own question, so 640x480 asks twice and 799x600 once; a
// Yes to each one keeps the window running.
TEST_P(ScreenSizeTest, AsksOncePerShortDimension) {
  const ScreenCase& c = GetParam();
  ui_.SetScreenSize({c.width, c.height});
  for (int i = 0; i < c.questions; ++i) Answer(Kind::Yes);
  window_.StartUp();
  EXPECT_EQ(static_cast<int>(Shown().size()), c.questions);
  EXPECT_FALSE(window_.Ended());
}

// Exactly 800 by 600 asks nothing; one pixel short in either dimension asks once.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenSizeTest,
                         ::testing::Values(ScreenCase{1024, 768, 0}, ScreenCase{800, 600, 0}, ScreenCase{799, 600, 1},
                                           ScreenCase{800, 599, 1}, ScreenCase{640, 480, 2}));

// Nothing is queued, so the first question gets No: start-up stops after one record and asks the
// interface to quit.
TEST_F(MainWindowTest, SmallScreenQuestionTextWithoutLanguageFile) {
  ui_.SetScreenSize({640, 480});
  window_.StartUp();
  ASSERT_EQ(Shown().size(), 1u) << "an unanswered question is a No, which ends at once";
  EXPECT_EQ(Shown()[0].text, "Screen Mode =640X480" + kSmallScreenText);
  EXPECT_EQ(Shown()[0].title, " K9R-4P Message");
  EXPECT_EQ(Shown()[0].icon, MessageIcon::Warning);
  EXPECT_EQ(Shown()[0].buttons, MessageButtons::YesNo);
  EXPECT_TRUE(window_.Ended());
  EXPECT_TRUE(ui_.QuitRequested());
}

// Yes passes the width question and No to the height question ends start-up, so cell labels are
// never written.
TEST_F(MainWindowTest, NoToTheHeightQuestionEnds) {
  ui_.SetScreenSize({640, 480});
  Answer(Kind::Yes);
  Answer(Kind::No);
  window_.StartUp();
  EXPECT_EQ(Shown().size(), 2u);
  EXPECT_TRUE(window_.Ended());
  EXPECT_EQ(window_.SETUP_DATA_LABEL(0).Caption(), "") << "start-up stopped before the labels";
}

// Messages 0, 1 and 2 replace the title and the text around the size; 1024x500 is short only in
// height, so there is one question.
TEST_F(MainWindowTest, SmallScreenQuestionFromLanguageTexts) {
  window_.Language().messages[0] = "Title";
  window_.Language().messages[1] = "Screen ";
  window_.Language().messages[2] = " is small";
  ui_.SetScreenSize({1024, 500});
  Answer(Kind::Yes);
  window_.StartUp();
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "Screen 1024X500 is small");
  EXPECT_EQ(Shown()[0].title, "Title");
}

TEST_F(MainWindowTest, SecondInstanceSaysSoAndEnds) {
  ui_.SetAnotherInstanceRunning(true);
  window_.StartUp();
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "This Program is Working There");
  EXPECT_EQ(Shown()[0].title, " K9R Message");
  EXPECT_EQ(Shown()[0].icon, MessageIcon::Warning);
  EXPECT_TRUE(window_.Ended());
}

// When a lock path is known, it is added after a blank line below the usual text.
TEST_F(MainWindowTest, SecondInstanceNamesTheLockOfTheRunningWindow) {
  ui_.SetAnotherInstanceRunning(true, "/run/user/1000/k9r-setup-:0.lock");
  window_.StartUp();
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text,
            "This Program is Working There\n\nThe running window holds the lock /run/user/1000/k9r-setup-:0.lock");
  EXPECT_TRUE(window_.Ended());
}

// Each label shows 0x1000 plus its index in upper-case hex, e.g. index 0xAB gives "10AB". With no
// screen size set, the expected position is the window centred on 1024 by 768.
TEST_F(MainWindowTest, StartupLabelsCellsClosesDebugTabsAndCentres) {
  window_.StartUp();
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(window_.SETUP_DATA_LABEL(0).Caption(), "1000");
  EXPECT_EQ(window_.SETUP_DATA_LABEL(0xAB).Caption(), "10AB");
  EXPECT_EQ(window_.SETUP_DATA_LABEL(255).Caption(), "10FF");
  EXPECT_TRUE(window_.SSTab1().TabEnabled(0));
  EXPECT_TRUE(window_.SSTab1().TabEnabled(1));
  for (int tab : {2, 3, 4}) EXPECT_FALSE(window_.SSTab1().TabEnabled(tab));
  const auto state = DumpModel(window_, {})["state"];
  EXPECT_EQ(state["USER_MODE"], 1);
  EXPECT_EQ(state["new_GROUP_INTERLOCK"], 1);
  EXPECT_EQ(window_.Window().Left(), (1024 - MainWindow::kWidth) / 2);
  EXPECT_EQ(window_.Window().Top(), (768 - MainWindow::kHeight) / 2);
  EXPECT_TRUE(window_.Controls().Get<Frame>("SETUP_DATA(1)").Visible());
}

// Each command's action is replaced by a recorder, so the test sees which toolbar buttons reach
// which command, and in what order.
TEST_F(MainWindowTest, ToolbarKeysDispatchByTheCurrentMenuCaptions) {
  std::vector<std::string> ran;
  for (auto [command, name] : {std::pair{Command::Load, "load"}, std::pair{Command::Save, "save"},
                               std::pair{Command::Printer, "print"}, std::pair{Command::ReadSetupData, "read"},
                               std::pair{Command::WriteSetupData, "write"}}) {
    window_.SetCommandAction(command, [&ran, name] { ran.push_back(name); });
  }
  Toolbar& toolbar = window_.K9R_P1_Toolbar();
  // Of these nine buttons, five reach a recorded command, in the order load, read, save, write,
  // print.
  for (int number : {1, 3, 5, 8, 10, 12, 14, 16, 22}) toolbar.ClickButton(number);
  EXPECT_EQ(ran, (std::vector<std::string>{"load", "read", "save", "write", "print"}));

  // A language file renames the menu and the key from the same line.
  ran.clear();
  // A button is matched to a command through the menu caption, so renaming the menu alone leaves
  // the button's old key without a match.
  window_.Menu("mnuload").SetCaption("Laden");
  toolbar.ClickButton(1);
  EXPECT_TRUE(ran.empty()) << "the old key no longer matches";
  toolbar.SetButton(1, {"Laden", "Laden", "Laden"});
  toolbar.ClickButton(1);
  EXPECT_EQ(ran, (std::vector<std::string>{"load"}));
}

// The action sets the pointer busy; the toolbar must set it back once the command returns.
TEST_F(MainWindowTest, ToolbarSetsThePointerBackAfterACommand) {
  window_.SetCommandAction(Command::Load, [this] { ui_.SetBusy(true); });
  window_.K9R_P1_Toolbar().ClickKey("Load");
  EXPECT_FALSE(ui_.Busy());
}

// Records which print the window asked for; prints keep the pointer busy.
class RecordingPrinter : public WindowPrinter {
 public:
  explicit RecordingPrinter(UserInterface& ui) : ui_(ui) {}
  // Both prints go through Print, so each one leaves the pointer busy for the window to reset.
  PrintOutcome PrintWindow() override { return Print("window"); }
  PrintOutcome PrintSettingsReport(const SettingsReportContent& content) override {
    reportTitle = content.title;
    return Print("report");
  }
  std::vector<std::string> prints;
  std::string reportTitle;
  // By default a print succeeds to a file; tests replace this value to drive the status texts.
  PrintOutcome outcome{PrintOutcome::Result::Printed, "/tmp/setup.pdf", true};

 private:
  PrintOutcome Print(const char* what) {
    ui_.SetBusy(true);
    prints.push_back(what);
    return outcome;
  }
  UserInterface& ui_;
};

// A setup to print: the window holds one once its ID code does.
void HoldSetup(MainWindow& window) { window.Image().SetCellText(ImageCellIndex(bytemap::kIdCode), "33"); }

// The Printer menu, the Printer toolbar key and the PRINTER_MAIN button each print the window; the
// Report menu prints a report titled "Settings Report". None of them shows a dialog.
TEST_F(MainWindowTest, PrintCommandsReachTheWindowPrinter) {
  RecordingPrinter printer(ui_);
  window_.SetWindowPrinter(&printer);
  HoldSetup(window_);
  window_.Menu("mnuprinter").Click();
  EXPECT_FALSE(ui_.Busy()) << "the pointer is the arrow again after the Printer command";
  window_.K9R_P1_Toolbar().ClickKey("Printer");
  window_.Controls().Get<Button>("PRINTER_MAIN").Click();
  window_.Menu("mnureport").Click();
  EXPECT_FALSE(ui_.Busy()) << "the pointer is the arrow again after Print Report";
  EXPECT_EQ(printer.prints, (std::vector<std::string>{"window", "window", "window", "report"}))
      << "the PRINT button prints as Print does";
  EXPECT_EQ(printer.reportTitle, "Settings Report");
  EXPECT_TRUE(Shown().empty());
}

// Each print says in the status bar how it ended; with no setup there is
// nothing to print and no print is offered.
TEST_F(MainWindowTest, PrintsSayHowTheyEndedAndNeedASetup) {
  // Before any setup is held, the print controls are disabled and the toolbar key only writes a
  // note to the status bar.
  RecordingPrinter printer(ui_);
  window_.SetWindowPrinter(&printer);
  const Label& action = window_.Controls().Get<Label>("STATUS_ACTION");
  EXPECT_FALSE(window_.Menu("mnuprinter").Enabled());
  EXPECT_FALSE(window_.Menu("mnureport").Enabled());
  EXPECT_FALSE(window_.Controls().Get<Button>("PRINTER_MAIN").Enabled());
  window_.K9R_P1_Toolbar().ClickKey("Printer");
  EXPECT_TRUE(printer.prints.empty());
  EXPECT_EQ(action.Caption(), "Nothing to print yet: read a unit or load a setup first");

  HoldSetup(window_);
  EXPECT_TRUE(window_.Menu("mnuprinter").Enabled());
  EXPECT_TRUE(window_.Menu("mnureport").Enabled());
  struct Case {
    PrintOutcome outcome;
    Command command;
    const char* said;
  };
  // The last field of the outcome selects the wording: true gives "to" a path, false gives "on" a
  // printer name. Cancelled and failed prints report that instead.
  const Case cases[] = {
      {{PrintOutcome::Result::Printed, "/tmp/setup.pdf", true}, Command::Printer, "Printed the window to /tmp/setup.pdf"},
      {{PrintOutcome::Result::Printed, "Office", false}, Command::PrintReport, "Printed the settings report on Office"},
      {{PrintOutcome::Result::Cancelled, "", false}, Command::Printer, "Print cancelled: nothing was printed"},
      {{PrintOutcome::Result::Failed, "Office", false}, Command::PrintReport, "Printing the settings report failed"},
  };
  for (const Case& c : cases) {
    printer.outcome = c.outcome;
    window_.RunCommand(c.command);
    EXPECT_EQ(action.Caption(), c.said);
  }
}

// No printer is set here, so each print command does nothing visible and the window keeps running.
TEST_F(MainWindowTest, WithoutAPrinterThePrintsPassOverSilently) {
  HoldSetup(window_);
  window_.Menu("mnuprinter").Click();
  window_.Menu("mnureport").Click();
  window_.Controls().Get<Button>("PRINTER_MAIN").Click();
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(window_.Ended());
}

// A No answer leaves the window running and never calls the port closer.
TEST_F(MainWindowTest, ExitAnsweredNoChangesNothing) {
  bool portClosed = false;
  window_.SetLinkPortCloser([&] { portClosed = true; });
  Answer(Kind::No);
  window_.Menu("mnuexit").Click();
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "Are you sure to exit program?");
  EXPECT_EQ(Shown()[0].title, " K9R Message");
  EXPECT_EQ(Shown()[0].icon, MessageIcon::Question);
  EXPECT_FALSE(window_.Ended());
  EXPECT_FALSE(portClosed);
}

// Messages 0 and 13 supply the title and the exit question. A Yes closes the link port, ends the
// window and asks to quit.
TEST_F(MainWindowTest, ExitAnsweredYesClosesThePortAndEnds) {
  bool portClosed = false;
  window_.SetLinkPortCloser([&] { portClosed = true; });
  window_.Language().messages[0] = "Nachricht";
  window_.Language().messages[13] = "Beenden?";
  Answer(Kind::Yes);
  window_.K9R_P1_Toolbar().ClickKey("Exit");
  EXPECT_EQ(Shown()[0].text, "Beenden?");
  EXPECT_EQ(Shown()[0].title, "Nachricht");
  EXPECT_TRUE(portClosed);
  EXPECT_TRUE(window_.Ended());
  EXPECT_TRUE(ui_.QuitRequested());
}

// With no settings folders, data files or backups set, each line says not found, not kept or none.
TEST_F(MainWindowTest, VersionBox) {
  window_.Menu("mmuVer").Click();
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text,
            " K9R SETUP PROGRAM V7.10M(01/01/2012)\n\nProgram version: " + std::string(kProgramVersion) +
                "\nLanguage file: none (built-in English texts)\n"
            "Loader passwords: not found\nLoader 1.10 patch: not found\nUser guide: not found\n\n"
            "Settings files: not kept\nBackups of the units: not kept")
      << "a window without settings folders, data files and backups";
  EXPECT_EQ(Shown()[0].icon, MessageIcon::None);
  EXPECT_EQ(Shown()[0].buttons, MessageButtons::Ok);
}

// With settings and a backup folder given, the last two lines name those folders.
TEST_F(MainWindowTest, VersionBoxSaysWhereSettingsAndBackupsAreKept) {
  k9r::testing::TempFolder folder;
  std::filesystem::create_directories(folder / "program");
  window_.SetSettings(ProgramSettings({folder / "program", folder / "config", true}));
  window_.Transfer().SetBackupFolder(folder / "backups");
  window_.Menu("mmuVer").Click();
  ASSERT_EQ(Shown().size(), 1u);
  const std::string& text = Shown()[0].text;
  EXPECT_TRUE(text.ends_with("\n\nSettings files: " + (folder / "config").string() + "\nBackups of the units: " +
                             (folder / "backups").string()))
      << "an installed program keeps its settings in the user's folder:\n" << text;
}

// The title starts as a fixed caption. After ShowClockInTitle, the regex accepts any date and
// time, so the test does not depend on the moment it runs.
TEST_F(MainWindowTest, ClockTitleShowsDateAndTime) {
  EXPECT_EQ(window_.Window().Caption(), "K-9R SETUP PROGRAM ");
  window_.ShowClockInTitle(std::chrono::system_clock::now());
  const std::regex title(R"( K9R SETUP PROGRAM V7\.10M\(01/01/2012\)  \d\d-\d\d-\d{4}  \d\d:\d\d:\d\d)");
  EXPECT_TRUE(std::regex_match(window_.Window().Caption(), title)) << window_.Window().Caption();
}

struct CellDialogCase {
  const char* before;
  std::optional<std::string> typed;  // nullopt: cancel
  const char* after;
  // Number of records expected: 1 is the input box alone, 2 adds a message after a refused entry.
  std::size_t messages;
};

class CellDialogTest : public MainWindowTest, public ::testing::WithParamInterface<CellDialogCase> {};

// Cell 0x95 is edited through its input box. "a5" is stored as "A5" and "7" is kept without
// padding. An empty entry or Cancel keeps the old text. "1FF", "zz" and " 5" are refused with a
// second record and leave the cell as it was.
TEST_P(CellDialogTest, StoresUpperCasedHexOrKeepsTheCell) {
  const CellDialogCase& c = GetParam();
  window_.Image().SetCellText(0x95, c.before);
  if (c.typed) {
    Answer(Kind::Text, *c.typed);
  } else {
    Answer(Kind::Cancel);
  }
  window_.SETUP_DATA_TXTBOX(0x95).Click();
  EXPECT_EQ(window_.Image().CellText(0x95), c.after);
  ASSERT_EQ(Shown().size(), c.messages);
  EXPECT_EQ(Shown()[0].kind, "input");
  EXPECT_EQ(Shown()[0].text, "PLEASE ENTER VALUE for CHANGE THIS VALUE (HEX)?");
  EXPECT_EQ(Shown()[0].title, "INPUT NUMBER BY HEX");
}

INSTANTIATE_TEST_SUITE_P(Answers, CellDialogTest,
                         ::testing::Values(CellDialogCase{"0A", "a5", "A5", 1}, CellDialogCase{"0A", "7", "7", 1},
                                           CellDialogCase{"0A", "", "0A", 1},
                                           CellDialogCase{"0A", std::nullopt, "0A", 1},
                                           CellDialogCase{"0A", "1FF", "0A", 2}, CellDialogCase{"", "zz", "", 2},
                                           CellDialogCase{"0A", " 5", "0A", 2}));

// PRINTER_MAIN is disabled before the lock and stays disabled after the unlock, so unlocking
// brings back each control's earlier state rather than enabling every control.
TEST_F(MainWindowTest, FormLockDuringOperationsKeepsDesignStates) {
  Button& print = window_.Controls().Get<Button>("PRINTER_MAIN");
  print.SetEnabled(false);
  window_.DisableFormControls();
  EXPECT_FALSE(window_.Menu("mnuload").Enabled());
  EXPECT_FALSE(window_.SETUP_DATA_TXTBOX(3).Enabled());
  window_.EnableFormControls();
  EXPECT_TRUE(window_.Menu("mnuload").Enabled());
  EXPECT_FALSE(print.Enabled()) << "a control disabled on purpose stays disabled";
}

}  // namespace
}  // namespace k9r
