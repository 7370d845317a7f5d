// The window's demo unit as ./run starts it: the simulated unit behind a
// pseudo-terminal, read and written through the real termios port by the
// window model, in real time (the unit answers at once, so that a busy
// machine does not cut its replies short).
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "editor/DeviceLink.h"
#include "device/TermiosSerialPort.h"
#include "editor/MainWindow.h"
#include "editor/PortSelector.h"
#include "core/ScriptedUserInterface.h"
#include "editor/UnitTransfer.h"
#include "sim/DemoUnit.h"
#include "support/UnitSimProcess.h"

namespace k9r {
namespace {

namespace fs = std::filesystem;

// One demo unit is read and written through the window, closed, and then its memory file is loaded
// again to check that the write persisted.
TEST(DemoUnitTest, TheDemoUnitIsReadAndWrittenLikeAUnitAndKeepsItsMemory) {
  // The folder name carries the process id, so parallel test runs do not share a memory file.
  const fs::path folder = fs::temp_directory_path() / ("k9r-demo-" + std::to_string(::getpid()));
  // Clears leftovers from an earlier run with the same pid before the unit creates its file.
  fs::remove_all(folder);
  const std::string memoryFile = (folder / "demo-unit.txt").string();
  {
    sim::PtyDemoUnit unit(false);
    std::string error;
    ASSERT_TRUE(unit.Start(memoryFile, error)) << error;
    TermiosSerialPort port;
    ScriptedUserInterface ui;
    SteadyClock clock;
    MainWindow window(ui, clock);
    window.StartUp();
    window.AttachSerialPort(port, sim::DemoProductData());
    // Points the window's port choice at the pseudo-terminal the demo unit opened.
    window.Ports().ShowPortForThisRun(unit.TerminalPath());

    window.Transfer().ReadSetupData();
    // On failure, the last message shown to the user is printed as the reason.
    ASSERT_TRUE(window.Transfer().LastReadDecoded()) << (ui.Records().empty() ? "" : ui.Records().back().text);
    EXPECT_EQ(window.Controls().Get<TextField>("SERIAL_NUMBER_TXT").Text(), "24000123");

    // Choosing "20" here is what the check at the end expects to find in byte 0x1095 of the kept
    // memory.
    window.Controls().Get<Choice>("ems_times").SelectText("20");
    // Queues a Yes for the question the write puts to the user, so the scripted write goes ahead.
    ui.QueueAnswer({ScriptedUserInterface::Answer::Kind::Yes, ""});
    window.Transfer().WriteSetupData();
    EXPECT_TRUE(window.Link().LastResult().Succeeded()) << window.Link().LastResult().failure;
  }
  std::string error;
  const auto kept = sim::LoadDemoMemory(memoryFile, error);
  ASSERT_TRUE(kept) << error;
  EXPECT_EQ(kept->At(0x1095), 20) << "the next start of the demo unit has the written settings";
  fs::remove_all(folder);
}

// What a command prints on both outputs, and its exit status.
std::pair<int, std::string> RunCommand(const std::string& command) {
  // Appending 2>&1 captures stderr along with stdout, which is why the error messages below can be
  // compared against the output.
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return {-1, ""};
  std::string output;
  std::array<char, 512> buffer;
  while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  // A command that did not exit normally, such as one killed by a signal, reports status -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// Each test starts and ends with the lock folder removed.
class DemoMemoryLockTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::remove_all(folder_); }
  void TearDown() override { fs::remove_all(folder_); }

  const fs::path folder_ = fs::temp_directory_path() / ("k9r-demo-lock-" + std::to_string(::getpid()));
  // Where `k9r ... --demo` keeps the demo unit's memory with XDG_DATA_HOME at folder_.
  const std::string memoryFile_ = (folder_ / "k9r-setup" / "demo-unit.txt").string();
};

TEST_F(DemoMemoryLockTest, ASecondProgramOnTheMemoryFileIsRefusedWithItsName) {
  // A separate simulator process holds the memory file for the whole test.
  UnitSimProcess running(memoryFile_);
  ASSERT_FALSE(running.Terminal().empty());
  // The in-process unit, the k9r CLI and the unit simulator must all refuse with this same text.
  const std::string message = "the memory file " + memoryFile_ + " is in use by another program";

  sim::PtyDemoUnit window(false);
  std::string error;
  EXPECT_FALSE(window.Start(memoryFile_, error));
  EXPECT_EQ(error, message);

  // Setting XDG_DATA_HOME to folder_ makes the CLI choose memoryFile_ as its demo memory.
  const auto [status, output] = RunCommand("XDG_DATA_HOME=" + folder_.string() + " " K9R_CLI " read --demo");
  EXPECT_EQ(status, 1);
  EXPECT_EQ(output, "k9r: the demo unit cannot start: " + message + "\n");

  const auto [simStatus, simOutput] = RunCommand(K9R_UNIT_SIM " --memory " + memoryFile_);
  EXPECT_EQ(simStatus, 1);
  EXPECT_EQ(simOutput, "k9r-unit-sim: " + message + "\n");
}

// A lock left by a process that was killed must not block the next start.
TEST_F(DemoMemoryLockTest, TheLockOfAKilledProgramDoesNotBlock) {
  UnitSimProcess crashed(memoryFile_);
  ASSERT_FALSE(crashed.Terminal().empty());
  crashed.Kill();

  sim::PtyDemoUnit unit(false);
  std::string error;
  EXPECT_TRUE(unit.Start(memoryFile_, error)) << error;
}

}  // namespace
}  // namespace k9r
