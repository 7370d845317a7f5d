// The loader session against the simulated unit on virtual time: each call
// waits for exactly its reply, and says why when it does not come.
#include <gtest/gtest.h>

#include <algorithm>

#include "LinkFixture.h"
#include "device/LoaderSession.h"

namespace k9r {
namespace {

// Adds a LoggingSerialPort between the session and the fake port, so the tests can read the byte
// log and its notes.
class LoaderSessionTest : public LinkTest {
 protected:
  void SetUp() override {
    LinkTest::SetUp();
    OpenSession();
  }
  // A session on a new unit; the old session goes before its port does.
  void RemakeUnit(sim::LoaderOptions options = {}) {
    // The session refers to the logging port, and the logging port refers to the fake port that
    // MakeUnit replaces.
    session.reset();
    logged.reset();
    MakeUnit({}, options);
    OpenSession();
  }
  void OpenSession() {
    logged = std::make_unique<LoggingSerialPort>(*port, clock, log);
    session = std::make_unique<LoaderSession>(*logged, clock);
  }
  ByteLog log;
  std::unique_ptr<LoggingSerialPort> logged;
  std::unique_ptr<LoaderSession> session;
};

TEST_F(LoaderSessionTest, EntersTheLoaderWithThePinSequenceAndSynchronises) {
  const std::uint32_t start = clock.NowMs();
  // Enter drives the pin sequence and then waits for the synchronisation acknowledge.
  ASSERT_TRUE(session->Enter(device));
  // Only the pin timing is fixed: 20 + 200 + 7 x 10 + 200 ms; the
  // acknowledge itself comes within a few milliseconds.
  EXPECT_GE(clock.NowMs() - start, 490u);
  // The upper bound allows 20 ms for the acknowledge on top of the 490 ms pin timing.
  EXPECT_LT(clock.NowMs() - start, 510u);
  // Each pair is (is this DTR rather than the other line, switched on), in the order the port saw
  // the changes.
  const std::pair<bool, bool> expected[] = {{false, true}, {true, false}, {true, false}, {false, false},
                                            {false, true}, {false, false}, {true, true},  {false, true},
                                            {false, false}, {false, true}};
  // Checking the count first keeps the loop below from indexing past the recorded changes.
  ASSERT_EQ(port->LineChanges().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(std::make_pair(port->LineChanges()[i].isDtr, port->LineChanges()[i].on), expected[i]) << i;
  }
}

TEST_F(LoaderSessionTest, ReadsAfterThePasswordAndReturnsAsSoonAsTheReplyIsComplete) {
  ASSERT_TRUE(session->Enter(device));
  ASSERT_TRUE(session->Password(sim::kDemoPassword));
  const std::uint32_t start = clock.NowMs();
  // Reads 128 bytes at 0x1080. The last argument names the step in any error.
  const LoaderResult<Bytes> block = session->TransmitBlock(0x1080, 128, "read");
  ASSERT_TRUE(block) << block.Error().Describe();
  EXPECT_EQ(*block, UnitSettings());
  // sync and ack, 8 + 2 bytes out, 134 bytes back: about 168 ms on the wire.
  EXPECT_LT(clock.NowMs() - start, 190u);
}

TEST_F(LoaderSessionTest, ReadMemoryReadsWholeWordsAndGivesTheBytesAsked) {
  ASSERT_TRUE(session->Enter(device));
  ASSERT_TRUE(session->Password(sim::kDemoPassword));
  // The one byte at odd address 0xFFDD is asked for, and the frame sent asks for the word at
  // 0xFFDC (length 2). Only the requested byte 0xC5 comes back.
  const LoaderResult<Bytes> model = session->ReadMemory(0xFFDD, 1, "model");
  ASSERT_TRUE(model);
  EXPECT_EQ(*model, Bytes{0xC5});
  const auto& read = engine->Frames().back();
  EXPECT_EQ(read.address, 0xFFDC);
  EXPECT_EQ(read.length, 2);
}

TEST_F(LoaderSessionTest, TellsARefusalFromNoAnswerWithTheStep) {
  ASSERT_TRUE(session->Enter(device));
  LoaderPassword wrong = sim::kDemoPassword;
  // Inverting every bit of the first byte is enough to make the password wrong.
  wrong[0] ^= 0xFF;
  const LoaderStatus refused = session->Password(wrong);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.Error().failure, LoaderFailure::Refused);
  // The unit's refusal byte is kept in the error and shown as "A0H" in the description.
  EXPECT_EQ(refused.Error().byte, 0xA0);
  EXPECT_EQ(refused.Error().Describe(), "the unit refused the password (A0H)");

