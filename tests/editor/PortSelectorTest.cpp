// The port selector: what start-up shows, what a choice remembers, and
// that a choice releases the link's port.
#include "editor/PortSelector.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "TempFolder.h"
#include "UnitFixture.h"
#include "device/PortNames.h"
#include "files/ProgramSettings.h"

namespace k9r {
namespace {

using k9r::testing::ReadBytes;
using k9r::testing::TempFolder;
using k9r::testing::WriteBytes;

class PortSelectorTest : public UnitTest {
 protected:
  // The settings point both folders at the temporary folder before the base SetUp runs, so
  // whatever that setup reads or writes goes there.
  void SetUp() override {
    window.SetSettings(ProgramSettings({folder_.Path(), folder_.Path()}));
    UnitTest::SetUp();
  }
  // A later start of the program with the same settings folder.
  std::unique_ptr<MainWindow> NextRun() {
    // Shares the test's ui and clock and reads the same folder, as a restart of the program would.
    auto next = std::make_unique<MainWindow>(ui, clock);
    next->SetSettings(ProgramSettings({folder_.Path(), folder_.Path()}));
    next->StartUp();
    return next;
  }
  Choice& List() { return window.Ports().COM_PORT_SETUP(); }
  // Raw file bytes, line ending included, so the tests also check the CRLF.
  std::string SavedLine() { return ReadBytes(folder_ / "setupCOM.txt"); }

