// What the user is told when a serial port cannot be opened, through the
// real termios port on files the test makes.
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "device/PortOpenFailure.h"
#include "device/TermiosSerialPort.h"

namespace k9r {
namespace {

TEST(PortOpenFailureTest, APortThatIsNotThereSaysSoWithItsPath) {
  TermiosSerialPort port;
  EXPECT_FALSE(port.Open("/dev/ttyUSB97", LineSettings{}));
  EXPECT_EQ(port.LastError().code, ENOENT);
  EXPECT_EQ(port.LastError().description,
            "There is no serial port /dev/ttyUSB97. Is the adapter plugged in, and is this its name?");
}

TEST(PortOpenFailureTest, APortHeldByAnotherProgramNamesTheProgram) {
  testing::TempFolder folder;
  const std::string device = (folder.Path() / "ttyFAKE0").string();
  std::ofstream(device) << "";
  TermiosSerialPort holder;
  ASSERT_TRUE(holder.Open(device, LineSettings{}));
  TermiosSerialPort second;
  EXPECT_FALSE(second.Open(device, LineSettings{}));
  const std::string text = second.LastError().description;
  EXPECT_EQ(text.rfind(device + " is in use by ", 0), 0u) << text;
  EXPECT_NE(text.find("(pid " + std::to_string(::getpid()) + ", this program)"), std::string::npos) << text;
  holder.Close();
  EXPECT_TRUE(second.Open(device, LineSettings{})) << "free again once the other program lets go";
}

TEST(PortOpenFailureTest, NoPermissionGivesTheCommandThatMendsIt) {
  // Root may open anything, so the refusal is handed in as the system gives it.
  testing::TempFolder folder;
  const std::string device = (folder.Path() / "ttyFAKE1").string();
  std::ofstream(device) << "";
  const group* dialout = ::getgrnam("dialout");
  if (!dialout) GTEST_SKIP() << "this system has no dialout group";
  ASSERT_EQ(::chown(device.c_str(), ::getuid(), dialout->gr_gid), 0);
  EXPECT_EQ(DescribePortOpenFailure(device, EACCES),
            "You may not open " + device +
                ": it belongs to the group dialout. Add yourself to that group with\n"
                "    sudo usermod -aG dialout $USER\n"
                "then log out and log in again: the new group counts from the next login.");
}

}  // namespace
}  // namespace k9r
