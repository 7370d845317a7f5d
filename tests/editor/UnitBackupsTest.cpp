// Every unit read is kept as a setup; a write first checks whose unit it
// is, keeps what the unit holds, and says where that is.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>

#include "TempFolder.h"
#include "UnitFixture.h"
#include "editor/SetupFileCommands.h"
#include "editor/UnsavedWork.h"
#include "files/SetupFile.h"
#include "files/TextFile.h"

namespace k9r {
namespace {

namespace fs = std::filesystem;

// Files written while it lives cannot grow past `bytes`; a write beyond
// fails as on a full disk instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  // The current limits are saved first so the destructor can put them back.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    // Ignoring SIGXFSZ turns a write past the limit into a failed write instead of the signal that
    // would end the process.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = before_;
    // Only the soft limit is lowered; the hard limit saved in before_ stays as it was.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Limit and handler are restored when the object leaves scope, so later code in the test writes
  // without the limit.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  // Copying would restore the limits twice, so copies are forbidden.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  // Both limits as they were before construction.
  rlimit before_{};
  // The SIGXFSZ handler in place before construction.
  void (*oldHandler_)(int) = nullptr;
};

class UnitBackupsTest : public UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    // Backups go into per-serial subfolders of folder_/backups, which the helper below lists.
    window.Transfer().SetBackupFolder(folder_ / "backups");
  }
  std::vector<fs::path> Backups(const std::string& serialNumber) {
    std::vector<fs::path> found;
    std::error_code error;
    // The error_code overload makes a missing folder give an empty list instead of throwing.
    // Entries come in no set order, so the tests sort them or pick them by name.
    for (const auto& entry : fs::directory_iterator(folder_ / "backups" / serialNumber, error)) {
      // Only .K9S main files are counted; companion files are left out.
      if (entry.path().extension() == ".K9S") found.push_back(entry.path());
    }
    return found;
  }
  k9r::testing::TempFolder folder_;
};

TEST_F(UnitBackupsTest, ReadsKeepTheUnitsBytesAsReadAndANewBackupOnlyWhenTheUnitChanged) {
  ConnectUnit(UnitWith({{0x1095, 0x0B}}));  // an EMS count the editor shows as 5, and rewrites
  // Taken before Read, because the editor rewrites the EMS byte; the backup must hold the unit's
  // bytes as they were.
  const std::string stored = UnitSettings();
  Read();
  Read();
  Read();
  // Three reads of the same bytes leave one backup.
  auto backups = Backups("24000123");
  ASSERT_EQ(backups.size(), 1u) << "three reads of an unchanged unit";
  EXPECT_EQ(BackupImage(backups[0]), stored);

  ConnectUnit(UnitWith({{0x1095, 0x0B}, {0x10D0, 0xA5}}));  // the same unit, changed since
  const std::string changed = UnitSettings();
  Read();
  backups = Backups("24000123");
  ASSERT_EQ(backups.size(), 2u);
  std::vector<std::string> images{BackupImage(backups[0]), BackupImage(backups[1])};
  // Both lists are sorted because the folder's order is not fixed.
  std::sort(images.begin(), images.end());
  std::vector<std::string> expected{stored, changed};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(images, expected);
}

TEST_F(UnitBackupsTest, ARefusedReadKeepsNothing) {
  ConnectUnit(UnitWith({{0x1080, 0x55}}));
  Read();
  // Not even the backups folder is created when the read is refused.
  EXPECT_FALSE(fs::exists(folder_ / "backups"));
}

TEST_F(UnitBackupsTest, AWriteKeepsWhatTheUnitHeldBeforeTheEraseAndNamesIt) {
  Read();
  const std::string held = UnitSettings();
  window.Image().SetCellText(0x95, "14");  // 20 EMS times
  // Yes to the write question, the only question this write asks.
  ui.QueueAnswer({Kind::Yes, ""});
  const std::size_t shownBefore = ui.Records().size();
  window.Transfer().WriteSetupData();
  ASSERT_NE(UnitSettings(), held) << "the write changed the unit";
  const auto backups = Backups("24000123");
  ASSERT_EQ(backups.size(), 2u);
  // The before-write backup is told apart by its name, not by its place in the list.
  const fs::path beforeWrite = backups[0].string().find("before-write") != std::string::npos ? backups[0] : backups[1];
  EXPECT_NE(beforeWrite.filename().string().find("-before-write.K9S"), std::string::npos) << beforeWrite;
  EXPECT_EQ(BackupImage(beforeWrite), held);
  // Exactly two records: the question, and the message that names the before-write file.
  ASSERT_EQ(ui.Records().size(), shownBefore + 2) << "the question, then one message ends the write";
  EXPECT_EQ(ui.Records().back().text, "資料燒錄完成!!! \n\nThe settings unit 24000123 held before this write are kept in\n" +
                                           beforeWrite.string() + "\nLoad that file and write it to put them back.");
}

