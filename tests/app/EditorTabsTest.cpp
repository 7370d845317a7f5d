/*
 * Drives the Qt view of the main window offscreen over a model started with a scripted user and a
 * virtual clock. Each fixture starts the model, shows the view and processes events so the widgets
 * reflect the model before a test reads them. Tests then check that the first tab's shown controls
 * fit, that choosing list items writes the model's cells and updates other lists, that pair
 * buttons pass Enter and clicks to the model, and that a sent Tab moves the focus.
 */
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "app/MainWindowView.h"
#include "app/QtUserInterface.h"
#include "core/Clock.h"
#include "editor/MainWindow.h"
#include "editor/PairEditing.h"
#include "core/ScriptedUserInterface.h"

namespace k9r {
namespace {

class FunctionTabTest : public ::testing::Test {
 protected:
  // model_ is declared before view_, so it is built before the view that takes it; processEvents
  // lets the shown view lay itself out.
  FunctionTabTest() : model_(ui_, clock_), view_(model_) {
    model_.StartUp();
    view_.show();
    QApplication::processEvents();
  }

  template <class W>
  W* Widget(std::string_view name) {
    // Looks the widget up by object name and yields nullptr when none matches; the size is passed
    // because a string_view need not end in a terminator.
    return view_.findChild<W*>(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
  }
  QWidget* Page() { return view_.findChild<QTabWidget*>("SSTab1")->widget(0); }

  // The six-pair unit shows pair R5/R6 where the standard unit has its F1 key.
  void ShowSixPairLayout() {
    // These are the F1 key's captions, lists and delay controls; hiding them in the model and
    // showing PAIR5_FRAME gives the six-pair arrangement.
    for (const char* f1 : {"Label1(87)", "F1_MODE", "ACCDELAY_DOWN_F1", "Label1(64)", "TIME_ACCDELAY_DN_F1",
                           "Label1(70)", "CONTROL_FUNC_F1"}) {
      model_.Controls().Get<Control>(f1).SetVisible(false);
    }
    model_.Controls().Get<Control>("PAIR5_FRAME").SetVisible(true);
    // The view follows the model's visibility only once pending events run.
    QApplication::processEvents();
  }

  // Every shown list, button and field of the tab lies inside the tab and
  // is wide enough for what it shows.
  void ExpectEverythingFits() {
    QWidget* page = Page();
    const QRect pageRect = page->rect();
    int checked = 0;
    // Only lists, buttons, fields and labels shown relative to the page are checked; group frames
    // and hidden widgets are skipped.
    for (QWidget* widget : page->findChildren<QWidget*>()) {
      const bool control = qobject_cast<QComboBox*>(widget) || qobject_cast<QPushButton*>(widget) ||
                           qobject_cast<QLineEdit*>(widget) || qobject_cast<QLabel*>(widget);
      if (!control || !widget->isVisibleTo(page)) continue;
      ++checked;
      // Maps the widget's origin into page coordinates, so nested widgets are compared against the
      // page's own rectangle.
      const QRect rect(widget->mapTo(page, QPoint(0, 0)), widget->size());
      EXPECT_TRUE(pageRect.contains(rect)) << widget->objectName().toStdString() << " lies outside the tab";
      if (auto* list = qobject_cast<QComboBox*>(widget)) {
        // A list narrower than its size hint would cut its longest item.
        EXPECT_GE(list->width(), list->sizeHint().width()) << list->objectName().toStdString() << " is clipped";
      }
    }
    // Requiring more than 100 checks keeps the test from passing when the lookup finds almost
    // nothing.
    EXPECT_GT(checked, 100);
  }

  void SaveScreenshot(const char* name) {
    QDir().mkpath("screenshots");
    EXPECT_TRUE(view_.grab().save(QString("screenshots/%1.png").arg(name)));
  }

  ScriptedUserInterface ui_;
  VirtualClock clock_;
  MainWindow model_;
  MainWindowView view_;
};

TEST_F(FunctionTabTest, StandardLayoutFitsTheWindow) {
  ASSERT_TRUE(Widget<QComboBox>("F1_MODE")->isVisible());
  ASSERT_FALSE(Widget<QPushButton>("FUNC_MODE_SELECT(5)")->isVisible());
  ExpectEverythingFits();
  SaveScreenshot("function-tab-standard");
}

TEST_F(FunctionTabTest, SixPairLayoutFitsTheWindow) {
  ShowSixPairLayout();
  ASSERT_TRUE(Widget<QPushButton>("FUNC_MODE_SELECT(5)")->isVisible());
  ASSERT_FALSE(Widget<QComboBox>("F1_MODE")->isVisible());
  // The settings that only some states show, shown at once.
  model_.Controls().Get<Choice>("POWER_ON_MODE").Select(2);
  // These show only in some states; showing them together checks the most crowded layout.
  model_.Controls().Get<Control>("INTERLOCK_DELAY_TIME_UPDN(5)").SetVisible(true);
  model_.Controls().Get<Control>("Label1(73)").SetVisible(true);
  QApplication::processEvents();
  ExpectEverythingFits();
  SaveScreenshot("function-tab-six-pair");
}

TEST_F(FunctionTabTest, ChoosingAnItemWritesTheCellsAndUpdatesOtherLists) {
  auto* transmitMode = Widget<QComboBox>("TRANSMIT_MODE");
  ASSERT_NE(transmitMode, nullptr);
  QTest::keyClick(transmitMode, Qt::Key_Down);
  EXPECT_EQ(model_.Controls().Get<Choice>("TRANSMIT_MODE").Text(), "Non-Continuous");
  // Cell 0x92 is 146, the index of the memory text box that must show the same value.
  EXPECT_EQ(model_.Image().CellText(0x92), "88");
  EXPECT_EQ(Widget<QLineEdit>("SETUP_DATA_TXTBOX(146)")->text(), "88") << "the MEM-B cell shows it";
  EXPECT_EQ(Widget<QComboBox>("PASSIVE_ACT")->currentText(), "Relay-Off");
  EXPECT_FALSE(Widget<QWidget>("AUTO_OFF_TX_TIMES_BOX")->isVisible());
}

TEST_F(FunctionTabTest, EmergencyStopListOfOneKeyMovesTheOther) {
  QTest::keyClick(Widget<QComboBox>("CONTROL_FUNC_UD(3)"), Qt::Key_Down);
  EXPECT_EQ(Widget<QComboBox>("CONTROL_FUNC_UD(2)")->currentText(), "Bypass EMS");
  EXPECT_EQ(model_.Image().CellText(0xA2), "FF");
}

TEST_F(FunctionTabTest, EnterOnAPairButtonGoesToTheModel) {
  auto* pairButton = Widget<QPushButton>("FUNC_MODE_SELECT(2)");
  // Enter only asks the user interface to send a Tab and leaves the mode panel closed; the mouse
  // click below opens it with pair 2 in focus.
  QTest::keyClick(pairButton, Qt::Key_Return);
  EXPECT_EQ(ui_.SentKeys(), std::vector<std::string>{"{tab}"});
  EXPECT_FALSE(model_.Controls().Get<Control>("SELECT_MODETYPE").Visible());
  QTest::mouseClick(pairButton, Qt::LeftButton);
  EXPECT_TRUE(model_.Controls().Get<Control>("SELECT_MODETYPE").Visible());
  EXPECT_EQ(model_.Pairs().PairInFocus(), 2);
}

TEST_F(FunctionTabTest, DebugFunctionsTabShowsItsSettingsOnceOpened) {
  // Closed to users; opened here as a debug run would.
  model_.SSTab1().SetTabEnabled(2, true);
  model_.SSTab1().Select(2);
  QApplication::processEvents();
  EXPECT_TRUE(Widget<QGroupBox>("SPEC_FUNC")->isVisible());
  EXPECT_EQ(Widget<QComboBox>("ems_times")->currentText(), "10");
  EXPECT_EQ(Widget<QComboBox>("R6_DELAYTIME")->currentText(), "05");
  QTest::keyClick(Widget<QComboBox>("LOWER_BATTERY"), Qt::Key_Down);
  EXPECT_EQ(model_.Controls().Get<Choice>("LOWER_BATTERY").Text(), "Continuous");
  SaveScreenshot("debug-functions-tab");
}

TEST_F(FunctionTabTest, ListsTheUnitDoesNotStoreAreGreyedAndSayWhy) {
  for (const char* name : {"UP_DELAYTIME", "R6_DELAYTIME", "BATTERY_TIMES", "CHKSUM_SW1"}) {
    QComboBox* list = Widget<QComboBox>(name);
    EXPECT_FALSE(list->isEnabled()) << name;
    // The reason is read from the tooltip of the list's parent row, not from the list itself.
    EXPECT_FALSE(list->parentWidget()->toolTip().isEmpty()) << name << ": the row's tooltip says why";
  }
}

TEST(QtUserInterfaceTest, SentTabMovesTheFocusOn) {
  QWidget window;
  auto* first = new QPushButton("first", &window);
  auto* second = new QPushButton("second", &window);
  second->move(0, 40);
  window.show();
  // Keyboard focus goes only to widgets of the active window, so the window is made active before
  // focus is set.
  QApplication::setActiveWindow(&window);
  first->setFocus();
  ASSERT_TRUE(first->hasFocus());
  QtUserInterface ui;
  ui.SendKeys("{tab}");
  EXPECT_TRUE(second->hasFocus());
}

}  // namespace
}  // namespace k9r
