// The commands around the editor: advanced mode and its toolbar buttons,
// New, Link, the buttons that wait for a setup, the status bar and help.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "UnitFixture.h"
#include "editor/AdvancedMode.h"
#include "editor/ModelDump.h"
#include "editor/SetupFileCommands.h"
#include "editor/StatusLine.h"
#include "editor/UnsavedWork.h"

namespace k9r {
namespace {

// Tab indices of the window's tab control; tab 0 is the one every mode can show.
constexpr int kSpecialFunctionsTab = 2;
constexpr int kLowerMemoryTab = 3;
constexpr int kUpperMemoryTab = 4;
// The toolbar keys that are shown only in advanced mode.
const char* const kTabKeys[] = {"1000h-MEM-TABLE", "1080h-MEM-TABLE", "CLOSE MEM-TABLE", "SPEC_FUNC"};

class WindowCommandsTest : public UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    InstallSetupFileCommands(window);
  }
  // An enabled tab is what these tests call open.
  bool TabOpen(int tab) const { return window.SSTab1().TabEnabled(tab); }
  bool ButtonShown(const char* key) const {
    const Toolbar::ToolButton* button = window.K9R_P1_Toolbar().FindKey(key);
    // A key missing from the toolbar counts as not shown, just like one that is hidden.
    return button && button->visible;
  }
  void ClickMenu(const char* name) { window.Menu(name).Click(); }
  bool Enabled(const char* name) const { return window.Controls().Find(name)->Enabled(); }
  const ScriptedUserInterface::Record& LastRecord() const { return ui.Records().back(); }
  // Every control of the setup as the dump shows it, without what tells
  // about the program rather than the setup; flattened, so that a
  // difference names its control.
  nlohmann::json SetupControls() {
    nlohmann::ordered_json dump = DumpModel(window, {});
    nlohmann::ordered_json controls = dump["controls"];
    // These controls report the port, link, progress and file of the program rather than the
    // setup, so they would differ after a read even when the setup is the same.
    for (const char* name : {"K9R_SETUP_PROGRAM", "STATUS_PORT", "STATUS_LINK", "STATUS_ACTION", "STATUS_FILE",
                             "ProgressBar1", "LINK_NOTE", "COM_PORT_SETUP"}) {
      controls.erase(name);
    }
    // Flattening turns nested keys into paths, so a diff or a failed comparison names the cell or
    // control that differs.
    return nlohmann::json({{"cells", dump["cells"]}, {"controls", controls}}).flatten();
  }

  k9r::testing::TempFolder folder_;
};

TEST_F(WindowCommandsTest, OutOfAdvancedModeTheTabsAreClosedAndTheirButtonsHidden) {
  for (int tab : {kSpecialFunctionsTab, kLowerMemoryTab, kUpperMemoryTab}) EXPECT_FALSE(TabOpen(tab));
  for (const char* key : kTabKeys) EXPECT_FALSE(ButtonShown(key)) << key;
  // ClickKey returns false when a button is hidden, not only when the key is unknown.
  EXPECT_FALSE(window.K9R_P1_Toolbar().ClickKey("SPEC_FUNC")) << "a hidden button cannot be clicked";
  EXPECT_TRUE(ButtonShown("New"));
  EXPECT_TRUE(ButtonShown("Link"));
}

TEST_F(WindowCommandsTest, SwitchingAdvancedModeOnAsksOnceWithAWarning) {
  // The warning is shown before the mode switches, and No leaves advanced mode off.
  ui.QueueAnswer({Kind::No, ""});
  ClickMenu("mnuadvanced");
  EXPECT_EQ(LastRecord().icon, MessageIcon::Warning);
  EXPECT_FALSE(window.Advanced().On()) << "answered No";
  EXPECT_FALSE(TabOpen(kUpperMemoryTab));

  ui.QueueAnswer({Kind::Yes, ""});
  ClickMenu("mnuadvanced");
  EXPECT_TRUE(window.Advanced().On());
  EXPECT_TRUE(window.Menu("mnuadvanced").Checked());
  for (int tab : {kSpecialFunctionsTab, kLowerMemoryTab, kUpperMemoryTab}) EXPECT_TRUE(TabOpen(tab));
  for (const char* key : kTabKeys) EXPECT_TRUE(ButtonShown(key)) << key;

  ClickMenu("mnuadvanced");
  EXPECT_FALSE(window.Advanced().On());
  EXPECT_FALSE(TabOpen(kLowerMemoryTab));
  // Records are counted after a full on-off cycle, so switching on a second time must add no new
  // warning.
  const std::size_t records = ui.Records().size();
  ClickMenu("mnuadvanced");
  EXPECT_TRUE(window.Advanced().On());
  EXPECT_EQ(ui.Records().size(), records) << "the warning comes once a run";
}