TEST_F(UnitBackupsTest, AWriteToAUnitNeverReadKeepsWhatItHeldFirst) {
  const std::string held = UnitSettings();
  // Cells 128 to 255 are cleared so the window holds no settings read from this unit; 128 and 129
  // are then written.
  for (int cell = 128; cell < 256; ++cell) window.Image().SetCellText(cell, "00");
  window.Image().SetCellText(128, "33");  // ID code 24000000, the unit's own
  window.Image().SetCellText(129, "55");
  ui.QueueAnswer({Kind::Yes, ""});
  window.Transfer().WriteSetupData();
  const auto backups = Backups("24000123");
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(BackupImage(backups[0]), held);
  const auto mainLines = ReadTextLines(backups[0], "WINDOWS-1252");
  ASSERT_TRUE(mainLines && mainLines->size() > 21);
  EXPECT_EQ((*mainLines)[18], "24000123") << "the unit's own serial number, not the window's";
  EXPECT_EQ((*mainLines)[21], " K9R");
}

// A setup from unit 24000999 with its ID code 24000999, written into unit
// 24000123 (ID code 24000000).
TEST_F(UnitBackupsTest, AnotherUnitsSetupIsWrittenOnlyWhenTheWarningIsAnsweredYes) {
  struct Case {
    const char* answer;
    bool written;
  };
  // "" queues no answer to the warning, so it is answered No by default; only "yes" goes on to
  // write.
  const Case cases[] = {{"", false}, {"no", false}, {"yes", true}};
  for (const Case& c : cases) {
    ConnectUnit(UnitWith({}));
    Read();
    const std::string held = UnitSettings();
    window.Controls().Get<TextField>("SERIAL_NUMBER_TXT").SetText("24000999");
    // Cells 133 to 135 hold the ID code's last digits, here 999.
    for (int cell = 133; cell < 136; ++cell) window.Image().SetCellText(cell, "99");  // ID digits 999
    if (std::string(c.answer) == "yes") ui.QueueAnswer({Kind::Yes, ""});
    if (std::string(c.answer) == "no") ui.QueueAnswer({Kind::No, ""});
    if (c.written) ui.QueueAnswer({Kind::Yes, ""});  // the change list, asked only after a Yes to the warning
    const std::size_t shownBefore = ui.Records().size();
    window.Transfer().WriteSetupData();
    ASSERT_GT(ui.Records().size(), shownBefore) << c.answer;
    const auto& warning = ui.Records()[shownBefore];
    EXPECT_EQ(warning.text,
              "This setup belongs to unit 24000999 (ID code 24000999), but the unit on /dev/ttyS0 is unit 24000123 "
              "(ID code 24000000).\nWriting it gives unit 24000123 the ID code 24000999, which pairs it with the "
              "transmitter or receiver of that code instead of its own.\n\nWrite this setup into unit 24000123 "
              "anyway?")
        << c.answer;
    EXPECT_EQ(warning.icon, MessageIcon::Warning);
    // The record keeps the answer given: "no" both when No is queued and when nothing is.
    EXPECT_EQ(warning.answer, c.written ? "yes" : "no") << "No unless answered Yes";
    // The change list, if asked, is the record right after the warning.
    const bool changeListAsked = ui.Records().size() > shownBefore + 1 &&
                                 ui.Records()[shownBefore + 1].text.find("What this write changes in unit 24000123:") !=
                                     std::string::npos;
    EXPECT_EQ(changeListAsked, c.written) << "the change list comes after the warning, for the unit written: "
                                          << c.answer;
    EXPECT_EQ(UnitSettings() != held, c.written) << c.answer;
    // A frame with command 0x16 is sent only when the write goes ahead.
    EXPECT_EQ(FramesWithCommand(0x16) > 0, c.written) << "nothing is erased unless asked: " << c.answer;
  }
}

