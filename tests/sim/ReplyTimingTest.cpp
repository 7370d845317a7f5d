#include "sim/ReplyTiming.h"

#include <gtest/gtest.h>

#include <set>

#include "PasswordFrameText.h"
#include "device/BslFrame.h"
#include "sim/DemoUnit.h"
#include "sim/FakeSerialPort.h"

namespace k9r::sim {
namespace {

constexpr std::uint64_t kB = kByteTimeUs;

TEST(ReplyLineTest, WithoutTimingRepliesFollowBackToBackAtLineSpeed) {
  ReplyLine line;
  EXPECT_EQ(line.Schedule(3, 1000), (std::vector<std::uint64_t>{1000 + kB, 1000 + 2 * kB, 1000 + 3 * kB}));
  EXPECT_EQ(line.Schedule(1, 1000), std::vector<std::uint64_t>{1000 + 4 * kB}) << "waits for the busy line";
}

TEST(ReplyLineTest, LatencyHoldsBackEveryReply) {
  ReplyLine line({40, 0, 1});
  EXPECT_EQ(line.Schedule(2, 5000), (std::vector<std::uint64_t>{45'000 + kB, 45'000 + 2 * kB}));
  EXPECT_EQ(line.Schedule(1, 100'000), std::vector<std::uint64_t>{140'000 + kB});
}

// Over many seeds: the first byte comes after the latency and at most one
// jitter later, bytes come in order no faster than the line, in 1 to 4
// pieces each at most one jitter after the one before, and every number of
// pieces occurs.
TEST(ReplyLineTest, JitterDelaysAndSplitsRepliesWithinItsBounds) {
  constexpr int kLatencyMs = 10, kJitterMs = 20;
  constexpr std::uint64_t kMadeUs = 3000;
  std::set<int> pieceCounts;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    ReplyLine line({kLatencyMs, kJitterMs, seed});
    const std::vector<std::uint64_t> arrivals = line.Schedule(22, kMadeUs);
    ASSERT_EQ(arrivals.size(), 22u);
    EXPECT_GE(arrivals[0], kMadeUs + kLatencyMs * 1000 + kB);
    EXPECT_LE(arrivals[0], kMadeUs + (kLatencyMs + kJitterMs) * 1000 + kB);
    int pieces = 1;
    for (std::size_t i = 1; i < arrivals.size(); ++i) {
      const std::uint64_t gap = arrivals[i] - arrivals[i - 1];
      ASSERT_GE(gap, kB);
      EXPECT_LE(gap, kJitterMs * 1000 + kB);
      pieces += gap > kB;
    }
    EXPECT_LE(pieces, 4);
    pieceCounts.insert(pieces);
  }
  EXPECT_EQ(pieceCounts, (std::set<int>{1, 2, 3, 4}));
}

TEST(ReplyLineTest, TheSameSeedGivesTheSameTiming) {
  ReplyLine first({0, 30, 7}), second({0, 30, 7}), other({0, 30, 8});
  for (std::size_t length : {1u, 22u, 256u}) {
    const std::vector<std::uint64_t> schedule = first.Schedule(length, 0);
    EXPECT_EQ(second.Schedule(length, 0), schedule);
    EXPECT_NE(other.Schedule(length, 0), schedule);
  }
}

struct Arrival {
  std::uint32_t ms;
  std::uint8_t value;
};

// A host on virtual time before the demo unit on an in-memory port.
class PortTimingTest : public ::testing::Test {
 protected:
  void MakeUnit(const ReplyTiming& timing) {
    engine = std::make_unique<LoaderEngine>(FreshDemoMemory(), LoaderOptions{});
    port = std::make_unique<FakeSerialPort>(clock, *engine, "/dev/ttyS0", timing);
    ASSERT_TRUE(port->Open("/dev/ttyS0", {}));
  }
  // Writes the bytes and collects what arrives in the next ms milliseconds,
  // with the time it could first be read.
  std::vector<Arrival> Send(const Bytes& bytes, std::uint32_t ms = 1000) {
    port->Write(bytes);
    std::vector<Arrival> arrivals;
    for (std::uint32_t end = clock.NowMs() + ms; clock.NowMs() < end;) {
      clock.Pump();
      for (std::uint8_t value : port->Read(1024)) arrivals.push_back({clock.NowMs(), value});
    }
    return arrivals;
  }
  std::vector<Arrival> SendFrame(const std::string& text) {
    Bytes frame = ParseFrameText(text).bytes;
    AppendChecksum(frame);
    return Send(frame);
  }
  void Unlock() {
    Send({0x80});
    SendFrame(PasswordFrameText(kDemoPassword));
  }
  static Bytes Values(const std::vector<Arrival>& arrivals) {
    Bytes values;
    for (const Arrival& arrival : arrivals) values.push_back(arrival.value);
    return values;
  }

