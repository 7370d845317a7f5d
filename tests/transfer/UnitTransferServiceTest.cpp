// Reading and writing a unit without a window: the transfer service on the
// link to a simulated unit, asking and telling through a scripted user.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "core/ByteMap.h"
#include "core/CanonicalForm.h"
#include "device/LinkFixture.h"
#include "transfer/LanguageMessages.h"
#include "transfer/UnitBackups.h"
#include "transfer/UnitReading.h"
#include "transfer/UnitWriting.h"
#include "words/SettingWords.h"
#include "words/WindowLanguage.h"

namespace k9r {
namespace {

// The fixture is itself the session's TransferLink, so every read and write the session makes goes
// through the test link to the simulated unit named by device.
class UnitTransferServiceTest : public LinkTest, public TransferLink {
 protected:
  LinkResult Read(bool repairRun) override { return link->Read(device, repairRun); }
  LinkResult Write(const WriteRequest& request) override { return link->Write(device, request); }
  std::string Device() const override { return device; }

  UnitRead ReadUnit() {
    // The reading's display step is a callback that shows the read setup in canonical form through
    // the scripted ui and host.
    UnitReading reading(session, [this](k9r::Setup& setup) { return ShowInCanonicalForm(ui, host, setup); });
    return reading.Read(k9r::Setup{});
  }

  testing::TempFolder folder;
  WindowLanguage language;
  LanguageMessages messages{ui, language};
  UnitBackups backups{folder / "backups"};
  SettingWords words;
  // Declared last because it holds messages and backups, and members are built in declaration
  // order.
  TransferSession session{ui, messages, host, *this, backups, "UTF-8"};
};

TEST_F(UnitTransferServiceTest, AReadGivesTheUnitsSetupInCanonicalFormAndKeepsABackupOnlyWhenTheUnitChanged) {
  const UnitRead read = ReadUnit();
  ASSERT_TRUE(read.decoded);
  EXPECT_TRUE(read.shown);
  EXPECT_EQ(read.setup.Text("SERIAL_NUMBER_TXT"), "24000123");
  EXPECT_EQ(read.setup.Text("RC_MODETYPES"), kStandardModelText);
  EXPECT_EQ(read.setup.Text("TX_DATE"), read.setup.Text("RX_DATE"));
  EXPECT_EQ(read.setup.model, UnitModel::Standard);
  SettingsBytes unit{};
  // The raw image is copied into a fixed-size settings array so its canonical form can be compared
  // byte for byte with the decoded setup's block.
  std::copy(read.link.image->begin(), read.link.image->end(), unit.begin());
  EXPECT_EQ(read.setup.SettingsBlock(), CanonicalForm(unit, UnitModel::Standard).bytes);
  ASSERT_FALSE(ui.Records().empty());
  EXPECT_EQ(ui.Records().back().text, "READ_DATA OK!!!");

  // A second read of the same, unchanged unit must not add a backup, so exactly one remains.
  ASSERT_TRUE(ReadUnit().decoded);
  EXPECT_EQ(backups.All("24000123").size(), 1u) << "the unchanged unit keeps no second backup";
}

TEST_F(UnitTransferServiceTest, AnErasedUnitWithoutABackupGetsItsModelsDefaultsAndSaysSo) {
  sim::UnitMemory memory = sim::UnitMemory::Fresh({.password = sim::kDemoPassword});
  // Only this range is erased, so the unit still answers but holds no settings there.
  memory.Erase(0x1080, 0x10FF);
  MakeUnitWithMemory(memory);
  const UnitRead read = ReadUnit();
  ASSERT_TRUE(read.decoded);
  EXPECT_EQ(read.setup.Text("RC_ID_CODE").substr(0, 2), "24");
  const Bytes block = UnitSettings();
  // An all-0xFF block would mean the erased bytes were left as they were rather than replaced by
  // defaults.
  EXPECT_FALSE(std::all_of(block.begin(), block.end(), [](std::uint8_t b) { return b == 0xFF; }));
  bool restoredSaid = false;
  // The warning may come among several records, so every record is scanned, not just the last.
  for (const auto& record : ui.Records()) restoredSaid |= record.text.starts_with("Warning! Default System Setting Restored!");
  EXPECT_TRUE(restoredSaid);
}

TEST_F(UnitTransferServiceTest, AWriteAsksWithTheChangesKeepsWhatTheUnitHeldAndStopsWhenNothingChanges) {
  const UnitRead read = ReadUnit();
  ASSERT_TRUE(read.decoded);
  // The unit's bytes as it holds them; the setup read is in canonical form.
  k9r::Setup own = read.setup;
  // Putting back the unit's own bytes makes the setup identical to what the unit holds, so the
  // write finds nothing to change.
  for (std::size_t i = 0; i < read.link.image->size(); ++i) {
    own.cells[Setup::kFirstBlockCell + i] = ByteText((*read.link.image)[i]);
  }
  ASSERT_TRUE(SetupWritable(session, own));
  const UnitWrite unchanged = WriteSetup(session, words, own);
  EXPECT_EQ(unchanged.stop, WriteStop::NothingToChange);

  k9r::Setup changed = own;
  // Toggles byte 0x10 so it always differs: "02" becomes "01", any other value becomes "02".
  changed.cells[Setup::kFirstBlockCell + 0x10] = changed.cells[Setup::kFirstBlockCell + 0x10] == "02" ? "01" : "02";
  // The queued Yes answers the write's confirmation question.
  ui.QueueAnswer({ScriptedUserInterface::Answer::Kind::Yes, ""});
  const UnitWrite written = WriteSetup(session, words, changed);
  EXPECT_TRUE(written.link.Succeeded()) << written.link.failure;
  EXPECT_EQ(written.stop, WriteStop::None);
  EXPECT_EQ(ByteText(UnitSettings()[0x10]), changed.cells[Setup::kFirstBlockCell + 0x10]);
  EXPECT_EQ(backups.List("24000123").front().beforeWrite, true);
}

TEST_F(UnitTransferServiceTest, ASetupWithoutAnIdCodeIsRefusedBeforeTheUnitIsReached) {
  k9r::Setup empty;
  EXPECT_FALSE(SetupWritable(session, empty));
  ASSERT_EQ(ui.Records().size(), 1u);
  EXPECT_EQ(ui.Records()[0].text, "SETUP-DATA must be loaded,Please");
  // No frame reached the engine, so the refusal happened before any link traffic.
  EXPECT_TRUE(engine->Frames().empty());
}

}  // namespace
}  // namespace k9r
