// Every fault of the simulated unit against a read, a write and the repair
// of an erased unit, through the editor as the window and k9r drive it:
// how the operation ends, its one message, and what the unit holds after.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "TempFolder.h"
#include "UnitFixture.h"

namespace k9r {
namespace {

namespace fs = std::filesystem;

enum class Operation { Read, Write, Repair };
// What the unit's settings block holds afterwards: its own settings (those
// from before, or for a repair its backup written back), the window's cells
// a write wrote, or nothing.
enum class Holds { Old, New, Erased };

struct Row {
  const char* fault;
  sim::Fault simFault;
  Operation operation;
  bool succeeds;
  // Words of the one error message; empty when none is expected.
  std::vector<std::string> words;
  Holds after;
  // An answer of the unit that comes late or never, and how the link
  // enters the loader.
  sim::LateAnswer late{};
  EntryMode link = EntryMode::OncePerOperation;
};

const char* OperationName(Operation operation) {
  switch (operation) {
    case Operation::Read: return "read";
    case Operation::Write: return "write";
    case Operation::Repair: return "repair";
  }
  return "";
}

constexpr const char* kPort = "/dev/ttyS0";
constexpr const char* kBackupQuestion = "Write them back into the unit?";

using sim::Fault;
constexpr auto kRead = Operation::Read;
constexpr auto kWrite = Operation::Write;
constexpr auto kRepair = Operation::Repair;
constexpr auto kOld = Holds::Old;
constexpr auto kNew = Holds::New;
constexpr auto kErased = Holds::Erased;

const std::string kSync = "no answer to the synchronisation";
const std::string kPasswords = "refused every known";
const std::string kInfoCut = "read of the unit information FFD0-FFDD was cut short";
const std::string kInfoDamaged = "read of the unit information FFD0-FFDD was damaged";
const std::string kBlockCut = "read of the settings block 1080-10FF was cut short";

const std::string kEraseSilent = "no answer to the erase of the segment at 1080";
const std::string kReadsErased = "The block reads back erased";
const std::string kHoldsNew = "holds the new settings";
constexpr auto kClassic = EntryMode::EveryStep;
constexpr auto kSession = EntryMode::OncePerOperation;
constexpr sim::LateAnswer kEraseLate{sim::AnsweredStep::Erase, 3000};
constexpr sim::LateAnswer kEraseLost{sim::AnsweredStep::Erase, sim::LateAnswer::kLost};
constexpr sim::LateAnswer kWriteLate{sim::AnsweredStep::Write, 2700};
constexpr sim::LateAnswer kReadBackLate{sim::AnsweredStep::Verify, 2700};

const Row kRows[] = {
    {"none", Fault::None, kRead, true, {}, kOld},
    {"none", Fault::None, kWrite, true, {}, kNew},
    {"none", Fault::None, kRepair, true, {}, kOld},
    {"no_answer", Fault::NoAnswer, kRead, false, {kSync}, kOld},
    {"no_answer", Fault::NoAnswer, kWrite, false, {kSync}, kOld},
    {"no_answer", Fault::NoAnswer, kRepair, false, {kSync}, kErased},
    {"refused_passwords", Fault::RefusePasswords, kRead, false, {kPasswords}, kOld},
    {"refused_passwords", Fault::RefusePasswords, kWrite, false, {kPasswords, "Nothing was written"}, kOld},
    {"refused_passwords", Fault::RefusePasswords, kRepair, false, {kPasswords}, kErased},
    {"refused_erase", Fault::RefuseErase, kRead, true, {}, kOld},
    {"refused_erase", Fault::RefuseErase, kWrite, false, {"refused the erase of the segment at 1080"}, kOld},
    // An erased block passes the erase check that follows the refusal.
    {"refused_erase", Fault::RefuseErase, kRepair, true, {}, kOld},
    // The wrong byte is read as the unit sends it: a read cannot tell.
    {"wrong_readback", Fault::WrongReadBack, kRead, true, {}, kOld},
    {"wrong_readback", Fault::WrongReadBack, kWrite, false,
     {"WRITE SETUP_DATA is incorrect", "does not read back as written", "-before-write.K9S"}, kNew},
    // The erased block reads FE at 10A5: no erased block, and no ID code.
    {"wrong_readback", Fault::WrongReadBack, kRepair, false, {"ID code"}, kErased},
    {"cut_reply", Fault::ShortReply, kRead, false, {kBlockCut}, kOld},
    {"cut_reply", Fault::ShortReply, kWrite, false, {kInfoCut}, kOld},
    {"cut_reply", Fault::ShortReply, kRepair, false, {kBlockCut}, kErased},
    {"damaged_serial_area", Fault::DamagedInfo, kRead, false, {kInfoDamaged, "wrong checksum"}, kOld},
    {"damaged_serial_area", Fault::DamagedInfo, kWrite, false, {kInfoDamaged, "wrong checksum"}, kOld},
    {"damaged_serial_area", Fault::DamagedInfo, kRepair, false, {kInfoDamaged, "wrong checksum"}, kErased},
    {"stall", Fault::Stall, kRead, false, {kBlockCut}, kOld},
    {"stall", Fault::Stall, kWrite, false, {kInfoCut}, kOld},
    {"stall", Fault::Stall, kRepair, false, {kBlockCut}, kErased},
    {"glitched_write", Fault::GlitchedWrite, kRead, true, {}, kOld},
    {"glitched_write", Fault::GlitchedWrite, kWrite, true, {}, kNew},
    {"glitched_write", Fault::GlitchedWrite, kRepair, true, {}, kOld},
    {"vanish_at_password", Fault::VanishAtPassword, kRead, false, {"port vanished during the password"}, kOld},
    {"vanish_at_password", Fault::VanishAtPassword, kWrite, false, {"port vanished during the password"}, kOld},
    {"vanish_at_password", Fault::VanishAtPassword, kRepair, false, {"port vanished during the password"}, kErased},
    {"vanish_at_erase", Fault::VanishAtErase, kRead, true, {}, kOld},
    {"vanish_at_erase", Fault::VanishAtErase, kWrite, false, {"port vanished during the erase"}, kOld},
    {"vanish_at_erase", Fault::VanishAtErase, kRepair, false, {"port vanished during the erase"}, kErased},
    {"vanish_at_write", Fault::VanishAtWrite, kRead, true, {}, kOld},
    {"vanish_at_write", Fault::VanishAtWrite, kWrite, false,
     {"port vanished during the write of the settings block", "holds no valid settings now", "-before-write.K9S"},
     kErased},
    {"vanish_at_write", Fault::VanishAtWrite, kRepair, false,
     {"port vanished during the write of the settings block", "holds no valid settings now", "backups"}, kErased},
    {"vanish_at_verify", Fault::VanishAtVerify, kRead, true, {}, kOld},
    // Written, but not read back: the message cannot vouch for the bytes.
    {"vanish_at_verify", Fault::VanishAtVerify, kWrite, false,
     {"port vanished during the read-back of the settings block", "whether the unit holds the new settings is not known",
      "-before-write.K9S"},
     kNew},
    {"vanish_at_verify", Fault::VanishAtVerify, kRepair, false,
     {"port vanished during the read-back of the settings block"}, kOld},
    // Every erase answered too late, or not at all: the retry erases again
    // and fails the same way, and the block is read to say what it holds.
    {"erase_answer_late_3s", Fault::None, kWrite, false, {kEraseSilent, kReadsErased, "-before-write.K9S"}, kErased,
     kEraseLate, kSession},
    {"erase_answer_late_3s", Fault::None, kWrite, false, {kEraseSilent, kReadsErased, "-before-write.K9S"}, kErased,
     kEraseLate, kClassic},
    {"erase_answer_lost", Fault::None, kWrite, false, {kEraseSilent, kReadsErased, "-before-write.K9S"}, kErased,
     kEraseLost, kSession},
    {"erase_answer_lost", Fault::None, kWrite, false, {kEraseSilent, kReadsErased, "-before-write.K9S"}, kErased,
     kEraseLost, kClassic},
    // The block read after the late answer holds what was written.
    {"write_answer_late_2_7s", Fault::None, kWrite, true, {kHoldsNew, "no answer to the write"}, kNew, kWriteLate,
     kSession},
    {"write_answer_late_2_7s", Fault::None, kWrite, true, {kHoldsNew, "no answer to the write"}, kNew, kWriteLate,
     kClassic},
    {"readback_answer_late_2_7s", Fault::None, kWrite, true, {kHoldsNew, "no answer to the read-back"}, kNew,
     kReadBackLate, kSession},
    {"readback_answer_late_2_7s", Fault::None, kWrite, true, {kHoldsNew, "no answer to the read-back"}, kNew,
     kReadBackLate, kClassic},
};

class FaultMatrixTest : public UnitTest, public ::testing::WithParamInterface<Row> {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    window.Transfer().SetBackupFolder(folder_.Path() / "backups");
    Read();  // the healthy unit, kept as a backup: its own settings
  }

