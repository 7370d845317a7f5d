#include "editor/EditHistory.h"

#include "editor/MainWindow.h"

namespace k9r {

EditHistory::EditHistory(MainWindow& window) : window_(window) {
  window.SetCommandAction(Command::Undo, [this] { Undo(); });
  window.SetCommandAction(Command::Redo, [this] { Redo(); });
  ShowInMenu();
}

void EditHistory::RunUserAction(const std::function<void()>& action) {
  if (depth_ > 0) {
    action();
    return;
  }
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
  Keep(undo_, std::move(before));
  redo_.clear();
  ShowInMenu();
}

bool EditHistory::Undo() { return Move(undo_, redo_); }

bool EditHistory::Redo() { return Move(redo_, undo_); }

bool EditHistory::Move(Steps& from, Steps& to) {
  if (from.empty()) return false;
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