TEST_F(UnitBackupsTest, ABackupThatCannotBeWrittenIsReported) {
  // A plain file in place of the backup folder, so no backup can be written under it.
  k9r::testing::WriteBytes(folder_ / "file", "");
  window.Transfer().SetBackupFolder(folder_ / "file");
  Read();
  EXPECT_TRUE(Shown("could not be kept as a backup"));
  EXPECT_TRUE(window.Transfer().LastReadDecoded()) << "the read itself goes on";
}

// The disk fills while the backup before a write is written: the limit on
// file sizes lets the main file and the remarks through and stops the
// image file, as a full disk would.
TEST_F(UnitBackupsTest, AFullDiskAtTheBackupLeavesNoPartialBackupAndNothingErased) {
  Read();
  const std::string held = UnitSettings();
  const auto readBackups = Backups("24000123");
  window.Image().SetCellText(0x95, "14");
  ui.QueueAnswer({Kind::Yes, ""});
  const std::size_t first = ui.Records().size();
  {
    // The limit holds only for the write; the block's end lifts it again before the checks below.
    FileSizeLimit diskAlmostFull(600);
    window.Transfer().WriteSetupData();
  }
  EXPECT_EQ(UnitSettings(), held);
  // Neither command 0x16 nor 0x12 was sent.
  EXPECT_EQ(FramesWithCommand(0x16) + FramesWithCommand(0x12), 0) << "nothing erased or written";
  EXPECT_EQ(window.Transfer().LastWriteStop(), UnitTransfer::WriteStop::NoBackup);
  std::vector<fs::path> left;
  for (const auto& entry : fs::directory_iterator(folder_ / "backups" / "24000123")) left.push_back(entry.path());
  std::vector<fs::path> kept;
  for (const fs::path& file : readBackups) {
    // The read's backup counts as whole only with each companion file beside its main file.
    for (const Companion companion : kCompanions) kept.push_back(CompanionPathForSave(file, companion));
    kept.push_back(file);
  }
  std::sort(left.begin(), left.end());
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(left, kept) << "only the read's backup, whole";
  // The question, then one error message, and nothing more.
  ASSERT_EQ(ui.Records().size(), first + 2) << "the question, then one message";
  const auto& told = ui.Records().back();
  EXPECT_EQ(told.icon, MessageIcon::Error);
  EXPECT_NE(told.text.find("could not be kept as a backup"), std::string::npos) << told.text;
  EXPECT_NE(told.text.find("the unit on /dev/ttyS0 is unchanged"), std::string::npos) << told.text;
}

// Unit 24000123 was read with its own settings, then found erased.
TEST_F(UnitBackupsTest, AnErasedUnitWithABackupIsRestoredGivenDefaultsOrLeftAsTheUserChooses) {
  struct Case {
    std::vector<Kind> answers;
    const char* unitAfter;  // "own", "defaults" or "erased"
  };
  const Case cases[] = {
      {{Kind::Yes}, "own"}, {{Kind::No, Kind::Ok}, "defaults"}, {{Kind::No, Kind::Cancel}, "erased"}, {{}, "erased"}};
  for (const Case& c : cases) {
    ConnectUnit(UnitWith({{0x1095, 0x14}}));
    Read();
    const std::string own = UnitSettings();
    ConnectUnit(sim::FreshDemoMemory(false, true));
    // The erased block is kept to show that the last two cases leave it unchanged.
    const std::string erased = UnitSettings();
    for (Kind answer : c.answers) ui.QueueAnswer({answer, ""});
    const std::size_t shownBefore = ui.Records().size();
    Read();
    ASSERT_GT(ui.Records().size(), shownBefore) << c.unitAfter;
    // rfind from position 0 tests that the message starts with this text, which names the unit's
    // backup folder.
    EXPECT_EQ(ui.Records()[shownBefore].text.rfind("The settings block of unit 24000123 is erased. Its own settings are "
                                                   "kept in\n" + (folder_ / "backups" / "24000123").string(), 0),
              0u)
        << ui.Records()[shownBefore].text;
    const std::string after = UnitSettings();
    if (std::string(c.unitAfter) == "own") {
      EXPECT_EQ(after, own);
      EXPECT_TRUE(Shown("The settings of unit 24000123 were written back from"));
      EXPECT_TRUE(window.Transfer().LastReadDecoded());
    } else if (std::string(c.unitAfter) == "defaults") {
      EXPECT_NE(after, erased);
      EXPECT_NE(after, own);
      EXPECT_TRUE(Shown("Default System Setting Restored"));
    } else {
      EXPECT_EQ(after, erased);
      EXPECT_EQ(FramesWithCommand(0x16), 0) << "nothing is erased or written";
      EXPECT_TRUE(Shown("stays erased"));
    }
  }
}