  TempFolder folder_;
};

TEST_F(PortSelectorTest, ListsComPortsFirstAndTheMachinesOtherPortsAfter) {
  window.Ports().AddPorts({"/dev/ttyS0", "/dev/ttyS3", "/dev/ttyUSB0", "/dev/ttyS20"});
  // COM1 to COM16 fill items 0 to 15. /dev/ttyS0 and /dev/ttyS3 add no item, since they are found
  // as COM1 and COM4 (see the next test). Only the two other paths are appended: 16 + 2 = 18.
  ASSERT_EQ(List().ListCount(), 18);
  EXPECT_EQ(List().Items()[0], "COM1");
  EXPECT_EQ(List().Items()[15], "COM16");
  EXPECT_EQ(List().Items()[16], "/dev/ttyUSB0");
  EXPECT_EQ(List().Items()[17], "/dev/ttyS20");
}

// COM1-COM16 are always offered; only those the machine lists are found.
// A port named by its path is found while its device is there.
TEST_F(PortSelectorTest, TellsWhichListedPortsTheMachineHas) {
  window.Ports().AddPorts({"/dev/ttyS0", "/dev/ttyS3", "/dev/ttyUSB0"});
  // Both paths are added to the list. The one inside the temporary folder has no device, while
  // /dev/null exists.
  window.Ports().ShowPortForThisRun((folder_ / "missing-tty").string());
  window.Ports().ShowPortForThisRun("/dev/null");
  const std::pair<std::string, bool> expected[] = {{"COM1", true},          {"COM2", false},
                                                   {"COM4", true},          {"COM16", false},
                                                   {"/dev/ttyUSB0", true},  {(folder_ / "missing-tty").string(), false},
                                                   {"/dev/null", true}};
  const auto& items = List().Items();
  for (const auto& [name, found] : expected) {
    const auto item = std::find(items.begin(), items.end(), name);
    ASSERT_NE(item, items.end()) << name;
    // FoundOnThisMachine takes the item's list index, not its name.
    EXPECT_EQ(window.Ports().FoundOnThisMachine(static_cast<int>(item - items.begin())), found) << name;
  }
}

TEST_F(PortSelectorTest, AChoiceIsRememberedAndShownAtTheNextStart) {
  // Start-up defaults to COM1, port 1, without writing a file. A choice writes the port number as
  // one CRLF-terminated line.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "setupCOM.txt")) << "start-up writes nothing";
  EXPECT_EQ(List().Text(), "COM1");
  EXPECT_EQ(window.Ports().PortNumber(), 1);
  List().SelectText("COM4");
  EXPECT_EQ(window.Ports().PortNumber(), 4);
  EXPECT_EQ(SavedLine(), "4\r\n");
  EXPECT_EQ(NextRun()->Ports().COM_PORT_SETUP().Text(), "COM4");
}

TEST_F(PortSelectorTest, ADevicePathIsRememberedByItsPath) {
  window.Ports().AddPorts({"/dev/ttyUSB0"});
  List().SelectText("/dev/ttyUSB0");
  EXPECT_EQ(SavedLine(), "/dev/ttyUSB0\r\n");
  const auto next = NextRun();
  EXPECT_EQ(next->Ports().COM_PORT_SETUP().Text(), "/dev/ttyUSB0");
  // A path is saved as text and listed after COM1 to COM16. The first such item, index 16, is port
  // 17.
  EXPECT_EQ(next->Ports().PortNumber(), 17);
}

TEST_F(PortSelectorTest, ANumberBeyondTheListGoesToTheLinkWhileCom1Shows) {
  // A saved number past the list still reaches the link, while the list falls back to showing
  // COM1.
  WriteBytes(folder_ / "setupCOM.txt", "20\r\n");
  const auto next = NextRun();
  EXPECT_EQ(next->Ports().COM_PORT_SETUP().Text(), "COM1");
  EXPECT_EQ(next->Ports().PortNumber(), 20);
}

TEST_F(PortSelectorTest, APortForThisRunIsNotRemembered) {
  List().SelectText("COM2");
  // The run's port is shown, but the file keeps the last user choice "2".
  window.Ports().ShowPortForThisRun("/dev/pts/7");
  EXPECT_EQ(List().Text(), "/dev/pts/7");
  EXPECT_EQ(SavedLine(), "2\r\n");
}

// The Language command runs start-up again: the demo unit's terminal or the
// port of the command line must stay the link's port, until the user picks
// another one.
TEST_F(PortSelectorTest, APortForThisRunOutlastsAnotherStartup) {
  List().SelectText("COM2");
  window.Ports().ShowPortForThisRun("/dev/pts/7");
  const int runPort = window.Ports().PortNumber();
  // A second StartUp keeps both the shown run port and its number. Only a later user choice
  // replaces them, and that choice survives the next StartUp.
  window.StartUp();
  EXPECT_EQ(List().Text(), "/dev/pts/7");
  EXPECT_EQ(window.Ports().PortNumber(), runPort);
  List().SelectText("COM3");
  window.StartUp();
  EXPECT_EQ(List().Text(), "COM3");
  EXPECT_EQ(window.Ports().PortNumber(), 3);
}

TEST_F(PortSelectorTest, AChoiceClosesTheOpenPortAndTheNextReadUsesTheNewOne) {
  // A choice closes the open port. The read that follows opens the newly chosen port.
  port->Open("/dev/ttyS0", LineSettings{});
  List().SelectText("COM3");
  EXPECT_FALSE(port->IsOpen());
  Read();
  EXPECT_TRUE(engine->Frames().empty()) << "the unit sits on COM1";
  List().SelectText("COM1");
  Read();
  EXPECT_TRUE(window.Transfer().LastReadDecoded());
}

TEST_F(PortSelectorTest, TheNoteNamesTheChosenAdapterAndKeepsTheDemoNoteForItsPort) {
  // The note shows the chosen port's system description. A port with none, like COM1 (ttyS0 with
  // an empty description), hides the note. A note set while the run's port is chosen comes back
  // whenever that port is chosen again.
  window.Ports().AddPorts(std::vector<PortInfo>{{"/dev/ttyS0", ""}, {"/dev/ttyUSB0", "FTDI FT232R USB UART, serial A10K3XYZ"}});
  Label& note = window.Ports().LINK_NOTE();
  List().SelectText("/dev/ttyUSB0");
  EXPECT_EQ(note.Caption(), "FTDI FT232R USB UART, serial A10K3XYZ");
  EXPECT_TRUE(note.Visible());
  List().SelectText("COM1");
  EXPECT_FALSE(note.Visible()) << "the system says nothing about COM1";
  window.Ports().ShowPortForThisRun("/dev/pts/7");
  window.Ports().SetNote("DEMO UNIT");
  EXPECT_EQ(note.Caption(), "DEMO UNIT");
  List().SelectText("/dev/ttyUSB0");
  EXPECT_EQ(note.Caption(), "FTDI FT232R USB UART, serial A10K3XYZ");
  List().SelectText("/dev/pts/7");
  EXPECT_EQ(note.Caption(), "DEMO UNIT");
}

}  // namespace
}  // namespace k9r