  static sim::LoaderOptions Options(const Row& row) { return {false, row.simFault, false, row.late}; }

  // Runs the row's operation on the unit with the row's fault; true when
  // it ended as the user wanted.
  bool Run(const Row& row) {
    window.Link().Unit().SetEntryMode(row.link);
    const sim::UnitMemory old = sim::FreshDemoMemory();
    switch (row.operation) {
      case Operation::Read:
        ConnectUnit(old, Options(row));
        Read();
        return window.Transfer().LastReadDecoded();
      case Operation::Write:
        window.Image().SetCellText(ImageCellIndex(0x1095), "14");
        written_ = UpperHalf();  // the window's cells, as its decoding wrote them
        ConnectUnit(old, Options(row));
        ui.QueueAnswer({Kind::Yes, ""});
        window.Transfer().WriteSetupData();
        return window.Link().LastResult().Succeeded();
      case Operation::Repair:
        ConnectUnit(sim::FreshDemoMemory(false, true), Options(row));
        ui.QueueAnswer({Kind::Yes, ""});  // write back the unit's own settings
        Read();
        return window.Transfer().LastReadDecoded();
    }
    return false;
  }
  std::string Expected(Holds holds) const {
    std::string old;
    for (std::uint8_t byte : sim::FreshDemoMemory().Range(0x1080, 128)) old += ByteText(byte);
    switch (holds) {
      case Holds::Old: return old;
      case Holds::New: return written_;
      case Holds::Erased: return std::string(256, 'F');
    }
    return {};
  }
  std::vector<std::string> ErrorsSince(std::size_t first) const {
    std::vector<std::string> texts;
    for (std::size_t i = first; i < ui.Records().size(); ++i) {
      const auto& record = ui.Records()[i];
      if (record.icon == MessageIcon::Error || record.icon == MessageIcon::Warning) texts.push_back(record.text);
    }
    return texts;
  }
  // The last message shown, questions left out.
  std::string LastMessage() const {
    for (auto record = ui.Records().rbegin(); record != ui.Records().rend(); ++record) {
      if (record->icon != MessageIcon::Question) return record->text;
    }
    return {};
  }
  bool NamesAKeptBackup(const std::string& text) const {
    for (const auto& entry : fs::recursive_directory_iterator(folder_.Path() / "backups")) {
      if (entry.path().extension() == ".K9S" && text.find(entry.path().string()) != std::string::npos) return true;
    }
    return false;
  }
  // A backup the text names that holds the unit's own settings.
  bool NamesABackupOfTheOldSettings(const std::string& text) const {
    for (const auto& entry : fs::recursive_directory_iterator(folder_.Path() / "backups")) {
      const bool named = entry.path().extension() == ".K9S" && text.find(entry.path().string()) != std::string::npos;
      if (named && BackupImage(entry.path()) == Expected(Holds::Old)) return true;
    }
    return false;
  }
  // The messages since `first` that are no questions.
  std::vector<std::string> ShownSince(std::size_t first) const {
    std::vector<std::string> texts;
    for (std::size_t i = first; i < ui.Records().size(); ++i) {
      if (ui.Records()[i].icon != MessageIcon::Question) texts.push_back(ui.Records()[i].text);
    }
    return texts;
  }

