// The window smoke test: the real widgets, offscreen, bound to the model.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QToolBar>

#include "app/Bindings.h"
#include "app/MainWindowView.h"
#include "app/TransmitterPictures.h"
#include "app/UserActionApplication.h"
#include "core/Clock.h"
#include "editor/EditHistory.h"
#include "editor/MainWindow.h"
#include "core/ScriptedUserInterface.h"

namespace k9r {
namespace {

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() : model_(ui_, clock_), view_(model_) {
    model_.StartUp();
    view_.show();
  }

  // The memory tabs are closed to users; a test opens MEM-B as a debug run would.
  void OpenMemoryTab() {
    // Tabs 2 to 4 start disabled (see StructureFollowsTheModel), so tab 4 is enabled before it is
    // selected.
    model_.SSTab1().SetTabEnabled(4, true);
    model_.SSTab1().Select(4);
  }

  QLineEdit* Cell(int cell) {
    // Returns nullptr when no such cell exists. The tests pair cell n with image byte 0x1000 + n,
    // for example cell 0x94 with byte 0x1094.
    return view_.findChild<QLineEdit*>(QString::fromStdString(Indexed("SETUP_DATA_TXTBOX", cell)));
  }

  ScriptedUserInterface ui_;
  VirtualClock clock_;
  MainWindow model_;
  MainWindowView view_;
};

TEST_F(WindowTest, TypedCellReachesTheModel) {
  OpenMemoryTab();
  QLineEdit* cell = Cell(0x94);  // a byte that no start-up default fills
  ASSERT_NE(cell, nullptr);
  // Two lower-case hex keys give one stored byte: "4c" becomes 0x4C.
  QTest::keyClicks(cell, "4c");
  EXPECT_EQ(model_.Image().ReadImageByte(0x1094), 0x4C);
}

TEST_F(WindowTest, CellRefusesNonHexAndThirdCharacter) {
  OpenMemoryTab();
  QLineEdit* cell = Cell(0x91);
  // Trace: G and Z are refused as non-hex, and 1 and 2 are taken. The 3 is refused as a third
  // character, which leaves "12".
  QTest::keyClicks(cell, "G1Z23");
  EXPECT_EQ(model_.Image().CellText(0x91), "12");
}

TEST_F(WindowTest, ModelChangeReachesTheWidget) {
  // No tab is opened here; a write in the model still reaches the cell's widget.
  model_.Image().WriteImageByte(0x1085, 0x33);
  EXPECT_EQ(Cell(0x85)->text(), "33");
  // Setting this bit turns 0x33 into 0xB3, that is 0x33 | 0x80, and the cell's text follows.
  model_.Image().SetImageBit(0x1085, 1, 1);
  EXPECT_EQ(Cell(0x85)->text(), "B3");
}

TEST_F(WindowTest, ClickOnCellAsksForAHexValue) {
  OpenMemoryTab();
  // The queued answer is lower case, and the cell shows it upper case.
  ui_.QueueAnswer({ScriptedUserInterface::Answer::Kind::Text, "e7"});
  QTest::mouseClick(Cell(0x20), Qt::LeftButton);
  ASSERT_EQ(ui_.Records().size(), 1u);
  EXPECT_EQ(ui_.Records()[0].title, "INPUT NUMBER BY HEX");
  EXPECT_EQ(Cell(0x20)->text(), "E7");
}

TEST_F(WindowTest, StructureFollowsTheModel) {
  auto* tabs = view_.findChild<QTabWidget*>("SSTab1");
  ASSERT_NE(tabs, nullptr);
  // Five tabs; only tab 1 of the closed ones is open to users, and its caption is the design-time
  // text as spelled there.
  ASSERT_EQ(tabs->count(), 5);
  EXPECT_EQ(tabs->tabText(1), "User-Infomation");
  EXPECT_TRUE(tabs->isTabEnabled(1));
  for (int tab : {2, 3, 4}) EXPECT_FALSE(tabs->isTabEnabled(tab)) << tab;

  QStringList menus;
  for (QAction* action : view_.menuBar()->actions()) menus << action->text();
  EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&Tools", "&Help", "&About"}));
  // The window has no close button, and its title keeps the trailing space.
  EXPECT_FALSE(view_.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(view_.windowTitle(), "K-9R SETUP PROGRAM ");
}

TEST_F(WindowTest, CloseRequestAsksTheExitQuestion) {
  // With no answer queued for the exit question, the scripted user's reply leaves the window open
  // and the model not ended.
  view_.close();
  ASSERT_EQ(ui_.Records().size(), 1u);
  EXPECT_EQ(ui_.Records()[0].text, "Are you sure to exit program?");
  EXPECT_TRUE(view_.isVisible()) << "answered no: the window stays";
  EXPECT_FALSE(model_.Ended());
}

TEST_F(WindowTest, ContactFieldsTakeTypingAndEnterMovesOn) {
  model_.SSTab1().Select(1);
  view_.activateWindow();
  // Focus moves and key clicks need the window to be active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view_));
  auto* phone = view_.findChild<QLineEdit*>("USER_TELEPHONE");
  ASSERT_NE(phone, nullptr);
  phone->setFocus();
  QTest::keyClicks(phone, "040 1234");
  // Enter in a one-line field moves focus to the next field.
  QTest::keyClick(phone, Qt::Key_Return);
  EXPECT_EQ(model_.Controls().Get<TextField>("USER_TELEPHONE").Text(), "040 1234");
  EXPECT_EQ(QApplication::focusWidget(), view_.findChild<QWidget*>("USER_FAX"));

  auto* frequency = view_.findChild<QLineEdit*>("DISTRIBUTOR_FRQ1");
  frequency->setFocus();
  // The dot is not stored: it moves focus on to the second frequency field.
  QTest::keyClicks(frequency, "433.");
  ASSERT_EQ(QApplication::focusWidget(), view_.findChild<QWidget*>("DISTRIBUTOR_FRQ2"));
  // Only three of the four digits are kept, so the second field holds "925".
  QTest::keyClicks(QApplication::focusWidget(), "9251");
  EXPECT_EQ(model_.Controls().Get<TextField>("DISTRIBUTOR_FRQ1").Text(), "433");
  EXPECT_EQ(model_.Controls().Get<TextField>("DISTRIBUTOR_FRQ2").Text(), "925");

  auto* address = view_.findChild<QPlainTextEdit*>("USER_ADDRESS");
  address->setFocus();
  QTest::keyClicks(address, "Dock 4");
  // In the address box, Enter moves focus on, wrapping to the phone field, instead of breaking a
  // line.
  QTest::keyClick(address, Qt::Key_Return);
  EXPECT_EQ(model_.Controls().Get<TextField>("USER_ADDRESS").Text(), "Dock 4") << "Enter breaks no line here";
  EXPECT_EQ(QApplication::focusWidget(), phone);

  auto* remark = view_.findChild<QPlainTextEdit*>("USER_REMARK");
  remark->setFocus();
  QTest::keyClicks(remark, "a");
  // In the remark box, Enter does break a line.
  QTest::keyClick(remark, Qt::Key_Return);
  QTest::keyClicks(remark, "b");
  EXPECT_EQ(model_.Controls().Get<TextField>("USER_REMARK").Text(), "a\nb");

  // Non-ASCII text set in the model reaches the widget unchanged.
  model_.Controls().Get<TextField>("DISTRIBUTOR_COMPANY_NAME").SetText("Hebezeug M\u00fcller GmbH");
  EXPECT_EQ(view_.findChild<QLineEdit*>("DISTRIBUTOR_COMPANY_NAME")->text(), QString("Hebezeug M\u00fcller GmbH"));
  QDir().mkpath("screenshots");
  EXPECT_TRUE(view_.grab().save("screenshots/user-info.png"));
}

TEST_F(WindowTest, ChineseLanguageFileShowsInTheWindow) {
  // The Language command asks for a file, and the queued File answer supplies the Chinese language
  // file.
  ui_.QueueAnswer({ScriptedUserInterface::Answer::Kind::File, K9R_SOURCE_DIR "/data/CHT.ini"});
  model_.RunCommand(Command::Language);
  QStringList menus;
  for (QAction* action : view_.menuBar()->actions()) menus << action->text();
  // Alt+F, Alt+T, Alt+H and Alt+A open them, as in every language.
  // Edit is one of the program's own words, which this scripted user does not translate.
  EXPECT_EQ(menus, (QStringList{"\u6a94\u6848(&F)", "&Edit", "\u5de5\u5177(&T)", "\u8aaa\u660e(&H)", "\u95dc\u65bc(&A)"}));
  auto* tabs = view_.findChild<QTabWidget*>("SSTab1");
  EXPECT_EQ(tabs->tabText(1), "\u4f7f\u7528\u8005\u8cc7\u6599");
  model_.SSTab1().Select(1);
  // Lets the re-layout run before visibility is checked.
  QApplication::processEvents();  // the window lays itself out anew for the taller script
  EXPECT_TRUE(view_.findChild<QLineEdit*>("USER_TELEPHONE")->isVisible());
  EXPECT_TRUE(view_.findChild<QPlainTextEdit*>("USER_REMARK")->isVisible());
  QDir().mkpath("screenshots");
  EXPECT_TRUE(view_.grab().save("screenshots/user-info-chinese.png"));

  // Loading the English file afterwards replaces the Chinese texts. Its tab caption differs from
  // the design-time spelling checked in StructureFollowsTheModel.
  ui_.QueueAnswer({ScriptedUserInterface::Answer::Kind::File, K9R_SOURCE_DIR "/data/ENG.ini"});
  model_.RunCommand(Command::Language);
  EXPECT_EQ(tabs->tabText(1), "User Information");
  EXPECT_EQ(view_.menuBar()->actions().front()->text(), "&File");
}

TEST_F(WindowTest, MenuEntriesHaveTheirShortcutsAndAltKeys) {
  const std::pair<const char*, QKeySequence> shortcuts[] = {
      {"mnuload", QKeySequence::Open},    {"mnusaveas", QKeySequence::Save},
      {"mnuprinter", QKeySequence::Print}, {"mnuexit", QKeySequence::Quit},
      {"mmuReadSetupData", QKeySequence(Qt::Key_F5)},
      {"mnuundo", QKeySequence::Undo},     {"mnuredo", QKeySequence(Qt::CTRL | Qt::Key_Y)},
  };
  for (const auto& [name, shortcut] : shortcuts) {
    auto* action = view_.findChild<QAction*>(name);
    ASSERT_NE(action, nullptr) << name;
    EXPECT_EQ(action->shortcut(), shortcut) << name;
  }
  EXPECT_EQ(view_.findChild<QAction*>("mnuexit")->text(), "E&xit");
  // MenuText doubles each ampersand of the caption and puts one before the key letter. "R&D" with
  // D gives "R&&" followed by "&D".
  EXPECT_EQ(MenuText("R&D", 'D'), "R&&&D") << "an ampersand of the caption stays one";
  EXPECT_EQ(MenuText("VER", 'V'), "&VER");
}

// Each key typed into a cell is a step of the edit history; Ctrl+Z in the
// cell takes back the window's steps, not the text box's own typing.
TEST_F(WindowTest, CtrlZAndCtrlYMoveThroughWhatTheUserTyped) {
  // main builds a UserActionApplication, so this cast holds. Pointing it at the model's history
  // makes keys and clicks into history steps. It is pointed back at nullptr at the end, so later
  // tests do not feed this fixture's history once it is gone.
  auto& app = static_cast<UserActionApplication&>(*QApplication::instance());
  app.DeliverUserActionsTo(&model_.History());
  OpenMemoryTab();
  view_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view_));
  QLineEdit* cell = Cell(0x94);
  cell->setFocus();
  QAction* undo = view_.findChild<QAction*>("mnuundo");
  QAction* redo = view_.findChild<QAction*>("mnuredo");
  EXPECT_FALSE(undo->isEnabled());

