/*
 * Drives a simulated bootstrap loader one byte at a time and checks its replies and its memory
 * afterwards. The EngineTest fixture builds a fresh unit with the demo password and a chosen
 * loader version, then enters the loader, which leaves it locked. Each exchange sends the sync
 * byte, then the checksummed frame, and collects every answer byte. The tests cover locking, flash
 * write and erase rules, the version and erase-check commands, word access, and injected faults
 * (stall, damaged info, vanishing). A last test saves a unit's memory to a file and loads it back.
 */
#include "sim/LoaderEngine.h"

#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <unistd.h>

#include "PasswordFrameText.h"
#include "device/BslFrame.h"
#include "sim/DemoUnit.h"

namespace k9r::sim {
namespace {

// Single-byte answers: acknowledge and refuse.
constexpr std::uint8_t kAck = 0x90, kNak = 0xA0;

class EngineTest : public ::testing::Test {
 protected:
  // Replaces any earlier engine, so a test can call Start again to get a new unit, as the loops
  // below do.
  void Start(int loaderVersion = 0x0160, LoaderOptions options = {}) {
    UnitIdentity identity;
    identity.password = kDemoPassword;
    identity.loaderVersion = loaderVersion;
    engine = std::make_unique<LoaderEngine>(UnitMemory::Fresh(identity), options);
    engine->EnterLoader();
  }
  // Sends the sync byte and then the frame; returns the frame's answer.
  Bytes Exchange(const std::string& frameText, bool corruptChecksum = false) {
    // Every frame has to be preceded by the sync byte, and the unit must acknowledge it.
    EXPECT_EQ(engine->Receive(0x80), Bytes{kAck});
    Bytes frame = ParseFrameText(frameText).bytes;
    AppendChecksum(frame);
    // Flipping all bits of the last checksum byte is enough to make the checksum wrong.
    if (corruptChecksum) frame.back() ^= 0xFF;
    Bytes reply;
    // Answers are concatenated, so a reply that comes only after the frame's last byte still ends
    // up in reply.
    for (std::uint8_t byte : frame) {
      Bytes answer = engine->Receive(byte);
      reply.insert(reply.end(), answer.begin(), answer.end());
    }
    return reply;
  }
  Bytes Unlock(const LoaderPassword& password = kDemoPassword) {
    return Exchange(PasswordFrameText(password));
  }
  std::uint8_t At(int address) const { return engine->Memory().At(address); }