TEST_F(WindowCommandsTest, TheToolbarButtonsOfAdvancedModeOpenTheirTabs) {
  window.Advanced().SwitchOn();
  // CLOSE MEM-TABLE goes back to tab 0 rather than opening a tab of its own.
  const std::pair<const char*, int> cases[] = {
      {"1000h-MEM-TABLE", kLowerMemoryTab},
      {"1080h-MEM-TABLE", kUpperMemoryTab},
      {"SPEC_FUNC", kSpecialFunctionsTab},
      {"CLOSE MEM-TABLE", 0},
  };
  for (const auto& [key, tab] : cases) {
    ASSERT_TRUE(window.K9R_P1_Toolbar().ClickKey(key)) << key;
    EXPECT_EQ(window.SSTab1().Index(), tab) << key;
  }
}

TEST_F(WindowCommandsTest, LeavingAdvancedModeOnAnOpenTabGoesBackToTheFirst) {
  window.Advanced().SwitchOn();
  window.K9R_P1_Toolbar().ClickKey("1080h-MEM-TABLE");
  ClickMenu("mnuadvanced");
  EXPECT_EQ(window.SSTab1().Index(), 0);
}

TEST_F(WindowCommandsTest, AdvancedModeOutlivesAStartUpAgain) {
  window.Advanced().SwitchOn();
  // Starting up again must not reset the advanced tabs and buttons.
  window.StartUp();
  EXPECT_TRUE(TabOpen(kUpperMemoryTab));
  EXPECT_TRUE(ButtonShown("SPEC_FUNC"));
}

TEST_F(WindowCommandsTest, NewGoesBackToWhatStartUpShowedAfterAskingToSave) {
  // Taken before any read, so New must bring back the controls as the start-up left them, not as
  // the read set them.
  const nlohmann::json atStart = SetupControls();
  Read();
  window.Controls().Get<TextField>("USER_COMPANY").SetText("Harbour cranes Ltd");
  ASSERT_NE(SetupControls(), atStart);

  // Cancel on the save question leaves the edited setup in place.
  ui.QueueAnswer({Kind::Cancel, ""});
  window.K9R_P1_Toolbar().ClickKey("New");
  EXPECT_EQ(LastRecord().buttons, MessageButtons::SaveDiscardCancel);
  EXPECT_EQ(Text("USER_COMPANY"), "Harbour cranes Ltd") << "cancelled";

  ui.QueueAnswer({Kind::Discard, ""});
  ClickMenu("mnunew");
  // An empty JSON patch means no cell or setup control differs from the start-up snapshot.
  EXPECT_EQ(nlohmann::json::diff(atStart, SetupControls()).dump(), "[]");
  EXPECT_FALSE(window.Unsaved().Changed());
  // After New, the write button is disabled again, just as it is before any read.
  EXPECT_FALSE(Enabled("WRITE_SETUP_DATA")) << "a new setup is nothing to write";
}

TEST_F(WindowCommandsTest, WriteAndPrintWaitForASetup) {
  EXPECT_FALSE(Enabled("WRITE_SETUP_DATA"));
  EXPECT_FALSE(Enabled("PRINTER_MAIN"));
  EXPECT_TRUE(Enabled("READ_SETUP_DATA"));
  Read();
  EXPECT_TRUE(Enabled("WRITE_SETUP_DATA"));
  EXPECT_TRUE(Enabled("PRINTER_MAIN"));
  // The menu entry still explains why there is nothing to write.
  window.Image().SetCellText(ImageCellIndex(0x1080), "");
  EXPECT_FALSE(Enabled("WRITE_SETUP_DATA"));
  ClickMenu("mnuWriteSetupData");
  EXPECT_TRUE(Shown("SETUP-DATA must be loaded,Please"));
}