  QTest::keyClicks(cell, "4c");
  EXPECT_TRUE(undo->isEnabled());
  QTest::keyClick(cell, Qt::Key_Z, Qt::ControlModifier);
  // Each key was its own step. The first Ctrl+Z leaves "4", and the second empties the cell and
  // disables Undo while enabling Redo.
  EXPECT_EQ(model_.Image().CellText(0x94), "4");
  EXPECT_EQ(cell->text(), "4");
  QTest::keyClick(cell, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(model_.Image().CellText(0x94), "");
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_TRUE(redo->isEnabled());
  // Ctrl+Y gives back only the last step taken back, which is the "4".
  QTest::keyClick(cell, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(model_.Image().CellText(0x94), "4");
  app.DeliverUserActionsTo(nullptr);
}

// A word typed into a text of the setup is one step. A click or another
// text ends it; each cell's key stays a step of its own (above).
TEST_F(WindowTest, CtrlZTakesBackTheWordTypedIntoAContactField) {
  auto& app = static_cast<UserActionApplication&>(*QApplication::instance());
  app.DeliverUserActionsTo(&model_.History());
  model_.SSTab1().Select(1);
  view_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view_));
  auto* company = view_.findChild<QLineEdit*>("USER_COMPANY");
  auto* engineer = view_.findChild<QLineEdit*>("USER_ENGINEER");
  QAction* undo = view_.findChild<QAction*>("mnuundo");
  const auto text = [this](const char* field) { return model_.EditedSetup().Text(field); };

