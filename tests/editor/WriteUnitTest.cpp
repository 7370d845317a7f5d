// Writing the editor's image into a unit: the question, the checks and the
// hand-over to the link.
#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "UnitFixture.h"
#include "editor/ModelDump.h"

namespace k9r {
namespace {

class WriteUnitTest : public UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    Read();
    ui.QueueAnswer({Kind::Yes, ""});
  }
  void Write() { window.Transfer().WriteSetupData(); }
};

TEST_F(WriteUnitTest, AReadImageWithAChangeIsWrittenAndVerified) {
  window.Image().SetCellText(ImageCellIndex(0x10D0), "5A");
  Write();
  EXPECT_EQ(UnitSettings(), UpperHalf());
  EXPECT_EQ(UnitSettings().substr(2 * 0x50, 2), "5A");
  EXPECT_TRUE(Shown("資料燒錄完成!!! "));
  EXPECT_EQ(window.ProgressBar1().Value(), 100);
  EXPECT_FALSE(ui.Busy());
  EXPECT_TRUE(window.Controls().Get<Button>("WRITE_SETUP_DATA").Enabled());
  EXPECT_TRUE(window.Controls().Get<Button>("READ_SETUP_DATA").Enabled());
}

// The write question says what the write changes in the unit, read in
// the write's own session.
TEST_F(WriteUnitTest, TheQuestionListsWhatTheWriteChanges) {
  struct Case {
    std::vector<std::pair<int, const char*>> cells;
    const char* detail;
  };
  const Case cases[] = {
      {{{0x1095, "14"}}, "What this write changes in unit 24000123:\n  SPEC-FUNC, EMS Times: 10 → 20"},
      // A byte that names no setting would change unseen without its line.
      {{{0x1095, "0A"}, {0x10C5, "77"}},
       "What this write changes in unit 24000123:\n  Byte 10C5, which names no setting: 12 → 77"},
      {{{0x10C5, "12"}, {0x1095, "01"}, {0x1095, "02"}},
       "What this write changes in unit 24000123:\n  SPEC-FUNC, EMS Times: 10 → 2"},
  };
  window.Image().SetCellText(ImageCellIndex(0x10D1), "5A");
  Write();  // takes the Yes of SetUp
  for (const Case& c : cases) {
    ui.QueueAnswer({Kind::No, ""});
    for (const auto& [address, text] : c.cells) window.Image().SetCellText(ImageCellIndex(address), text);
    const std::size_t from = ui.Records().size();
    Write();
    ASSERT_GT(ui.Records().size(), from);
    EXPECT_EQ(ui.Records()[from].text, std::string("Do you want to Write DATA to R/C ???`\n\n") + c.detail);
    EXPECT_EQ(window.Link().LastResult().outcome, LinkOutcome::Cancelled);
  }
  ui.QueueAnswer({Kind::Yes, ""});
  Write();
  EXPECT_NE(std::find(window.Link().LastResult().log.begin(), window.Link().LastResult().log.end(),
                      "change: SPEC-FUNC, EMS Times: 10 → 2"),
            window.Link().LastResult().log.end())
      << "the log keeps the list";
}

// A unit read with bytes in another form, or with a power-on mode its
// pairs cannot work in, is written in canonical form: the question says
// so in words a technician can judge.
TEST_F(WriteUnitTest, TheQuestionSaysWhyTheReadSetupIsWrittenInAnotherForm) {
  ConnectUnit(UnitWith({{0x10A0, 0x38}, {0x10A2, 0x38}, {0x10A6, 0xCC}, {0x10A7, 0x18}, {0x1090, 0x00}}));
  ui.QueueAnswer({Kind::Discard, ""});
  Read();
  ui.QueueAnswer({Kind::No, ""});
  const std::size_t from = ui.Records().size();
  Write();
  ASSERT_GT(ui.Records().size(), from);
  const std::string& question = ui.Records()[from].text;
  EXPECT_NE(question.find("Power-On Mode: Normal → Inching / Acceleration, which Mode 14 on R1 / R2 needs"),
            std::string::npos)
      << question;
  EXPECT_NE(question.find("bytes are written in this program's form; their settings stay the same: 10A0, 10A2"),
            std::string::npos)
      << question;
  EXPECT_EQ(question.find("the same setting in another form"), std::string::npos) << question;
}

