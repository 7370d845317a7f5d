/*
 * Keeps the undo and redo history of the edited setup. RunUserAction takes a snapshot of the setup
 * and the front end's view before the outermost action, and keeps it on the undo deque when the
 * action changed the setup; nested actions simply run. Undo and Redo swap snapshots between the
 * two deques through Move, which sets moved_ so that an undo inside an action does not also record
 * a step. Saving keeps a copy, which Changed compares by file content.
 */
#include "setup/SetupDocument.h"

#include <algorithm>

namespace k9r {

namespace {

// The one text of the setup that differs between the two, when nothing
// else does.
std::optional<std::string> OnlyTextChanged(const Setup& before, const Setup& after) {
  // Any changed cell means the action was more than typing into one text.
  if (before.cells != after.cells) return std::nullopt;
  std::optional<std::string> changed;
  for (const auto& [field, text] : after.texts) {
    if (before.Text(field) == text) continue;
    // A second differing text ends the search, e.g. an action that changed both the name and a
    // remark is not treated as typing.
    if (changed) return std::nullopt;
    changed = field;
  }
  return changed;
}

}  // namespace

void SetupDocument::SetView(ViewTaker take, ViewShower show) {
  takeView_ = std::move(take);
  showView_ = std::move(show);
}

// With no view taker set, the step keeps a null view.
SetupDocument::Step SetupDocument::TakeStep() const { return {setup_, takeView_ ? takeView_() : nullptr}; }

void SetupDocument::RunUserAction(const std::function<void()>& action, Input input) {
  if (depth_ > 0) {
    action();
    return;
  }
  // Any input other than typing ends a run of typing, so the next key press starts a new step.
  if (input != Input::Typing) typingInto_.reset();
  Step before = TakeStep();
  // Reset here so that an Undo or Redo run by this action can be detected afterwards.
  moved_ = false;
  ++depth_;
  // The depth goes back down however the action ends.
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{depth_};
  action();
  // Move has already kept the setup on the other deque, so no step is recorded here.
  if (moved_) return;
  if (setup_ == before.setup) return;
  const std::optional<std::string> typed =
      input == Input::Typing ? OnlyTextChanged(before.setup, setup_) : std::nullopt;
  // Example: typing "A" then "B" into the same remark. The first key keeps a step; on the second,
  // typed equals typingInto_, so the one undo step still holds the text as it was before "A".
  const bool typingOn = typed && typed == typingInto_;
  typingInto_ = typed;
  // A new change makes the undone steps unreachable, so they are dropped.
  redo_.clear();
  // Typing on into the same text leaves the step from before its first key.
  if (!typingOn) Keep(undo_, std::move(before));
  TellHistoryChanged();
}

bool SetupDocument::Undo() { return Move(undo_, redo_); }

bool SetupDocument::Redo() { return Move(redo_, undo_); }

bool SetupDocument::Move(Steps& from, Steps& to) {
  if (from.empty()) return false;
  // Typing after an undo or redo starts a fresh step instead of merging with earlier typing.
  typingInto_.reset();
  // The setup as it stands goes onto the opposite deque before it is replaced, so the move can be
  // reversed.
  Keep(to, TakeStep());
  const Step step = std::move(from.back());
  from.pop_back();
  setup_ = step.setup;
  if (showView_) showView_(step.view.get());
  moved_ = true;
  TellHistoryChanged();
  return true;
}

void SetupDocument::Keep(Steps& steps, Step step) {
  steps.push_back(std::move(step));
  // Only the newest kStepLimit steps are kept: the 101st push drops the oldest.
  if (steps.size() > kStepLimit) steps.pop_front();
}

void SetupDocument::TellHistoryChanged() const {
  if (historyObserver_) historyObserver_();
}

void SetupDocument::MarkSaved() { saved_ = setup_; }

// Only the settings block's cells are copied into the saved copy; the texts keep their saved
// state. Before the first MarkSaved there is nothing to update.
void SetupDocument::MarkSettingsSaved() {
  if (!saved_) return;
  std::copy(setup_.cells.begin() + Setup::kFirstBlockCell, setup_.cells.end(),
            saved_->cells.begin() + Setup::kFirstBlockCell);
}

bool SetupDocument::Changed() const { return saved_ && !replacing_ && !SameFileContent(setup_, *saved_); }

}  // namespace k9r