TEST_F(UnitBackupsTest, TheBackupsListShowsTheConnectedUnitsNewestFirstAndLoadsTheChosenOne) {
  // Registers the file commands, Command::Backups among them.
  InstallSetupFileCommands(window);
  Read();
  const std::string held = UnitSettings();
  window.Image().SetCellText(0x95, "14");
  ui.QueueAnswer({Kind::Yes, ""});
  // After this write the folder holds two backups of 24000123: the read's and the one taken before
  // the write.
  window.Transfer().WriteSetupData();
  // Another unit's backup, copied in by hand.
  fs::copy(folder_ / "backups" / "24000123", folder_ / "backups" / "24000999");
  for (const auto& entry : fs::directory_iterator(folder_ / "backups" / "24000999")) {
    std::string name = entry.path().filename().string();
    // The first eight characters of each file name are the serial, so renaming them makes the
    // copies unit 24000999's backups.
    name.replace(0, 8, "24000999");
    fs::rename(entry.path(), entry.path().parent_path() / name);
  }

  // The connected unit's two backups come first, newest first, then the other unit's two.
  const auto listed = window.Transfer().Backups().List("24000123");
  ASSERT_EQ(listed.size(), 4u);
  EXPECT_EQ(listed[0].serialNumber, "24000123");
  EXPECT_TRUE(listed[0].beforeWrite) << "the newest: the state before the write";
  EXPECT_FALSE(listed[1].beforeWrite);
  EXPECT_EQ(listed[2].serialNumber, "24000999");
  EXPECT_EQ(listed[0].takenAt.size(), 19u) << listed[0].takenAt;

  // "1" picks the first entry of the list.
  ui.QueueAnswer({Kind::Text, "1"});  // no save question: the unit holds what was written
  window.RunCommand(Command::Backups);
  // The choice is the second-to-last record; the loading comes after it.
  const auto& choice = ui.Records()[ui.Records().size() - 2];
  EXPECT_EQ(choice.kind, "choose");
  // The chosen line joins serial, time and "before a write" with three spaces between each.
  EXPECT_EQ(choice.answer, "24000123   " + listed[0].takenAt + "   before a write");
  EXPECT_EQ(BackupImage(listed[0].mainFile), held) << "the settings the unit held before the write";
  // Two hex characters per byte: 2 × 0x15 picks the EMS byte of the upper half.
  EXPECT_EQ(UpperHalf().substr(2 * 0x15, 2), held.substr(2 * 0x15, 2)) << "loaded: 10 EMS times again, not 20";
  EXPECT_FALSE(window.Unsaved().Changed());
}

// A write into a unit whose block is erased (a write before it failed past
// the erase) keeps no backup of the erased block: a later failure names the
// unit's newest backup that holds settings.
TEST_F(UnitBackupsTest, AWriteIntoAnErasedUnitNamesItsNewestBackupWithSettings) {
  Read();
  const std::string held = UnitSettings();
  const auto readBackups = Backups("24000123");
  ASSERT_EQ(readBackups.size(), 1u);
  window.Image().SetCellText(0x95, "14");
  // The unit is found erased, and its write fails after the erase step.
  ConnectUnit(sim::FreshDemoMemory(false, true), {false, sim::Fault::None, false, {sim::AnsweredStep::Erase, 3000}});
  ui.QueueAnswer({Kind::Yes, ""});  // although the unit's ID code (none) is not the setup's
  ui.QueueAnswer({Kind::Yes, ""});  // write
  window.Transfer().WriteSetupData();

  // Every hex digit is F, so the block is still erased after the failed write.
  EXPECT_EQ(UnitSettings(), std::string(256, 'F'));
  // The erased block was not backed up, so the list is the same as after the read.
  EXPECT_EQ(Backups("24000123"), readBackups) << "no backup of the erased block";
  const std::string& failure = ui.Records().back().text;
  // The failure message names the read's backup, the newest one that holds settings.
  EXPECT_NE(failure.find("kept in\n" + readBackups[0].string() + "\n"), std::string::npos) << failure;
  EXPECT_EQ(BackupImage(readBackups[0]), held);
}

}  // namespace
}  // namespace k9r