// A write that would change no byte of the unit says so and leaves the
// unit alone: no question, no erase, no backup.
TEST_F(WriteUnitTest, AWriteThatChangesNothingErasesNothing) {
  Write();  // the read's canonical form, with the Yes of SetUp
  const std::string held = UnitSettings();
  const std::size_t from = ui.Records().size();
  Write();
  ASSERT_EQ(ui.Records().size(), from + 1);
  EXPECT_EQ(ui.Records()[from].text, "Unit 24000123 holds this setup already: nothing was written.");
  EXPECT_EQ(window.Transfer().LastWriteStop(), UnitTransfer::WriteStop::NothingToChange);
  EXPECT_EQ(window.Link().LastResult().outcome, LinkOutcome::Cancelled);
  EXPECT_EQ(UnitSettings(), held);
  const auto& log = window.Link().LastResult().log;
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& line) { return line.starts_with("Segment B"); }), 0)
      << "no erase and no write in the session";
}

struct RefusedImageCase {
  const char* name;
  int address;
  const char* text;
  const char* message;
  const char* title;
};

class RefusedImageTest : public WriteUnitTest, public ::testing::WithParamInterface<RefusedImageCase> {};

TEST_P(RefusedImageTest, IsNotWritten) {
  const RefusedImageCase& c = GetParam();
  const std::string stored = UnitSettings();
  if (c.address == 0) {
    for (int cell = 128; cell < 256; ++cell) window.Image().SetCellText(cell, "FF");
  } else {
    window.Image().SetCellText(ImageCellIndex(c.address), c.text);
  }
  const std::size_t framesBefore = engine->Frames().size();
  Write();
  EXPECT_EQ(engine->Frames().size(), framesBefore) << "the unit is not touched";
  EXPECT_EQ(UnitSettings(), stored);
  ASSERT_FALSE(ui.Records().empty());
  EXPECT_EQ(ui.Records().back().text, c.message);
  EXPECT_EQ(ui.Records().back().title, c.title);
  EXPECT_EQ(window.ProgressBar1().Value(), 100);
}

INSTANTIATE_TEST_SUITE_P(
    Images, RefusedImageTest,
    ::testing::Values(RefusedImageCase{"IdBeginningWith4", 0x1080, "55", "SETUP-DATA must be loaded,Please", " K9R Message"},
                      RefusedImageCase{"LowerCaseFirstIdByte", 0x1080, "3c", "SETUP-DATA must be loaded,Please",
                                       " K9R Message"},
                      RefusedImageCase{"ErasedUpperHalf", 0, "", "SETUP-DATA must be loaded,Please", " K9R Message"},
                      RefusedImageCase{"OneCharacterCell", 0x10C3, "5", "WRITE SETUP_DATA CHECK IS INCORRECT!!! ",
                                       "MORU5-T Message"},
                      RefusedImageCase{"EmptyCell", 0x10FF, "", "WRITE SETUP_DATA CHECK IS INCORRECT!!! ",
                                       "MORU5-T Message"}),
    [](const ::testing::TestParamInfo<RefusedImageCase>& tested) { return std::string(tested.param.name); });

TEST_F(WriteUnitTest, AMalformedCellClearsTheRepairFlag) {
  window.Image().SetCellText(ImageCellIndex(0x10C3), "5");
  Write();
  EXPECT_EQ(DumpModel(window, {})["state"]["FIX430F149AACLEANERROR"], 0);
}

TEST_F(WriteUnitTest, NoMeansNothingButAnEmptyProgressBar) {
  ui.QueueAnswer({Kind::No, ""});
  ui.QueueAnswer({Kind::Yes, ""});  // taken by the No test's own question below
  window.Transfer().WriteSetupData();  // answered Yes from SetUp: writes
  const int erasesAndWritesBefore = FramesWithCommand(0x16) + FramesWithCommand(0x12);
  window.ProgressBar1().SetValue(55);
  Write();  // answered No, once the unit was read to say what the write would change
  EXPECT_EQ(FramesWithCommand(0x16) + FramesWithCommand(0x12), erasesAndWritesBefore);
  EXPECT_EQ(window.ProgressBar1().Value(), 0);
}

TEST_F(WriteUnitTest, WhileAnotherOperationRunsNothingIsWrittenAndTheWindowIsUnlocked) {
  ui.SetBusy(true);
  window.DisableFormControls();
  const std::size_t framesBefore = engine->Frames().size();
  Write();
  EXPECT_EQ(engine->Frames().size(), framesBefore);
  EXPECT_TRUE(window.Controls().Get<Button>("WRITE_SETUP_DATA").Enabled());
}

