// A setup changed since it was last read, loaded or saved is not replaced
// or left without asking, and the title says it changed.
#include "editor/UnsavedWork.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "UnitFixture.h"
#include "editor/ControlText.h"
#include "editor/SetupFileCommands.h"

namespace k9r {
namespace {

namespace fs = std::filesystem;

class UnsavedWorkTest : public UnitTest {
 protected:
  // Every test starts from a read unit that was saved to saved_, so the setup begins unchanged,
  // and saved_ is there for the load case to open.
  void SetUp() override {
    UnitTest::SetUp();
    InstallSetupFileCommands(window);
    Read();
    saved_ = folder_ / "saved.K9S";
    ASSERT_TRUE(SaveSetupFiles(window, saved_));
  }
  // Any cell edit counts as a change; this one writes a value the read setup does not already
  // hold.
  void Change() { window.Image().SetCellText(0x95, "14"); }
  std::string Title() {
    // The caption is rebuilt when the clock is shown, so refreshing it first makes the leading '*'
    // reflect the current changed state.
    window.ShowClockInTitle(std::chrono::system_clock::now());
    return window.Window().Caption();
  }
  // The question whether to save, asked since record `from`.
  const ScriptedUserInterface::Record* Question(std::size_t from = 0) const {
    for (std::size_t i = from; i < ui.Records().size(); ++i) {
      // Only the save question uses the Save/Discard/Cancel buttons, so the first such record at
      // or after `from` is the question this step raised.
      if (ui.Records()[i].buttons == MessageButtons::SaveDiscardCancel) return &ui.Records()[i];
    }
    return nullptr;
  }
  bool ShownSince(std::size_t from, const std::string& part) const {
    for (std::size_t i = from; i < ui.Records().size(); ++i) {
      // Matches any part of a message text, not the whole message.
      if (ui.Records()[i].text.find(part) != std::string::npos) return true;
    }
    return false;
  }

  k9r::testing::TempFolder folder_;
  fs::path saved_;
};

TEST_F(UnsavedWorkTest, TheTitleMarksAChangeUntilItIsSaved) {
  EXPECT_NE(Title().front(), '*');
  Change();
  EXPECT_EQ(Title().front(), '*');
  ASSERT_TRUE(SaveSetupFiles(window, folder_ / "again.K9S"));
  EXPECT_NE(Title().front(), '*');
}

TEST_F(UnsavedWorkTest, NothingChangedAsksNothing) {
  Read();
  window.RunCommand(Command::Exit);
  EXPECT_EQ(Question(), nullptr);
  EXPECT_TRUE(Shown("Are you sure to exit program?"));
  // The exit confirmation was left without a queued answer, so the window stays open.
  EXPECT_FALSE(window.Ended()) << "the exit question was not answered";
}

// Each way the setup is replaced or left, with each answer to the question.
TEST_F(UnsavedWorkTest, ReadLoadAndExitAskToSaveFirst) {
  struct Case {
    const char* action;
    Kind answer;
    bool goesOn;
  };
  const Case cases[] = {
      {"read", Kind::Cancel, false}, {"read", Kind::Discard, true}, {"read", Kind::Save, true},
      {"load", Kind::Cancel, false}, {"load", Kind::Discard, true}, {"exit", Kind::Cancel, false},
      {"exit", Kind::Save, true},  // last: the program has ended then
  };
  for (const Case& c : cases) {
    const std::string action = c.action;
    SCOPED_TRACE(action + " / answer " + std::to_string(static_cast<int>(c.answer)));
    // A cancelled case leaves its change in place, so the next Read asks the question again;
    // Discard is queued so that it goes ahead.
    if (window.Unsaved().Changed()) ui.QueueAnswer({Kind::Discard, ""});
    Read();
    Change();
    const fs::path keptAs = folder_ / (action + ".K9S");
    // Answers are used in order: first the save question, then the save-file dialog when Save was
    // chosen, then the load dialog that picks saved_.
    ui.QueueAnswer({c.answer, ""});
    if (c.answer == Kind::Save) ui.QueueAnswer({Kind::File, keptAs.string()});
    if (action == "load" && c.goesOn) ui.QueueAnswer({Kind::File, saved_.string()});
    // Frames and records are counted before the action, so the checks below see only what this
    // action did.
    const std::size_t framesBefore = engine->Frames().size();
    const std::size_t from = ui.Records().size();
    if (action == "read") window.Transfer().ReadSetupData();
    if (action == "load") window.RunCommand(Command::Load);
    if (action == "exit") window.RunCommand(Command::Exit);
    ASSERT_NE(Question(from), nullptr);
    EXPECT_EQ(Question(from)->text,
              "The setup has changed since it was last read, loaded or saved.\n\nSave the changes first?");
    // A file is written under keptAs only when the answer was Save; Cancel and Discard leave no
    // file.
    EXPECT_EQ(fs::exists(keptAs), c.answer == Kind::Save);
    if (action == "read") {
      // A read that goes on talks to the unit and adds frames; a cancelled read sends nothing.
      EXPECT_EQ(engine->Frames().size() > framesBefore, c.goesOn);
    }
    if (action == "exit") {
      EXPECT_EQ(window.Ended(), c.goesOn);
    }
    EXPECT_EQ(window.Unsaved().Changed(), !c.goesOn) << "what went on left a setup read, loaded or saved";
    // Answering the save question at exit replaces the exit confirmation, so that confirmation
    // must not follow it.
    EXPECT_FALSE(ShownSince(from, "Are you sure to exit program?")) << "one question is enough";
  }
}

// A written setup is held by the unit: reading it back asks nothing. The
// remarks are in no unit, so a change to them still counts.
TEST_F(UnsavedWorkTest, AWrittenSetupCountsAsSavedButItsRemarksDoNot) {
  struct Case {
    const char* emsTimes;
    bool remarkChanged;
  };
  // The second case writes a value different from the first, so its write also changes the unit.
  for (const Case c : {Case{"14", false}, Case{"1E", true}}) {
    SCOPED_TRACE(c.remarkChanged ? "remark changed" : "settings only");
    window.Image().SetCellText(0x95, c.emsTimes);
    if (c.remarkChanged) SetControlText(window.Controls(), "USER_REMARK", "new crane");
    // Answers the write's own confirmation question.
    ui.QueueAnswer({Kind::Yes, ""});
    window.Transfer().WriteSetupData();
    ASSERT_EQ(window.Link().LastResult().outcome, LinkOutcome::Done);
    EXPECT_EQ(window.Unsaved().Changed(), c.remarkChanged);
    EXPECT_EQ(Title().front() == '*', c.remarkChanged);
    // The remark is still unsaved after the write, so the read asks to save and is answered
    // Discard.
    if (c.remarkChanged) ui.QueueAnswer({Kind::Discard, ""});
    const std::size_t from = ui.Records().size();
    Read();
    EXPECT_EQ(Question(from) != nullptr, c.remarkChanged);
    // In both cases the read that follows decodes the unit's bytes.
    EXPECT_TRUE(window.Transfer().LastReadDecoded());
  }
}

TEST_F(UnsavedWorkTest, DiscardingAtExitEndsWithoutSaving) {
  Change();
  ui.QueueAnswer({Kind::Discard, ""});
  window.RunCommand(Command::Exit);
  EXPECT_TRUE(window.Ended());
  // The folder still holds only the files of the save made in SetUp; exiting with Discard adds
  // none.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), fs::directory_iterator()), 4) << "only the first save";
}

}  // namespace
}  // namespace k9r
