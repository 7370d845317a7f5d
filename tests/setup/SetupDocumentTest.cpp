// The setup document without a window: steps, undo and redo as setup
// values, and whether the setup is saved.
#include "setup/SetupDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace k9r {
namespace {

constexpr const char* kCompany = "USER_COMPANY";
constexpr const char* kRemark = "USER_REMARK";

class SetupDocumentTest : public ::testing::Test {
 protected:
  void SetCell(const std::string& text) {
    // RunUserAction wraps the change so that it becomes one undo step. The cell index is the same
    // one that Cell reads.
    document_.RunUserAction([&] { document_.Image().SetCellText(0x95 + Setup::kFirstBlockCell - 0x80, text); });
  }
  void Type(const char* field, const std::string& text) {
    // Input::Typing lets consecutive edits of the same text merge into one step, as the typing
    // test shows.
    document_.RunUserAction([&] { document_.Editable().SetText(field, text); }, SetupDocument::Input::Typing);
  }
  const std::string& Cell() const { return document_.Current().cells[0x95 + Setup::kFirstBlockCell - 0x80]; }

  SetupDocument document_;
};

TEST_F(SetupDocumentTest, UndoAndRedoWalkThroughTheSetupsOfEachAction) {
  SetCell("01");
  SetCell("02");
  SetCell("03");
  ASSERT_TRUE(document_.Undo());
  EXPECT_EQ(Cell(), "02");
  ASSERT_TRUE(document_.Undo());
  EXPECT_EQ(Cell(), "01");
  ASSERT_TRUE(document_.Redo());
  EXPECT_EQ(Cell(), "02");
  SetCell("07");
  EXPECT_FALSE(document_.CanRedo()) << "a new change leaves nothing to redo";
  ASSERT_TRUE(document_.Undo());
  EXPECT_EQ(Cell(), "02");
}

TEST_F(SetupDocumentTest, AnActionThatChangesNothingIsNoStep) {
  SetCell("01");
  SetCell("01");
  document_.RunUserAction([] {});
  ASSERT_TRUE(document_.Undo());
  // The repeated "01" and the empty action made no steps, so one undo goes straight back to the
  // empty start.
  EXPECT_EQ(Cell(), "");
  EXPECT_FALSE(document_.CanUndo());
}

TEST_F(SetupDocumentTest, NestedActionsMakeOneStep) {
  document_.RunUserAction([&] {
    SetCell("01");
    // The inner action is part of the outer one, so its change is undone together with the cell in
    // a single step.
    document_.RunUserAction([&] { document_.Editable().SetText(kCompany, "Acme"); });
  });
  ASSERT_TRUE(document_.Undo());
  EXPECT_EQ(Cell(), "");
  EXPECT_EQ(document_.Current().Text(kCompany), "");
  EXPECT_FALSE(document_.CanUndo());
}

TEST_F(SetupDocumentTest, TypingIntoOneTextIsOneStepUntilAnotherTextOrAction) {
  // The four prefixes merge into one step. Typing into kRemark ends that step, so "Acme Hoists"
  // becomes a third one.
  for (const char* typed : {"A", "Ac", "Acm", "Acme"}) Type(kCompany, typed);
  Type(kRemark, "x");
  Type(kCompany, "Acme Hoists");
  ASSERT_TRUE(document_.Undo());
  EXPECT_EQ(document_.Current().Text(kCompany), "Acme");
  ASSERT_TRUE(document_.Undo());
  EXPECT_EQ(document_.Current().Text(kRemark), "");
  ASSERT_TRUE(document_.Undo());
  EXPECT_EQ(document_.Current().Text(kCompany), "") << "the word typed first goes in one step";
  EXPECT_FALSE(document_.CanUndo());
}

TEST_F(SetupDocumentTest, KeepsOnlyTheNewestSteps) {
  for (std::size_t step = 0; step < SetupDocument::kStepLimit + 5; ++step) SetCell(ByteText(static_cast<int>(step)));
  std::size_t undone = 0;
  while (document_.Undo()) ++undone;
  EXPECT_EQ(undone, SetupDocument::kStepLimit);
  // The last value set is step kStepLimit + 4, so kStepLimit undos reach step 4. The empty start
  // and steps 0 to 3 were dropped.
  EXPECT_EQ(Cell(), ByteText(4));
}

TEST_F(SetupDocumentTest, UndoShowsTheViewKeptWithTheStep) {
  struct Shown : SetupDocument::View {
    explicit Shown(int n) : number(n) {}
    int number;
  };
  int now = 1;
  int shown = 0;
  document_.SetView([&] { return std::make_shared<Shown>(now); },
                    [&](const SetupDocument::View* view) { shown = dynamic_cast<const Shown&>(*view).number; });
  SetCell("01");
  now = 2;
  SetCell("02");
  now = 3;
  document_.Undo();
  // Undo shows view 2, the view kept when the "02" step was made.
  EXPECT_EQ(shown, 2);
  document_.Redo();
  EXPECT_EQ(shown, 3) << "redo shows what the window showed when the step was undone";
}

TEST_F(SetupDocumentTest, ChangedFollowsTheSavedSetupThroughUndo) {
  // Changed stays false until MarkSaved has recorded a setup to compare with.
  EXPECT_FALSE(document_.Changed()) << "nothing is tracked before the first save";
  document_.MarkSaved();
  SetCell("01");
  EXPECT_TRUE(document_.Changed());
  document_.Undo();
  // Undo returns to the saved setup, so the document counts as saved again.
  EXPECT_FALSE(document_.Changed());
  document_.SetReplacing(true);
  SetCell("05");
  EXPECT_FALSE(document_.Changed()) << "a setup being replaced counts as unchanged";
  document_.SetReplacing(false);
  // Leaving replacing mode compares with the saved setup again, and "05" differs from it.
  EXPECT_TRUE(document_.Changed());
}

TEST_F(SetupDocumentTest, SavingTheSettingsLeavesTheContactTextsUnsaved) {
  document_.MarkSaved();
  SetCell("01");
  Type(kCompany, "Acme");
  document_.MarkSettingsSaved();
  // The company text typed after the cell is still unsaved.
  EXPECT_TRUE(document_.Changed());
  document_.Undo();
  // Undo removes only the typing step. What remains is the cell "01", which MarkSettingsSaved
  // recorded as saved.
  EXPECT_FALSE(document_.Changed()) << "the settings written into the unit count as saved";
}

}  // namespace
}  // namespace k9r