TEST_F(WriteUnitTest, TheLowerHalfIsNeitherCheckedNorWritten) {
  window.Image().SetCellText(0x05, "");
  window.Image().SetCellText(0x06, "123");
  Write();
  EXPECT_EQ(UnitSettings(), UpperHalf());
  EXPECT_EQ(engine->Memory().At(0x1005), sim::FreshDemoMemory().At(0x1005));
}

TEST_F(WriteUnitTest, ReadingAgainShowsWhatWasWritten) {
  window.Image().SetCellText(ImageCellIndex(0x10D5), "C3");
  Write();
  for (int cell = 128; cell < 256; ++cell) window.Image().SetCellText(cell, "00");
  ui.QueueAnswer({Kind::Discard, ""});
  Read();
  EXPECT_EQ(Cell(0x10D5), "C3");
}

// A read-back cut short on the line fails the write at its verify step:
// its one message names that step, the cause and the port, and nothing
// else is said about backups the failed write has nothing to do with.
TEST_F(WriteUnitTest, ACutReadBackGivesOneMessageNamingTheVerifyStep) {
  k9r::testing::TempFolder folder;
  window.Transfer().SetBackupFolder(folder.Path() / "backups");
  port->SetReplyFilter([](const sim::LoaderEngine& unit, Bytes reply) {
    const auto& frames = unit.Frames();
    const bool written = std::any_of(frames.begin(), frames.end(),
                                     [](const auto& frame) { return frame.command == 0x12; });
    const bool readBack =
        written && reply.size() > 1 && frames.back().command == 0x14 && frames.back().address == 0x1080;
    if (readBack) reply.resize(reply.size() / 2);
    return reply;
  });
  window.Image().SetCellText(ImageCellIndex(0x10D0), "5A");
  const std::size_t first = ui.Records().size();
  Write();
  std::vector<std::string> told;
  for (std::size_t i = first; i < ui.Records().size(); ++i) {
    if (ui.Records()[i].icon != MessageIcon::Question) told.push_back(ui.Records()[i].text);
  }
  ASSERT_EQ(told.size(), 1u) << told.back();
  EXPECT_EQ(told[0].rfind("WRITE SETUP_DATA is incorrect!!! ", 0), 0u) << told[0];
  EXPECT_NE(told[0].find("the reply to the read-back of the settings block 1080-10FF was cut short (67 of 134 "
                         "bytes) on /dev/ttyS0"),
            std::string::npos)
      << told[0];
}

// With the shipped English texts: a write that stops says that the write
// failed, and the model check names both models, the step and the port.
TEST_F(WriteUnitTest, InEnglishAFailedWriteAndAFailedModelCheckSayWhatFailed) {
  window.UseLanguageForThisRun((std::filesystem::path(K9R_SOURCE_DIR) / "data" / "ENG.ini").string());
  window.StartUp();
  Read();  // a standard unit: the editor's model type is " K9R"
  struct Case {
    sim::UnitMemory unit;
    sim::Fault fault;
    std::vector<std::string> says;
  };
  const Case cases[] = {
      {UnitWith({}, true), sim::Fault::None,
       {"The setup data is not valid. Please check it.\n\n", "the check of the unit's model before the write",
        "the unit is a K9R-16A/B (model byte ", "the setup is for a K9R on /dev/ttyS0", "Nothing was written"}},
      {UnitWith({}), sim::Fault::DamagedInfo,
       {"The setup could not be written to the unit.\n\n", "read of the unit information FFD0-FFDD was damaged",
        "on /dev/ttyS0", "Nothing was written: the unit is unchanged."}},
  };
  for (const Case& c : cases) {
    ConnectUnit(c.unit, {false, c.fault});
    const std::string before = UnitSettings();
    const std::size_t first = ui.Records().size();
    Write();
    ASSERT_EQ(ui.Records().size(), first + 1) << c.says[0];
    const std::string& text = ui.Records().back().text;
    EXPECT_EQ(text.rfind(c.says[0], 0), 0u) << text;
    for (const std::string& part : c.says) EXPECT_NE(text.find(part), std::string::npos) << text;
    EXPECT_EQ(UnitSettings(), before);
  }
}

}  // namespace
}  // namespace k9r
