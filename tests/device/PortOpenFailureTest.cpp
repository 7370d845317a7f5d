// What the user is told when a serial port cannot be opened, through the
// real termios port on files the test makes.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

// A program that opened the port exclusively (TIOCEXCL) rather than
// locking it: the open is refused as busy, and said so. Root may open such
// a terminal all the same, so the open runs as an ordinary user then.
TEST(PortOpenFailureTest, APortOpenedExclusivelyByAnotherProgramIsInUse) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  const std::string device = ::ptsname(master);
  ASSERT_EQ(::chmod(device.c_str(), 0666), 0);
  const int holder = ::open(device.c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::ioctl(holder, TIOCEXCL), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (::getuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(2);
    TermiosSerialPort port;
    const bool refused = !port.Open(device, LineSettings{}) && port.LastError().code == EBUSY &&
                         port.LastError().description.rfind(device + " is in use by ", 0) == 0;
    ::_exit(refused ? 0 : 1);
  }
  int status = -1;
  ::waitpid(child, &status, 0);
  ::close(holder);
  ::close(master);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "not refused as in use";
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

TEST(PortOpenFailureTest, NoPermissionOnAPortOfAnotherGroupAdvisesAUdevRule) {
  // tty and root are no groups to hand out: joining them is never the advice.
  if (::geteuid() != 0) GTEST_SKIP() << "giving the file to root and tty needs root";
  testing::TempFolder folder;
  const std::string device = (folder.Path() / "ttyFAKE2").string();
  std::ofstream(device) << "";
  for (const char* name : {"tty", "root"}) {
    const group* owner = ::getgrnam(name);
    if (!owner) continue;
    ASSERT_EQ(::chown(device.c_str(), 0, owner->gr_gid), 0) ;
    EXPECT_EQ(DescribePortOpenFailure(device, EACCES),
              "You may not open " + device + ": it belongs to the user root and the group " + name +
                  ", which is no group for serial port users. Ask root to let you use it, or have an administrator "
                  "give it to the group dialout with a udev rule, for example this line in "
                  "/etc/udev/rules.d/70-k9r-serial.rules:\n"
                  "    SUBSYSTEM==\"tty\", KERNEL==\"ttyFAKE2\", GROUP=\"dialout\", MODE=\"0660\"");
  }
}

}  // namespace
}  // namespace k9r
