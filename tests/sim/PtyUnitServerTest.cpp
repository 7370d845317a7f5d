// The demo unit on a pseudo-terminal in real time. Only lower bounds on
// time are checked: a busy machine can make the unit later, never earlier.
#include "sim/PtyUnitServer.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "device/BslFrame.h"
#include "sim/DemoUnit.h"
#include "sim/LinePacing.h"

namespace k9r::sim {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;
using namespace std::chrono_literals;

// The host's end of the terminal, raw.
class TerminalHost {
 public:
  explicit TerminalHost(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY)) {
    termios tio{};
    if (fd_ >= 0 && ::tcgetattr(fd_, &tio) == 0) {
      cfmakeraw(&tio);
      ::tcsetattr(fd_, TCSANOW, &tio);
    }
  }
  ~TerminalHost() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool IsOpen() const { return fd_ >= 0; }

  // Writes the bytes and reads until count bytes came or two seconds passed;
  // also tells how long after the write the first of them came.
  Bytes Exchange(const Bytes& bytes, std::size_t count, microseconds& firstAfter) {
    const Clock::time_point sent = Clock::now();
    if (::write(fd_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return {};
    Bytes received;
    while (received.size() < count && Clock::now() - sent < 2s) {
      pollfd waiter{fd_, POLLIN, 0};
      if (::poll(&waiter, 1, 50) <= 0) continue;
      std::uint8_t buffer[256];
      const ssize_t got = ::read(fd_, buffer, sizeof buffer);
      if (got <= 0) continue;
      if (received.empty()) firstAfter = std::chrono::duration_cast<microseconds>(Clock::now() - sent);
      received.insert(received.end(), buffer, buffer + got);
    }
    return received;
  }

 private:
  int fd_;
};

class PtyUnitTest : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove(memoryFile_); }
  std::unique_ptr<PtyDemoUnit> StartUnit(bool pace, const ReplyTiming& timing) {
    auto unit = std::make_unique<PtyDemoUnit>(pace, timing);
    std::string error;
    EXPECT_TRUE(unit->Start(memoryFile_, error)) << error;
    return unit;
  }

 private:
  std::string memoryFile_ =
      (std::filesystem::temp_directory_path() / ("k9r-pty-unit-" + std::to_string(::getpid()) + ".txt")).string();
};

TEST_F(PtyUnitTest, TheUnitAnswersAFrameOnlyAfterAllOfItCrossedTheLine) {
  const auto unit = StartUnit(true, {});
  TerminalHost host(unit->TerminalPath());
  ASSERT_TRUE(host.IsOpen());
  microseconds after{};
  ASSERT_EQ(host.Exchange({0x80}, 1, after), Bytes{0x90});
  // 128 bytes into RAM at 0220: a frame of 138 bytes, 158 ms at 9600 baud.
  Bytes frame = ParseFrameText("8012848420028000").bytes;
  frame.resize(frame.size() + 0x80, 0x3F);
  AppendChecksum(frame);
  ASSERT_EQ(frame.size(), 138u);
  EXPECT_EQ(host.Exchange(frame, 1, after), Bytes{0xA0}) << "locked: refused, but only once it is all in";
  EXPECT_GE(after, microseconds(frame.size() * kByteTimeUs));
}

TEST_F(PtyUnitTest, LatencyAndJitterDelayRepliesThatStillComeWhole) {
  const auto unit = StartUnit(false, {150, 40, 5});
  TerminalHost host(unit->TerminalPath());
  ASSERT_TRUE(host.IsOpen());
  microseconds after{};
  ASSERT_EQ(host.Exchange({0x80}, 1, after), Bytes{0x90});
  EXPECT_GE(after, 150ms);
  Bytes frame = ParseFrameText("80102424E0FF2000").bytes;
  frame.insert(frame.end(), kDemoPassword.begin(), kDemoPassword.end());
  AppendChecksum(frame);
  ASSERT_EQ(host.Exchange(frame, 1, after), Bytes{0x90});
  ASSERT_EQ(host.Exchange({0x80}, 1, after), Bytes{0x90});
  Bytes versionFrame = ParseFrameText("801E040400000000").bytes;
  AppendChecksum(versionFrame);
  const Bytes version = host.Exchange(versionFrame, 22, after);
  ASSERT_EQ(version.size(), 22u);
  EXPECT_EQ(Bytes(version.begin(), version.begin() + 6), (Bytes{0x80, 0x00, 0x10, 0x10, 0xF1, 0x49}));
  EXPECT_GE(after, 150ms);
}

}  // namespace
}  // namespace k9r::sim
