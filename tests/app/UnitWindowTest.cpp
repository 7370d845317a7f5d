// The window with a unit behind it: the port list, the READ/WRITE buttons,
// the locked window during a device operation, and the unit's pictures.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "app/MainWindowView.h"
#include "core/Clock.h"
#include "editor/DeviceLink.h"
#include "editor/MainWindow.h"
#include "editor/PortSelector.h"
#include "core/ScriptedUserInterface.h"
#include "sim/DemoUnit.h"

namespace k9r {
namespace {

class UnitWindowTest : public ::testing::Test {
 protected:
  // ui_ and clock_ are passed to model_ before they are used, which only works because both fields
  // are declared above model_; likewise view_ binds to model_ after it exists. StartUp runs before
  // show, so the first painted window already holds the start-up state.
  UnitWindowTest() : model_(ui_, clock_), view_(model_) {
    model_.StartUp();
    view_.show();
  }
  // Builds an in-process demo unit on the fixture's virtual clock, with fresh memory in six-pair
  // or standard layout, attaches its serial port with the demo product data, and adds its port
  // name to the port list for this run. A second call replaces unit_ and destroys the earlier
  // unit.
  void ConnectDemoUnit(bool sixPair) {
    unit_ = std::make_unique<sim::InProcessDemoUnit>(clock_, sim::FreshDemoMemory(sixPair));
    model_.AttachSerialPort(unit_->Port(), sim::DemoProductData());
    model_.Ports().ShowPortForThisRun(sim::InProcessDemoUnit::kPortName);
  }
  template <class Widget>
  Widget* Find(const char* name) {
    // Looks the widget up by object name and type anywhere under the view; when nothing matches, a
    // non-fatal failure names the missing widget.
    auto* widget = view_.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  // A real mouse click, so the button's own signal path runs rather than a direct call into the
  // model.
  void Click(const char* button) { QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton); }

  ScriptedUserInterface ui_;
  VirtualClock clock_;
  // Declared before model_ and view_, so members being destroyed in reverse order means the unit
  // outlives both.
  std::unique_ptr<sim::InProcessDemoUnit> unit_;
  MainWindow model_;
  MainWindowView view_;
};

TEST_F(UnitWindowTest, APortChosenInTheListReachesTheLink) {
  QComboBox* ports = Find<QComboBox>("COM_PORT_SETUP");
  // The list holds at least 16 entries and entry 15 reads COM16, so entry n stands for port n + 1:
  // activating entry 2 gives port number 3.
  ASSERT_GE(ports->count(), 16);
  EXPECT_EQ(ports->itemText(15), "COM16");
  ports->activated(2);
  EXPECT_EQ(model_.Ports().PortNumber(), 3);
  // The note label stays hidden until a note is set and shows once one is.
  EXPECT_FALSE(Find<QLabel>("LINK_NOTE")->isVisible());
  model_.Ports().SetNote("DEMO UNIT");
  EXPECT_TRUE(Find<QLabel>("LINK_NOTE")->isVisible());
}

TEST_F(UnitWindowTest, ReadFillsTheUnitInformationAndSwitchesThePicture) {
  ConnectDemoUnit(true);
  Click("READ_SETUP_DATA");
  EXPECT_EQ(Find<QLineEdit>("RC_ID_CODE")->text(), "24000000");
  EXPECT_EQ(Find<QLineEdit>("SERIAL_NUMBER_TXT")->text(), "24000123");
  // The expected model text keeps its leading space.
  EXPECT_EQ(Find<QLineEdit>("RC_MODETYPES")->text(), " K9R-16A/B");
  // After a read the ID field's background takes this colour.
  EXPECT_EQ(Find<QLineEdit>("RC_ID_CODE")->palette().color(QPalette::Base), QColor(255, 224, 192));
  // A six-pair unit hides the standard picture and shows Picture2.
  EXPECT_FALSE(Find<QWidget>("Picture1")->isVisible());
  EXPECT_TRUE(Find<QWidget>("Picture2")->isVisible());
  EXPECT_EQ(Find<QProgressBar>("ProgressBar1")->value(), 100);
}

TEST_F(UnitWindowTest, TheWindowIsLockedWhileTheUnitIsWrittenAndUnlockedAfter) {
  ConnectDemoUnit(false);
  // The write is done on a unit that was read first.
  Click("READ_SETUP_DATA");
  int repliesSeenLocked = 0;
  int repliesSeenUnlocked = 0;
  // Every reply of the unit during the write looks at the window.
  auto* fakePort = dynamic_cast<sim::FakeSerialPort*>(&unit_->Port());
  ASSERT_NE(fakePort, nullptr);
  // Runs on each reply of the unit and counts whether the window was locked at that moment: READ
  // disabled, the port list disabled and the user interface busy. The reply is passed back
  // unchanged, so the write itself goes on as normal.
  fakePort->SetReplyFilter([&](const sim::LoaderEngine&, Bytes reply) {
    const bool locked = !Find<QPushButton>("READ_SETUP_DATA")->isEnabled() &&
                        !Find<QComboBox>("COM_PORT_SETUP")->isEnabled() && ui_.Busy();
    (locked ? repliesSeenLocked : repliesSeenUnlocked)++;
    return reply;
  });
  // The scripted user's answer to the first question the write asks.
  ui_.QueueAnswer({ScriptedUserInterface::Answer::Kind::Yes, ""});
  Click("WRITE_SETUP_DATA");
  EXPECT_GT(repliesSeenLocked, 5);  // sync and password, unit information, version, erase, write, read-back
  EXPECT_EQ(repliesSeenUnlocked, 0);
  EXPECT_TRUE(Find<QPushButton>("READ_SETUP_DATA")->isEnabled());
  EXPECT_TRUE(Find<QPushButton>("WRITE_SETUP_DATA")->isEnabled());
  EXPECT_FALSE(ui_.Busy());
  // The last message shown is the write's completion text.
  EXPECT_EQ(ui_.Records().back().text, "資料燒錄完成!!! ");
}

}  // namespace
}  // namespace k9r