TEST_F(WindowCommandsTest, LinkChoosesThePortInADialog) {
  // The text answer is the port number the dialog is waiting for; the field then shows it with the
  // COM prefix.
  ui.QueueAnswer({Kind::Text, "3"});
  window.K9R_P1_Toolbar().ClickKey("Link");
  EXPECT_EQ(LastRecord().kind, "choose");
  EXPECT_EQ(window.Ports().COM_PORT_SETUP().Text(), "COM3");
  EXPECT_EQ(window.Ports().PortNumber(), 3);

  ClickMenu("mnulink");  // unanswered: cancelled
  EXPECT_EQ(window.Ports().COM_PORT_SETUP().Text(), "COM3");
}

TEST_F(WindowCommandsTest, TheStatusBarFollowsReadsFilesAndPorts) {
  StatusLine& status = window.Status();
  // Before any read the port field shows the default port and no file name.
  EXPECT_EQ(status.Port().Caption(), "COM1");
  EXPECT_EQ(status.SetupFile().Caption(), "No setup file");
  Read();
  EXPECT_EQ(status.LinkState().Caption(), "Connected to unit 24000123");
  EXPECT_EQ(status.LastAction().Caption(), "Read unit 24000123");

  const std::filesystem::path file = folder_ / "unit.K9S";
  // Saving names the full path in the file field but only the file name in the last action.
  ASSERT_TRUE(SaveSetupFiles(window, file));
  EXPECT_EQ(status.SetupFile().Caption(), file.string());
  EXPECT_EQ(status.LastAction().Caption(), "Saved unit.K9S");

  sim::LoaderOptions silent;
  silent.fault = sim::Fault::NoAnswer;
  // Reconnects to a demo unit that never answers, so the next read fails on the line.
  ConnectUnit(sim::FreshDemoMemory(), silent);
  Read();
  EXPECT_EQ(status.LinkState().Caption(), "No unit answered on /dev/ttyS0");
  // rfind from position 0 returning 0 means the caption starts with "Read failed"; what follows
  // may vary.
  EXPECT_EQ(status.LastAction().Caption().rfind("Read failed", 0), 0u) << status.LastAction().Caption();
}

TEST_F(WindowCommandsTest, HelpShowsTheGuideAndAboutNamesTheDataFiles) {
  ClickMenu("mnuguide");
  const auto& guide = LastRecord();
  // Beside the test program no guide is shipped: the message says where it is missing.
  if (guide.kind == "document") {
    // When the guide exists, the record is a document whose text is the path of the guide.
    EXPECT_TRUE(guide.text.ends_with("guide/index.html")) << guide.text;
  } else {
    EXPECT_NE(guide.text.find("guide/index.html is missing"), std::string::npos) << guide.text;
  }
  ClickMenu("mmuVer");
  // With the demo product data, the About text names the password source as made-up demo values.
  EXPECT_NE(LastRecord().text.find("Loader passwords: made-up values of the demo unit"), std::string::npos)
      << LastRecord().text;

  ProductData found = sim::DemoProductData();
  found.passwords.path = "/opt/data/k9r-passwords.txt";
  // Connecting with product data that carries a password path changes what About names for that
  // source only; the patch source still names the demo values.
  ConnectUnit(sim::FreshDemoMemory(), {}, found);
  ClickMenu("mmuVer");
  EXPECT_NE(LastRecord().text.find("Loader passwords: /opt/data/k9r-passwords.txt"), std::string::npos)
      << LastRecord().text;
  EXPECT_NE(LastRecord().text.find("Loader 1.10 patch: made-up values of the demo unit"), std::string::npos)
      << LastRecord().text;
}

}  // namespace
}  // namespace k9r