  VirtualClock clock;
  std::unique_ptr<LoaderEngine> engine;
  std::unique_ptr<FakeSerialPort> port;
};

TEST_F(PortTimingTest, LatencyDelaysTheFirstByteOfEveryReply) {
  for (int latencyMs : {0, 25, 300}) {
    SCOPED_TRACE(latencyMs);
    MakeUnit({latencyMs, 0, 1});
    // The sync byte and the answer each take a byte time on the line.
    const std::uint32_t syncSent = clock.NowMs();
    const std::vector<Arrival> syncAnswer = Send({0x80});
    ASSERT_EQ(Values(syncAnswer), Bytes{0x90});
    EXPECT_GE(syncAnswer[0].ms - syncSent, static_cast<std::uint32_t>(latencyMs) + 2);
    EXPECT_LE(syncAnswer[0].ms - syncSent, static_cast<std::uint32_t>(latencyMs) + 5);

    // A 42-byte password frame crosses in 48 ms before the unit can answer.
    const std::uint32_t frameSent = clock.NowMs();
    const std::vector<Arrival> frameAnswer =
        SendFrame(PasswordFrameText(kDemoPassword));
    ASSERT_EQ(Values(frameAnswer), Bytes{0x90});
    EXPECT_GE(frameAnswer[0].ms - frameSent, static_cast<std::uint32_t>(latencyMs) + 48);
  }
}

TEST_F(PortTimingTest, JitterSplitsAReplyYetDeliversEveryByteInOrder) {
  MakeUnit({});
  Unlock();
  Send({0x80});
  const Bytes whole = Values(SendFrame("8014040480101000"));
  ASSERT_EQ(whole.size(), 22u);

  MakeUnit({0, 40, 3});
  Unlock();
  Send({0x80});
  const std::vector<Arrival> jittered = SendFrame("8014040480101000");
  EXPECT_EQ(Values(jittered), whole);
  int pauses = 0;
  for (std::size_t i = 1; i < jittered.size(); ++i) pauses += jittered[i].ms - jittered[i - 1].ms > 2;
  EXPECT_GE(pauses, 1) << "seed 3 breaks this reply up";
  EXPECT_LE(pauses, 3);
}

TEST_F(PortTimingTest, BytesNeverArriveFasterThanTheLine) {
  MakeUnit({5, 30, 11});
  Unlock();
  Send({0x80});
  const std::vector<Arrival> reply = SendFrame("801404040010FA00");  // 250 bytes at 1000
  ASSERT_EQ(reply.size(), 256u);
  // Reading in whole milliseconds can make two bytes look up to 1 ms closer
  // than they came.
  for (std::size_t first = 0; first < reply.size(); ++first) {
    for (std::size_t last = first + 1; last < reply.size(); ++last) {
      ASSERT_GE((reply[last].ms - reply[first].ms + 1) * 1000ull, (last - first) * kB) << first << " to " << last;
    }
  }
}

}  // namespace
}  // namespace k9r::sim