  k9r::testing::TempFolder folder_;
  std::string written_;
};

TEST_P(FaultMatrixTest, OneMessageWithTheCauseAndTheUnitAsSaid) {
  const Row& row = GetParam();
  const std::size_t first = ui.Records().size();
  EXPECT_EQ(Run(row), row.succeeds);

  const std::vector<std::string> errors = ErrorsSince(first);
  if (row.succeeds && !row.words.empty()) {
    // Done after all, and the success says what happened on the way.
    EXPECT_TRUE(errors.empty()) << errors.front();
    const std::vector<std::string> shown = ShownSince(first);
    const auto saying = std::count_if(shown.begin(), shown.end(), [&](const std::string& text) {
      return std::all_of(row.words.begin(), row.words.end(),
                         [&](const std::string& word) { return text.find(word) != std::string::npos; });
    });
    EXPECT_EQ(saying, 1) << (shown.empty() ? "no message" : shown.front());
  } else if (row.words.empty()) {
    EXPECT_TRUE(errors.empty()) << errors.front();
  } else {
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "no message" : errors[0] + "\n---\n" + errors.back());
    EXPECT_EQ(LastMessage(), errors[0]) << "nothing is said after the failure";
    for (const std::string& word : row.words) EXPECT_NE(errors[0].find(word), std::string::npos) << errors[0];
    if (row.words.front() != "ID code") {
      EXPECT_NE(errors[0].find(kPort), std::string::npos) << errors[0];
    }
    if (!row.succeeds && row.after != Holds::Old && row.operation != Operation::Read &&
        errors[0].find("holds no valid settings") != std::string::npos) {
      EXPECT_TRUE(NamesAKeptBackup(errors[0])) << errors[0];
    }
    if (row.after != Holds::New && row.operation == Operation::Write && row.late.step != sim::AnsweredStep::None) {
      EXPECT_TRUE(NamesABackupOfTheOldSettings(errors[0])) << errors[0];
    }
  }
  EXPECT_EQ(UnitSettings(), Expected(row.after));

  if (row.after == Holds::Erased) {
    // The next read of the unit, on a good line, offers its own settings back.
    ConnectUnit(engine->Memory());
    if (row.operation == Operation::Write) ui.QueueAnswer({Kind::Discard, ""});  // the edited setup
    Read();
    EXPECT_TRUE(Shown(kBackupQuestion));
  }
}

std::string RowName(const ::testing::TestParamInfo<Row>& info) {
  const char* link = info.param.link == EntryMode::EveryStep ? "_classic" : "";
  return std::string(info.param.fault) + "_" + OperationName(info.param.operation) + link;
}

INSTANTIATE_TEST_SUITE_P(EveryFault, FaultMatrixTest, ::testing::ValuesIn(kRows), RowName);

}  // namespace
}  // namespace k9r
