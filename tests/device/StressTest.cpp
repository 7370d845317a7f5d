// The link against k9r-unit-sim at line speed with the replies held back
// and cut into pieces as a slow USB adapter on a busy machine delivers
// them, while other threads keep both cores busy.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "device/StandaloneLinkHost.h"
#include "device/TermiosSerialPort.h"
#include "device/UnitLink.h"
#include "editor/ScriptedUserInterface.h"
#include "support/UnitSimProcess.h"

namespace k9r {
namespace {

constexpr int kReads = 100;
constexpr int kWrites = 20;

// Spins on every core until it goes out of scope.
class BusyMachine {
 public:
  BusyMachine() {
    for (unsigned i = 0; i < std::max(2u, std::thread::hardware_concurrency()); ++i) {
      threads_.emplace_back([this] {
        volatile std::uint64_t sink = 0;
        while (!stop_) sink = sink + 1;
      });
    }
  }
  ~BusyMachine() {
    stop_ = true;
    for (std::thread& thread : threads_) thread.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> threads_;
};

class StressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    memoryFile = (std::filesystem::temp_directory_path() / ("k9r-stress-" + std::to_string(::getpid()) + ".txt")).string();
  }
  void TearDown() override { std::filesystem::remove(memoryFile); }

  std::string memoryFile;
  ScriptedUserInterface ui;
  SteadyClock clock;
  StandaloneLinkHost host{ui, clock};
  TermiosSerialPort port;
};

TEST_F(StressTest, ReadsAndWritesSurviveALateAndChoppyLineOnABusyMachine) {
  UnitSimProcess unit(memoryFile, {"--latency", "40", "--jitter", "300", "--seed", "7"});
  ASSERT_FALSE(unit.Terminal().empty());
  UnitLink link(host, port, DemoProductData());
  BusyMachine busy;
  Bytes lastWritten;
  int failures = 0;
  for (int round = 0; round < kReads; ++round) {
    const LinkResult read = link.Read(unit.Terminal());
    if (!read.Succeeded()) ++failures;
    EXPECT_TRUE(read.Succeeded()) << "read " << round << ": " << read.failure;
    if (round % (kReads / kWrites) != 0 || !read.image) continue;
    WriteRequest request;
    request.image = *read.image;
    request.image[0x7F] = static_cast<std::uint8_t>(round);  // a spare byte of the block
    request.modelType = " K9R";
    const LinkResult written = link.Write(unit.Terminal(), request);
    if (!written.Succeeded()) ++failures;
    EXPECT_TRUE(written.Succeeded()) << "write " << round << ": " << written.failure;
    lastWritten = request.image;
  }
  EXPECT_EQ(failures, 0);
  const LinkResult last = link.Read(unit.Terminal());
  ASSERT_TRUE(last.image);
  EXPECT_EQ(*last.image, lastWritten);
}

TEST_F(StressTest, AUnitThatHangsMidReplyIsNamedWithTheStepAndThePortWithinTheDeadline) {
  UnitSimProcess unit(memoryFile, {"--fault", "stall"});
  UnitLink link(host, port, DemoProductData());
  const std::uint32_t start = clock.NowMs();
  const LinkResult read = link.Read(unit.Terminal());
  const std::uint32_t elapsed = clock.NowMs() - start;
  EXPECT_EQ(read.outcome, LinkOutcome::Failed);
  EXPECT_EQ(read.failure, "the reply to the read of the settings block 1080-10FF was cut short (67 of 134 bytes) on " +
                              unit.Terminal());
  EXPECT_LT(elapsed, 5000u);
  ASSERT_EQ(ui.Records().size(), 1u);
  EXPECT_EQ(ui.Records()[0].text, "資料讀取錯誤!!!");
}

}  // namespace
}  // namespace k9r
