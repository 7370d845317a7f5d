#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "editor/WindowSnapshot.h"

namespace k9r {

class MainWindow;

// Edit > Undo and Redo: what the window showed before each user action
// that changed the setup. The front ends hand every user action to
// RunUserAction; the handlers it runs, however deeply they call each other,
// make one step. A run of key presses that type into one text of the
// setup (a company name, a remark) is one step, as in any editor: one undo
// takes back the word, not its last letter.
class EditHistory {
 public:
  static constexpr std::size_t kStepLimit = 100;

  enum class Input { Other, Typing };

  explicit EditHistory(MainWindow& window);

  // Runs one action of the user. When it changed the setup, the window as
  // it was before becomes the step to undo and nothing is left to redo. An
  // action inside another one is part of it.
  void RunUserAction(const std::function<void()>& action, Input input = Input::Other);

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // Puts the window back as it was before the last step (or after the
  // step undone last) without running a handler; false when there is none.
  bool Undo();
  bool Redo();

 private:
  using Steps = std::deque<WindowSnapshot>;
  // Shows `from`'s newest state and keeps what the window shows now on `to`.
  bool Move(Steps& from, Steps& to);
  static void Keep(Steps& steps, WindowSnapshot snapshot);
  // Greys Undo and Redo when there is nothing to undo or redo.
  void ShowInMenu();

  MainWindow& window_;
  Steps undo_;
  Steps redo_;
  int depth_ = 0;
  // The text of the setup the last step typed into, while the user goes
  // on typing there.
  std::optional<std::string> typingInto_;
  // An undo or redo inside the running action: the action is no step.
  bool moved_ = false;
};

}  // namespace k9r