  company->setFocus();
  QTest::keyClicks(company, "Acme");
  // The click ends the "Acme" step, so " Ltd" becomes a second step. Moving focus to the engineer
  // field ends that one, and "Lee" is a third.
  QTest::mouseClick(company, Qt::LeftButton);
  QTest::keyClicks(company, " Ltd");
  engineer->setFocus();
  QTest::keyClicks(engineer, "Lee");

  // Three undos walk back "Lee", then " Ltd", then "Acme"; one redo brings back "Acme" only.
  QTest::keyClick(engineer, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text("USER_ENGINEER"), "");
  EXPECT_EQ(text("USER_COMPANY"), "Acme Ltd");
  QTest::keyClick(engineer, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text("USER_COMPANY"), "Acme");
  EXPECT_EQ(company->text(), "Acme");
  QTest::keyClick(engineer, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text("USER_COMPANY"), "");
  EXPECT_FALSE(undo->isEnabled());
  QTest::keyClick(engineer, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(text("USER_COMPANY"), "Acme");
  app.DeliverUserActionsTo(nullptr);
}

// A .K9S file dragged onto the window is taken and opened as File > Load
// would; any other file is not taken.
TEST_F(WindowTest, ASetupFileDroppedOnTheWindowIsOpened) {
  struct Case {
    const char* file;
    bool taken;
  };
  // Neither path exists: the .txt file must be refused on drag-enter, and the .k9s file taken and
  // then reported missing when opened.
  for (const Case c : {Case{"/nowhere/crane.txt", false}, Case{"/nowhere/crane.k9s", true}}) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(c.file)});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view_, &enter);
    EXPECT_EQ(enter.isAccepted(), c.taken) << c.file;
    const std::size_t before = ui_.Records().size();
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view_, &drop);
    if (!c.taken) {
      // A refused file leaves no message.
      EXPECT_EQ(ui_.Records().size(), before) << c.file;
      continue;
    }
    ASSERT_EQ(ui_.Records().size(), before + 1);
    // A taken file adds exactly one message, which names the path.
    EXPECT_EQ(ui_.Records().back().text, std::string("The setup file ") + c.file + " is not there any more.");
  }
}

