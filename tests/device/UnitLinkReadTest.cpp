// Reading a unit: one loader session, the messages and progress the window
// shows, and a typed result.
#include <gtest/gtest.h>

#include "LinkFixture.h"

namespace k9r {
namespace {

using ReadTest = LinkTest;

// A clean read with the fixture's default unit: one password frame (command 0x10) and one opening
// of the port, which is closed again at the end. Progress stops at 70, and the host saw exactly
// Connecting then Reading, with no extra step. The single information message carries the built-in
// title and text.
TEST_F(ReadTest, AFullReadGivesTheBlockAndTheUnitInformationInOneEntry) {
  const LinkResult read = link->Read(device);
  ASSERT_TRUE(read.Succeeded()) << read.failure;
  EXPECT_EQ(read.passwordEntry, 0);
  EXPECT_EQ(FramesWithCommand(0x10), 1);
  EXPECT_EQ(port->OpenCount(), 1);
  EXPECT_EQ(*read.image, UnitSettings());
  EXPECT_EQ(read.unit->SerialCodeText(), "33 55 00 00 00 0F 33 3C");
  EXPECT_EQ(read.unit->DateText(), "06 0F 18");
  EXPECT_EQ(read.unit->ModelText(), "C5");
  EXPECT_EQ(host.progress, 70);
  EXPECT_EQ(host.steps, (std::vector{LinkStep::Connecting, LinkStep::Reading}));
  EXPECT_FALSE(port->IsOpen());
  ASSERT_EQ(ui.Records().size(), 1u);
  EXPECT_EQ(ui.Records()[0].text, "READ_DATA OK!!!");
  EXPECT_EQ(ui.Records()[0].title, "MORU5-T Message");
  EXPECT_EQ(ui.Records()[0].icon, MessageIcon::Information);
  EXPECT_TRUE(LogContains(read, "PASSWORD is OK"));
  EXPECT_TRUE(LogContains(read, "Segment B READ DATA OK"));
}

// EveryStep mode opens the port and sends a password frame once for the block and again before the
// unit information. That gives two of each, and the block read is the same as in the default mode.
TEST_F(ReadTest, ClassicModeEntersTheLoaderAgainBeforeTheUnitInformation) {
  link->SetEntryMode(EntryMode::EveryStep);
  const LinkResult read = link->Read(device);
  ASSERT_TRUE(read.Succeeded()) << read.failure;
  EXPECT_EQ(port->OpenCount(), 2);
  EXPECT_EQ(FramesWithCommand(0x10), 2);
  EXPECT_EQ(*read.image, UnitSettings());
}

// Load texts 0 and 14 take the place of the built-in title and text of the success message. The
// index decides which part of the message a text replaces.
TEST_F(ReadTest, LanguageTextsReplaceTheBuiltInMessage) {
  host.loadTexts[0] = "Status";
  host.loadTexts[14] = "Read complete";
  link->Read(device);
  ASSERT_EQ(ui.Records().size(), 1u);
  EXPECT_EQ(ui.Records()[0].title, "Status");
  EXPECT_EQ(ui.Records()[0].text, "Read complete");
}

// The unit accepts only the erased-device password, so the read succeeds on password entry 2.
// Entry 1 is refused first, and the log records the refusal.
TEST_F(ReadTest, ErasedFirmwareIsOpenedByTheErasedDevicePassword) {
  sim::UnitIdentity identity;
  identity.password = ErasedDevicePassword();
  MakeUnit(identity);
  const LinkResult read = link->Read(device);
  ASSERT_TRUE(read.Succeeded()) << read.failure;
  EXPECT_EQ(read.passwordEntry, 2);
  EXPECT_TRUE(LogContains(read, "the unit refused password entry 1"));
}

// With every password refused, the link still tries each build and the erased-device password
// once, five 0x10 frames in all. It then sends no 0x14 frame and shows no message, leaving the
// outcome to the caller.
TEST_F(ReadTest, EveryPasswordRefusedReadsNothingAndShowsNoMessageOfItsOwn) {
  MakeUnit({}, {false, sim::Fault::RefusePasswords});
  const LinkResult read = link->Read(device);
  EXPECT_EQ(read.outcome, LinkOutcome::PasswordRefused);
  EXPECT_TRUE(LogContains(read, "PASSWORD is ERROR"));
  EXPECT_EQ(FramesWithCommand(0x10), 5);  // builds A-D and the erased device, each once
  EXPECT_EQ(FramesWithCommand(0x14), 0);
  EXPECT_TRUE(ui.Records().empty());
  EXPECT_FALSE(read.image);
  EXPECT_FALSE(port->IsOpen());
}

// When nothing answers the synchronisation, progress stays at 0. The one error message puts the
// connection text, a blank line, then the failure naming the step and the port.
TEST_F(ReadTest, NoUnitGivesTheConnectionMessageNamingTheStepTheCauseAndThePort) {
  MakeUnit({}, {false, sim::Fault::NoAnswer});
  const LinkResult read = link->Read(device, true);
  EXPECT_EQ(read.outcome, LinkOutcome::NoConnection);
  EXPECT_EQ(read.failure, "no answer to the synchronisation on /dev/ttyS0");
  ASSERT_EQ(ui.Records().size(), 1u);
  EXPECT_EQ(ui.Records()[0].text, "連線錯誤,請檢查連接狀態??\n\nno answer to the synchronisation on /dev/ttyS0");
  EXPECT_EQ(ui.Records()[0].title, "K-9R 設定程式狀態");
  EXPECT_EQ(ui.Records()[0].icon, MessageIcon::Error);
  EXPECT_EQ(host.progress, 0);
  EXPECT_FALSE(port->IsOpen());
}

// A port reported in use never opens, so no password frame is sent. The failure joins the port
// path with the system's error text.
TEST_F(ReadTest, APortHeldByAnotherProgramIsNamedWithItsPath) {
  port->SetInUse(true);
  const LinkResult read = link->Read(device);
  EXPECT_EQ(read.outcome, LinkOutcome::NoConnection);
  EXPECT_EQ(read.failure, "/dev/ttyS0 is in use: Device or resource busy");
  EXPECT_EQ(FramesWithCommand(0x10), 0);
}

// The filter replaces a one-byte 0xA0 reply to a password frame with no reply at all. The link
// therefore meets silence at the password step instead of a refusal, stops there without a 0x14
// frame, and reports a read error.
TEST_F(ReadTest, ASilentPasswordEndsWithTheReadErrorNamingTheStep) {
  sim::UnitIdentity identity;
  identity.password.fill(0x01);
  MakeUnit(identity);
  port->SetReplyFilter([](const sim::LoaderEngine& unit, Bytes reply) {
    const bool refusesPassword = !unit.Frames().empty() && unit.Frames().back().command == 0x10 && reply == Bytes{0xA0};
    return refusesPassword ? Bytes{} : reply;
  });
  const LinkResult read = link->Read(device);
  EXPECT_EQ(read.outcome, LinkOutcome::Failed);
  EXPECT_EQ(read.failure, "no answer to the password on /dev/ttyS0");
  EXPECT_EQ(FramesWithCommand(0x14), 0);
  ASSERT_EQ(ui.Records().size(), 1u);
  EXPECT_EQ(ui.Records()[0].text, "資料讀取錯誤!!!\n\n" + read.failure);
}

// A unit whose settings block 1080-10FF is erased still reads successfully and sets BlockErased.
// It shows no message, and the unit information (model C5) is still read.
TEST_F(ReadTest, AnErasedBlockEndsWithoutMessageForTheRepair) {
  auto memory = sim::UnitMemory::Fresh({.password = sim::kDemoPassword});
  memory.Erase(0x1080, 0x10FF);
  MakeUnitWithMemory(memory);
  const LinkResult read = link->Read(device);
  EXPECT_TRUE(read.Succeeded());
  EXPECT_TRUE(read.BlockErased());
  EXPECT_TRUE(ui.Records().empty());
  EXPECT_EQ(read.unit->ModelText(), "C5");
}

// The ShortReply fault sends 68 of the 134 bytes the block read expects. The read fails with no
// image, and the failure quotes both counts and the block range.
TEST_F(ReadTest, AReplyCutShortIsAReadErrorAndGivesNoImage) {
  MakeUnit({}, {false, sim::Fault::ShortReply});
  const LinkResult read = link->Read(device);
  EXPECT_EQ(read.outcome, LinkOutcome::Failed);
  EXPECT_FALSE(read.image);
  EXPECT_TRUE(LogContains(read, "Segment B READ DATA ERROR"));
  EXPECT_NE(read.failure.find("read of the settings block 1080-10FF was cut short (68 of 134 bytes)"),
            std::string::npos)
      << read.failure;
  ASSERT_EQ(ui.Records().size(), 1u);
  EXPECT_EQ(ui.Records()[0].text, "資料讀取錯誤!!!\n\n" + read.failure);
}

// Bit 4 of byte 5 is flipped in any reply longer than 4 bytes that answers a frame at 0xFFD0. The
// link must reject that reply as damaged and return no unit.
TEST_F(ReadTest, ADamagedUnitInformationReplyIsAReadErrorAndNoUnit) {
  port->SetReplyFilter([](const sim::LoaderEngine& unit, Bytes reply) {
    if (!unit.Frames().empty() && unit.Frames().back().address == 0xFFD0 && reply.size() > 4) reply[5] ^= 0x10;
    return reply;
  });
  const LinkResult read = link->Read(device);
  EXPECT_EQ(read.outcome, LinkOutcome::Failed);
  EXPECT_FALSE(read.unit);
  EXPECT_NE(read.failure.find("unit information FFD0-FFDD was damaged"), std::string::npos) << read.failure;
  ASSERT_EQ(ui.Records().size(), 1u);
  EXPECT_EQ(ui.Records()[0].text, "資料讀取錯誤!!!\n\n" + read.failure);
}

// A password-file problem is shown once over two reads, and its builds are never tried. Each read
// sends only the erased-device password, giving two 0x10 frames in total, and the second read
// still ends PasswordRefused.
TEST_F(ReadTest, AMissingPasswordFileIsToldOnceAndItsBuildsAreNotTried) {
  ProductData data;
  data.passwords.problem = "The loader password file k9r-passwords.txt was not found.";
  MakeUnit({}, {}, data);
  link->Read(device);
  const LinkResult again = link->Read(device);
  int told = 0;
  for (const auto& record : ui.Records()) told += record.text == data.passwords.problem;
  EXPECT_EQ(told, 1);
  EXPECT_EQ(again.outcome, LinkOutcome::PasswordRefused);
  EXPECT_EQ(FramesWithCommand(0x10), 2);  // the erased device's password alone, once a read
}

}  // namespace
}  // namespace k9r