  std::unique_ptr<LoaderEngine> engine;
};

TEST_F(EngineTest, LockedLoaderRefusesProtectedCommands) {
  Start();
  // These are the read, write, erase and run frames used further down; while the loader is locked,
  // each of them is answered only with a refusal.
  for (const char* frame : {"8014040480100200", "80120505801001000F", "80160404801002A5", "801A040420020000"}) {
    EXPECT_EQ(Exchange(frame), Bytes{kNak}) << frame;
  }
  // The unit holds the demo password, so the erased-device password does not open it.
  EXPECT_EQ(Unlock(ErasedDevicePassword()), Bytes{kNak});
  EXPECT_EQ(Unlock(), Bytes{kAck});
  EXPECT_EQ(Exchange("8014040480100200"), (Bytes{0x80, 0x00, 0x02, 0x02, 0x33, 0x55, 0x4E, 0xA8}));
  engine->EnterLoader();
  // EnterLoader clears the unlocked state.
  EXPECT_EQ(Exchange("8014040480100200"), Bytes{kNak}) << "a new entry locks again";
}

TEST_F(EngineTest, FlashWritesOnlyClearBitsAndEraseNeedsItsKey) {
  Start();
  Unlock();
  // Flash writes can only clear bits, so writing 0x0F over 0x33 leaves 0x33 & 0x0F = 0x03.
  EXPECT_EQ(Exchange("80120505801001000F"), Bytes{kAck});  // 33 & 0F
  EXPECT_EQ(At(0x1080), 0x03);
  // This is the same erase frame except for its last key byte (A4 instead of A5).
  EXPECT_EQ(Exchange("80160404801002A4"), Bytes{kNak});  // wrong key
  EXPECT_EQ(At(0x1080), 0x03);
  // The address field 8010 means 0x1080 and C010 means 0x10C0, as in kReadSettingsStart. Both lie
  // in the segment 1080-10FF, so either one erases the same segment.
  EXPECT_EQ(Exchange("80160404C01002A5"), Bytes{kAck});  // any address in the segment
  EXPECT_TRUE(engine->Memory().IsErased(0x1080, 0x10FF));
  EXPECT_FALSE(engine->Memory().IsErased(0x1000, 0x107F)) << "the other segment stays";
  // Once the segment is erased, the same write gives 0x0F exactly, because no written bit is
  // blocked any more.
  EXPECT_EQ(Exchange("80120505801001000F"), Bytes{kAck});
  EXPECT_EQ(At(0x1080), 0x0F);
}

TEST_F(EngineTest, BadChecksumIsRefusedAndChangesNothing) {
  Start();
  Unlock();
  EXPECT_EQ(Exchange("80120505801001000F", true), Bytes{kNak});
  // The byte still holds its fresh value, so the refused frame wrote nothing.
  EXPECT_EQ(At(0x1080), 0x33);
}

TEST_F(EngineTest, MassEraseNeedsNoPasswordAndLeavesTheErasedPassword) {
  Start();
  // Sent without Unlock: the mass erase is accepted while the loader is locked.
  EXPECT_EQ(Exchange("8018040400FF06A5"), Bytes{kAck});
  EXPECT_TRUE(engine->Memory().IsErased(0x1000, 0xFFFF));
  // The erase replaced the stored password, so the demo password fails and the erased one works.
  EXPECT_EQ(Unlock(), Bytes{kNak});
  EXPECT_EQ(Unlock(ErasedDevicePassword()), Bytes{kAck});
}

TEST_F(EngineTest, EraseCheckOfLoader160RefusesWhileInfoMemoryIsNotBlank) {
  Start(0x0160, {true, Fault::None});
  Unlock();
  // The segment 1080-10FF is erased but still answered with a refusal, because 1000-107F is not
  // yet blank.
  EXPECT_EQ(Exchange("80160404801002A5"), Bytes{kNak});
  EXPECT_TRUE(engine->Memory().IsErased(0x1080, 0x10FF)) << "erased all the same";
  // Erasing the segment at 0x1000 as well leaves all of 1000-10FF blank, so this time the answer
  // is an acknowledge.
  EXPECT_EQ(Exchange("80160404001002A5"), Bytes{kAck}) << "now the whole info memory is blank";
}

TEST_F(EngineTest, Loader110ProgramsFlashOnlyOnceThePatchRuns) {
  Start(0x0110);
  Unlock();
  EXPECT_EQ(Exchange("80120505801001000F"), Bytes{kNak});
  // This run frame starts at 0x0220. Sync is then met with silence until EnterLoader.
  EXPECT_EQ(Exchange("801A040420020000"), Bytes{kAck});  // nothing loaded there: leaves the loader
  EXPECT_EQ(engine->Receive(0x80), Bytes{}) << "user code runs, the loader is gone";
  engine->EnterLoader();
  Unlock();
  EXPECT_EQ(Exchange("8012848420028000" + std::string(256, '3')), Bytes{kAck});
  EXPECT_EQ(Exchange("80124646A0024200" + std::string(132, '3')), Bytes{kAck});
  EXPECT_EQ(Exchange("801A040420020000"), Bytes{kAck});
  engine->EnterLoader();
  Unlock();
  EXPECT_EQ(Exchange("80120505801001000F"), Bytes{kAck});
  EXPECT_EQ(At(0x1080), 0x03);
}

constexpr const char* kVersionFrame = "801E040400000000";
constexpr const char* kReadSettingsStart = "8014040480101000";  // 16 bytes at 1080

// The reply is 22 bytes: 4 header bytes, 16 data bytes and 2 checksum bytes.
TEST_F(EngineTest, LoaderVersionReplyIsTheLastSixteenBytesOfTheLoaderRom) {
  Start();
  Unlock();
  // Chip id F1 49 at 0FF0, version 1.60 at 0FFA, then CKL CKH.
  EXPECT_EQ(Exchange(kVersionFrame), (Bytes{0x80, 0x00, 0x10, 0x10, 0xF1, 0x49, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                            0xFF, 0xFF, 0xFF, 0x01, 0x60, 0xFF, 0xFF, 0xFF, 0xFF, 0x9F, 0xC6}));
}

TEST_F(EngineTest, OnlyUnlockedLoadersFrom150OnTellTheirVersionAndCheckErasure) {
  // Address 1200 with length 0x0100 covers 256 bytes.
  const char* erasedRange = "801C040400120001";  // 1200-12FF
  struct Case {
    int version;
    bool knows;
  };
  // Versions below 1.50 refuse both commands even when unlocked.
  for (const Case& loader : {Case{0x0110, false}, Case{0x0130, false}, Case{0x0150, true}, Case{0x0160, true}}) {
    SCOPED_TRACE(loader.version);
    Start(loader.version);
    EXPECT_EQ(Exchange(kVersionFrame), Bytes{kNak}) << "locked";
    EXPECT_EQ(Exchange(erasedRange), Bytes{kNak}) << "locked";
    Unlock();
    const Bytes version = Exchange(kVersionFrame);
    if (loader.knows) {
      ASSERT_EQ(version.size(), 22u);
      // Index 14 is 4 header bytes plus the 10-byte offset from 0FF0 to 0FFA, where the version's
      // high byte sits.
      EXPECT_EQ(version[14] << 8 | version[15], loader.version);
      EXPECT_EQ(Exchange(erasedRange), Bytes{kAck});
    } else {
      EXPECT_EQ(version, Bytes{kNak});
      EXPECT_EQ(Exchange(erasedRange), Bytes{kNak});
    }
  }
}

TEST_F(EngineTest, EraseCheckAcknowledgesOnlyARangeThatIsBlankToItsLastByte) {
  Start();
  Unlock();
  struct Case {
    const char* frame;
    std::uint8_t answer;
    const char* range;
  };
  const Case cases[] = {
      {"801C04040A11F600", kAck, "110A-11FF, just past the firmware start"},
      {"801C040409110100", kNak, "1109, the firmware start's last byte"},
      {"801C04040A10F600", kNak, "100A-10FF, calibration and settings"},
      {"801C0404F0FF1000", kNak, "FFF0-FFFF, the vector table"},
  };
  for (const Case& check : cases) EXPECT_EQ(Exchange(check.frame), Bytes{check.answer}) << check.range;
  // 1000-107F (length 0x80) is not blank in a fresh unit.
  EXPECT_EQ(Exchange("801C040400108000"), Bytes{kNak});
  Exchange("80160404001002A5");
  EXPECT_EQ(Exchange("801C040400108000"), Bytes{kAck}) << "1000-107F after its segment erase";
}

TEST_F(EngineTest, MainOrInfoEraseClearsAllOfThatMemoryAndNothingElse) {
  struct Case {
    const char* frame;
    int erasedFirst, erasedLast;
    int keptFirst, keptLast;
  };
  const Case cases[] = {
      {"80160404801004A5", kInfoStart, kInfoEnd, kMainStart, kMainEnd},  // an address in info flash
      {"80160404002004A5", kMainStart, kMainEnd, kInfoStart, kInfoEnd},  // an address in main flash
  };
  for (const Case& erase : cases) {
    SCOPED_TRACE(erase.frame);
    Start();
    Unlock();
    // Snapshot of the memory that must survive, so it can be compared byte for byte after the
    // erase.
    const Bytes kept = engine->Memory().Range(erase.keptFirst, erase.keptLast - erase.keptFirst + 1);
    EXPECT_EQ(Exchange(erase.frame), Bytes{kAck});
    EXPECT_TRUE(engine->Memory().IsErased(erase.erasedFirst, erase.erasedLast));
    EXPECT_EQ(engine->Memory().Range(erase.keptFirst, erase.keptLast - erase.keptFirst + 1), kept);
    // A successful erase reports changed flash. The refused RAM erase below does not.
    EXPECT_TRUE(engine->TakeFlashChanged());
  }
  Start();
  Unlock();
  EXPECT_EQ(Exchange("80160404000204A5"), Bytes{kNak}) << "RAM is no flash";
  EXPECT_FALSE(engine->TakeFlashChanged());
}

// The third option turns word access on. Only loaders from 1.30 on apply it, and only to flash.
TEST_F(EngineTest, WordAccessRefusesOddFlashBlocksFromLoader130On) {
  const char* oddAddressRead = "8014040481100200";  // 1081, 2 bytes
  const char* oddLengthRead = "8014040480100300";   // 1080, 3 bytes
  const char* evenRead = "8014040480100200";
  const char* oddAddressWrite = "80120505811001000F";
  const char* evenWrite = "80120606801002000F0F";
  const char* oddRamWrite = "801205050102010012";  // 0201 is RAM: bytes as they come
  struct Case {
    int version;
    bool wordAccess;
    const char* frame;
    bool refused;
  };
  const Case cases[] = {
      {0x0130, true, oddAddressRead, true},  {0x0130, true, oddLengthRead, true},
      {0x0160, true, oddAddressWrite, true}, {0x0160, true, evenRead, false},
      {0x0160, true, evenWrite, false},      {0x0160, true, oddRamWrite, false},
      {0x0160, false, oddAddressRead, false}, {0x0110, true, oddAddressRead, false},
  };
  for (const Case& access : cases) {
    SCOPED_TRACE(std::string(access.frame) + " loader " + std::to_string(access.version));
    Start(access.version, {false, Fault::None, access.wordAccess});
    Unlock();
    // A refused access must leave 1080-1081 as it was.
    const Bytes before = engine->Memory().Range(0x1080, 2);
    const Bytes reply = Exchange(access.frame);
    EXPECT_EQ(reply == Bytes{kNak}, access.refused);
    if (access.refused) {
      EXPECT_EQ(engine->Memory().Range(0x1080, 2), before);
    }
  }
}

TEST_F(EngineTest, StalledUnitHangsHalfWayThroughItsFirstDataReplyForGood) {
  for (const char* frame : {kReadSettingsStart, kVersionFrame}) {
    SCOPED_TRACE(frame);
    Start();
    Unlock();
    // The whole reply of a healthy unit, taken as the reference for the stalled one.
    const Bytes whole = Exchange(frame);
    Start(0x0160, {false, Fault::Stall});
    EXPECT_EQ(Unlock(), Bytes{kAck}) << "single-byte answers still come";
    // Only the first half arrives: for a 22-byte reply, 11 bytes.
    EXPECT_EQ(Exchange(frame), Bytes(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2)));
    EXPECT_EQ(engine->Receive(0x80), Bytes{});
    engine->EnterLoader();
    // Once stalled, the unit stays silent even after a new loader entry.
    EXPECT_EQ(engine->Receive(0x80), Bytes{}) << "a new entry does not wake it";
  }
}

// Line noise on the unit information reply: one bit of it differs from the
// unit's memory and the checksum no longer fits; every other reply is whole.
TEST_F(EngineTest, DamagedInfoGarblesOnlyTheUnitInformationReply) {
  Start(0x0160, {false, Fault::DamagedInfo});
  Unlock();
  // Recomputes the checksum over everything but the last two bytes and compares the result with
  // the reply as received.
  const auto checksumFits = [](const Bytes& reply) {
    Bytes body(reply.begin(), reply.end() - 2);
    AppendChecksum(body);
    return body == reply;
  };
  EXPECT_TRUE(checksumFits(Exchange(kReadSettingsStart)));
  const Bytes info = Exchange("80140404D0FF0E00");
  // 4 header bytes, 14 data bytes, 2 checksum bytes.
  ASSERT_EQ(info.size(), 4u + 14u + 2u);
  EXPECT_FALSE(checksumFits(info));
  int flipped = 0;
  // XOR marks the bits in which each received byte differs from memory at 0xFFD0 + i; popcount
  // counts them over all 14 bytes.
  for (int i = 0; i < 14; ++i) flipped += std::popcount(static_cast<unsigned>(info[4 + i] ^ At(0xFFD0 + i)));
  EXPECT_EQ(flipped, 1);
}

// A unit unplugged as the frame of its step arrives: that frame has no
// effect, and nothing answers any more, not even after a new entry.
TEST_F(EngineTest, AVanishingUnitIgnoresTheFrameOfItsStepAndAnswersNothingMore) {
  Start(0x0160, {false, Fault::VanishAtPassword});
  // Inside Unlock, the sync byte is still acknowledged; the password frame gets nothing back and
  // does not unlock.
  EXPECT_EQ(Unlock(), Bytes{});
  EXPECT_TRUE(engine->Vanished());
  EXPECT_FALSE(engine->Unlocked());
  engine->EnterLoader();
  EXPECT_EQ(engine->Receive(0x80), Bytes{});

  Start(0x0160, {false, Fault::VanishAtVerify});
  Unlock();
  // With VanishAtVerify, the unit keeps answering reads until a write has been made.
  EXPECT_EQ(Exchange(kReadSettingsStart).size(), 22u) << "a read before any write is no verify";
  EXPECT_FALSE(engine->Vanished());
}

TEST(UnitMemoryTest, SavesAndLoadsEverythingButRam) {
  UnitIdentity identity;
  identity.password = kDemoPassword;
  UnitMemory memory = UnitMemory::Fresh(identity);
  memory.Set(0x0300, 0x12);  // RAM
  // A flash byte changed away from its fresh value, which must survive the round trip.
  memory.Set(0x10FF, 0x00);
  const std::string path =
      (std::filesystem::temp_directory_path() / ("k9r-memory-" + std::to_string(::getpid()) + ".txt")).string();
  std::string error;
  ASSERT_TRUE(memory.Save(path, error)) << error;
  const auto loaded = UnitMemory::Load(path, error);
  // Removed before the assertion, so a failed load does not leave the file behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(loaded) << error;
  // Compares 0x0C00 up to the end of the address space: 0x0C00 + 0xF400 = 0x10000.
  EXPECT_EQ(loaded->Range(0x0C00, 0xF400), memory.Range(0x0C00, 0xF400));
  // The RAM byte written before saving comes back as 0xFF, so RAM is not restored.
  EXPECT_EQ(loaded->At(0x0300), 0xFF);
  EXPECT_EQ(loaded->LoaderVersion(), 0x0160);
}

}  // namespace
}  // namespace k9r::sim
