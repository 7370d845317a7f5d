// The link against k9r-unit-sim at line speed with the replies held back
// and cut into pieces as a slow USB adapter on a busy machine delivers
// them, while other threads keep both cores busy.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "device/TermiosSerialPort.h"
#include "device/UnitLink.h"
#include "core/ScriptedUserInterface.h"
#include "transfer/StandaloneLinkHost.h"
#include "support/UnitSimProcess.h"

namespace k9r {
namespace {

// 100 reads and 20 writes in all, shared among units on lanes of their own,
// so that the run takes minutes and not a quarter of an hour.
constexpr int kLanes = 4;
constexpr int kReadsPerLane = 25;
constexpr int kWritesPerLane = 5;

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

std::string TemporaryMemoryFile(int lane) {
  return (std::filesystem::temp_directory_path() /
          ("k9r-stress-" + std::to_string(::getpid()) + "-" + std::to_string(lane) + ".txt"))
      .string();
}

// One unit with its own line, link and user; reads it over and over and
// writes a changed block now and then. Returns what went wrong, if anything.
struct Lane {
  explicit Lane(int number) : memoryFile(TemporaryMemoryFile(number)) {}
  ~Lane() { std::filesystem::remove(memoryFile); }

  void Run(const std::string& seed) {
    UnitSimProcess unit(memoryFile, {"--latency", "40", "--jitter", "300", "--seed", seed});
    if (unit.Terminal().empty()) {
      failures.push_back("the simulated unit did not start");
      return;
    }
    ScriptedUserInterface ui;
    SteadyClock clock;
    StandaloneLinkHost host(ui, clock);
    TermiosSerialPort port;
    UnitLink link(host, port, DemoProductData());
    for (int round = 0; round < kReadsPerLane; ++round) {
      const LinkResult read = link.Read(unit.Terminal());
      if (!read.Succeeded()) failures.push_back("read " + std::to_string(round) + ": " + read.failure);
      if (round % (kReadsPerLane / kWritesPerLane) != 0 || !read.image) continue;
      WriteRequest request;
      request.image = *read.image;
      request.image[0x7F] = static_cast<std::uint8_t>(round + 1);  // a spare byte of the block
      request.model = UnitModel::Standard;
      const LinkResult written = link.Write(unit.Terminal(), request);
      if (!written.Succeeded()) failures.push_back("write " + std::to_string(round) + ": " + written.failure);
      lastWritten = request.image;
    }
    const LinkResult last = link.Read(unit.Terminal());
    held = last.image.value_or(Bytes{});
  }

  std::string memoryFile;
  std::vector<std::string> failures;
  Bytes lastWritten;
  Bytes held;  // what the unit held at the end
};

TEST(StressTest, ReadsAndWritesSurviveALateAndChoppyLineOnABusyMachine) {
  std::vector<std::unique_ptr<Lane>> lanes;
  for (int number = 0; number < kLanes; ++number) lanes.push_back(std::make_unique<Lane>(number));
  {
    BusyMachine busy;
    std::vector<std::thread> threads;
    for (int number = 0; number < kLanes; ++number) {
      threads.emplace_back([&lanes, number] { lanes[static_cast<std::size_t>(number)]->Run(std::to_string(number + 7)); });
    }
    for (std::thread& thread : threads) thread.join();
  }
  for (const auto& lane : lanes) {
    for (const std::string& failure : lane->failures) ADD_FAILURE() << failure;
    EXPECT_EQ(lane->failures.size(), 0u);
    EXPECT_FALSE(lane->lastWritten.empty());
    EXPECT_EQ(lane->held, lane->lastWritten) << "the unit holds what was written last";
  }
}

class StallTest : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove(memoryFile); }

  std::string memoryFile = TemporaryMemoryFile(kLanes);
  ScriptedUserInterface ui;
  SteadyClock clock;
  StandaloneLinkHost host{ui, clock};
  TermiosSerialPort port;
};

TEST_F(StallTest, AUnitThatHangsMidReplyIsNamedWithTheStepAndThePortWithinTheDeadline) {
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
  EXPECT_EQ(ui.Records()[0].text, "資料讀取錯誤!!!\n\n" + read.failure);
}

}  // namespace
}  // namespace k9r
