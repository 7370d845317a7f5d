#pragma once

#include <functional>

#include "setup/SetupDocument.h"

namespace k9r {

class MainWindow;

// Edit > Undo and Redo in the window: the setup document keeps the steps;
// this keeps with each one how the window showed the setup, shows it again
// after an undo or redo, and greys the menu items when there is nothing to
// take back or bring again. The front ends hand every user action to
// RunUserAction; the handlers it runs, however deeply they call each other,
// make one step.
class EditHistory {
 public:
  using Input = SetupDocument::Input;

  explicit EditHistory(MainWindow& window);

  void RunUserAction(const std::function<void()>& action, Input input = Input::Other);

  bool CanUndo() const;
  bool CanRedo() const;
  bool Undo();
  bool Redo();

 private:
  void ShowInMenu();

  MainWindow& window_;
};

}  // namespace k9r