  // A new unit that never answers, so the failure happens at synchronisation rather than at the
  // password.
  RemakeUnit({false, sim::Fault::NoAnswer});
  const LoaderStatus silent = session->Enter(device);
  ASSERT_FALSE(silent);
  EXPECT_EQ(silent.Error().failure, LoaderFailure::NoAnswer);
  EXPECT_EQ(silent.Error().Describe(), "no answer to the synchronisation");
}

TEST_F(LoaderSessionTest, DamagedAndCutRepliesAreTypedErrors) {
  struct Case {
    const char* name;
    std::function<Bytes(Bytes)> damage;
    LoaderFailure failure;
  };
  // Bit 0x04 of reply byte 10 flipped, the reply cut to 70 bytes, and reply bytes 2 and 3
  // overwritten. A cut reply is ShortReply, while both altered contents are BadChecksum.
  const Case cases[] = {
      {"a flipped data bit", [](Bytes reply) { reply[10] ^= 0x04; return reply; }, LoaderFailure::BadChecksum},
      {"a cut reply", [](Bytes reply) { reply.resize(70); return reply; }, LoaderFailure::ShortReply},
      {"a wrong length", [](Bytes reply) { reply[2] = reply[3] = 0x40; return reply; }, LoaderFailure::BadChecksum},
  };
  for (const Case& c : cases) {
    RemakeUnit();
    // Only replies longer than one byte are damaged, so single-byte acknowledges still let Enter
    // and Password succeed.
    port->SetReplyFilter([&](const sim::LoaderEngine&, Bytes reply) { return reply.size() > 1 ? c.damage(reply) : reply; });
    ASSERT_TRUE(session->Enter(device));
    ASSERT_TRUE(session->Password(sim::kDemoPassword));
    const std::uint32_t start = clock.NowMs();
    const LoaderResult<Bytes> block = session->TransmitBlock(0x1080, 128, "read of 1080-10FF");
    ASSERT_FALSE(block) << c.name;
    EXPECT_EQ(block.Error().failure, c.failure) << c.name << ": " << block.Error().Describe();
    // Each failure has to be detected within 3000 ms of virtual time.
    EXPECT_LT(clock.NowMs() - start, 3000u) << c.name;
  }
}

TEST_F(LoaderSessionTest, EraseAndWriteAreAcknowledged) {
  ASSERT_TRUE(session->Enter(device));
  ASSERT_TRUE(session->Password(sim::kDemoPassword));
  ASSERT_TRUE(session->EraseSegment(0x1080));
  // After an erase the whole segment reads back as 0xFF.
  EXPECT_EQ(UnitSettings(), Bytes(128, 0xFF));
  const Bytes image(128, 0x5A);
  ASSERT_TRUE(session->ReceiveBlock(0x1080, image, "write"));
  EXPECT_EQ(UnitSettings(), image);
  const LoaderResult<Bytes> version = session->LoaderVersionBytes();
  ASSERT_TRUE(version);
  // The simulated loader reports version bytes 01 60.
  EXPECT_EQ(*version, (Bytes{0x01, 0x60}));
}

// Each late answer arrives after its step has timed out, while the next
// command would be waiting for its own: it must be set aside, not read as
// the answer to the read that follows.
TEST_F(LoaderSessionTest, ALateAnswerIsNeverTakenForTheAnswerOfTheNextCommand) {
  using sim::AnsweredStep;
  struct Case {
    AnsweredStep step;
    int lateMs;
    const char* timedOut;
  };
  // Late answers for erase, write and read-back, plus one erase answer that never arrives.
  const Case cases[] = {
      {AnsweredStep::Erase, 3000, "no answer to the erase of the segment at 1080"},
      {AnsweredStep::Erase, sim::LateAnswer::kLost, "no answer to the erase of the segment at 1080"},
      {AnsweredStep::Write, 2700, "no answer to the write"},
      {AnsweredStep::Verify, 2700, "no answer to the read-back"},
  };
  const Bytes image(128, 0x5A);
  for (const Case& c : cases) {
    // The only option changed from its default is the late answer for c.step.
    RemakeUnit({false, sim::Fault::None, false, {c.step, c.lateMs}});
    // Cleared so the notes checked below come only from this case.
    log.Clear();
    ASSERT_TRUE(session->Enter(device));
    ASSERT_TRUE(session->Password(sim::kDemoPassword));
    // Each step before the late one must succeed, and the late step's failure becomes the result
    // compared below.
    LoaderStatus failed = session->EraseSegment(0x1080);
    if (c.step != AnsweredStep::Erase) {
      ASSERT_TRUE(failed) << failed.Error().Describe();
      failed = session->ReceiveBlock(0x1080, image, "write");
    }
    if (c.step == AnsweredStep::Verify) {
      ASSERT_TRUE(failed) << failed.Error().Describe();
      const LoaderResult<Bytes> readBack = session->TransmitBlock(0x1080, 128, "read-back");
      // Turns the read-back's result into a status so all three steps can be checked the same way.
      failed = readBack ? LoaderStatus(std::monostate{}) : LoaderStatus(readBack.Error());
    }
    ASSERT_FALSE(failed) << c.timedOut;
    EXPECT_EQ(failed.Error().Describe(), c.timedOut);

    // The next read must return the unit's real settings, not the late reply to the step that
    // timed out.
    const LoaderResult<Bytes> next = session->TransmitBlock(0x1080, 128, "read");
    ASSERT_TRUE(next) << c.timedOut << ": " << next.Error().Describe();
    EXPECT_EQ(*next, UnitSettings()) << c.timedOut;
    // A lost answer sends no late bytes, so there is nothing to set aside and no note to look for.
    if (c.lateMs == sim::LateAnswer::kLost) continue;
    const std::vector<std::string> notes = log.Notes();
    EXPECT_TRUE(std::any_of(notes.begin(), notes.end(),
                            [](const std::string& note) { return note.starts_with("late bytes set aside"); }))
        << c.timedOut;
  }
}

TEST_F(LoaderSessionTest, APortThatCannotBeOpenedIsAPortError) {
  // The fake port refuses to open, as though another program held it.
  port->SetInUse(true);
  const LoaderStatus entered = session->Enter(device);
  ASSERT_FALSE(entered);
  EXPECT_EQ(entered.Error().failure, LoaderFailure::PortError);
  EXPECT_NE(entered.Error().Describe().find("busy"), std::string::npos) << entered.Error().Describe();
}

}  // namespace
}  // namespace k9r
