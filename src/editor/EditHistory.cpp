#include "editor/EditHistory.h"

#include "editor/MainWindow.h"

namespace k9r {

namespace {

// The one text of the setup that differs between the two, when nothing
// else does.
std::optional<std::string> OnlyTextChanged(const Setup& before, const Setup& after) {
  if (before.cells != after.cells) return std::nullopt;
  std::optional<std::string> changed;
  for (const auto& [field, text] : after.texts) {
    if (before.Text(field) == text) continue;
    if (changed) return std::nullopt;
    changed = field;
  }
  return changed;
}

}  // namespace

EditHistory::EditHistory(MainWindow& window) : window_(window) {
  window.SetCommandAction(Command::Undo, [this] { Undo(); });
  window.SetCommandAction(Command::Redo, [this] { Redo(); });
  ShowInMenu();
}

void EditHistory::RunUserAction(const std::function<void()>& action, Input input) {
  if (depth_ > 0) {
    action();
    return;
  }
  if (input != Input::Typing) typingInto_.reset();
  WindowSnapshot before = WindowSnapshot::Take(window_);
  moved_ = false;
  ++depth_;
  // The depth goes back down however the action ends.
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{depth_};
  action();
  if (moved_) return;
  if (window_.EditedSetup() == before.SetupShown()) return;
  const std::optional<std::string> typed =
      input == Input::Typing ? OnlyTextChanged(before.SetupShown(), window_.EditedSetup()) : std::nullopt;
  const bool typingOn = typed && typed == typingInto_;
  typingInto_ = typed;
  redo_.clear();
  // Typing on into the same text leaves the step from before its first key.
  if (!typingOn) Keep(undo_, std::move(before));
  ShowInMenu();
}

bool EditHistory::Undo() { return Move(undo_, redo_); }

bool EditHistory::Redo() { return Move(redo_, undo_); }

bool EditHistory::Move(Steps& from, Steps& to) {
  if (from.empty()) return false;
  typingInto_.reset();
  Keep(to, WindowSnapshot::Take(window_));
  from.back().Restore(window_);
  from.pop_back();
  moved_ = true;
  ShowInMenu();
  return true;
}

void EditHistory::Keep(Steps& steps, WindowSnapshot snapshot) {
  steps.push_back(std::move(snapshot));
  if (steps.size() > kStepLimit) steps.pop_front();
}

void EditHistory::ShowInMenu() {
  window_.Menu("mnuundo").SetEnabled(CanUndo());
  window_.Menu("mnuredo").SetEnabled(CanRedo());
}

}  // namespace k9r