TEST_F(WindowTest, ScreenshotsOfTheWindow) {
  // Written for people to look at; the test only checks they were made.
  QDir().mkpath("screenshots");
  // Relative to the working directory of the test run.
  EXPECT_TRUE(view_.grab().save("screenshots/main-window.png"));
  OpenMemoryTab();
  EXPECT_TRUE(view_.grab().save("screenshots/mem-b.png"));
}

TEST_F(WindowTest, TransmitterPictureFollowsTheUnitType) {
  // The picture widget is owned here and built on its own, not inside the window.
  std::unique_ptr<QWidget> pictures(BuildTransmitterPictures(model_));
  QDir().mkpath("screenshots");
  pictures->resize(160, 400);
  pictures->show();
  auto* standard = pictures->findChild<QWidget*>("Picture1");
  auto* sixPair = pictures->findChild<QWidget*>("Picture2");
  ASSERT_TRUE(standard && sixPair);
  // The drawing loads without any file on disk.
  EXPECT_TRUE(static_cast<QSvgWidget*>(standard)->renderer()->isValid()) << "the drawing is built in";
  EXPECT_TRUE(standard->isVisible());
  EXPECT_FALSE(sixPair->isVisible());
  QApplication::processEvents();
  EXPECT_TRUE(pictures->grab().save("screenshots/picture-standard.png"));
  // The pictures' visibility follows the model's Picture1 and Picture2 controls. processEvents
  // runs before each grab so the change is painted.
  model_.Controls().Get<Control>("Picture1").SetVisible(false);
  model_.Controls().Get<Control>("Picture2").SetVisible(true);
  EXPECT_FALSE(standard->isVisible());
  EXPECT_TRUE(sixPair->isVisible());
  QApplication::processEvents();
  EXPECT_TRUE(pictures->grab().save("screenshots/picture-six-pair.png"));
}

}  // namespace
}  // namespace k9r

int main(int argc, char** argv) {
  // Set before the application is constructed, so Qt uses the offscreen platform. The application
  // is built before InitGoogleTest, so Qt removes its own arguments from argv first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  k9r::UserActionApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
