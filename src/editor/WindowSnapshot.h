#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Setup.h"
#include "setup/SetupDocument.h"

namespace k9r {

class MainWindow;

// How the window shows its setup at one moment: how each of its controls
// shows it (selection, text, shown, usable, colour, a list's items) and
// what the editor parts keep beside the controls for later edits. The port
// list, the status bar, menus and tabs belong to the program, not to the
// setup, and are not part of it. Captions the language sets are not part
// of it either, so a language chosen since stays.
class WindowView : public SetupDocument::View {
 public:
  static std::shared_ptr<const WindowView> Take(MainWindow& window);
  // Puts every control and the editor's own state back without running a
  // handler, and shows the window's setup in its cells and text boxes.
  void Show(MainWindow& window) const;

 private:
  struct ControlState {
    std::string name;
    bool visible = true;
    bool enabled = true;
    bool keepsCaption = false;
    std::string caption;
    bool holdsText = false;
    std::string text;
    std::optional<std::uint32_t> backColor;
    int index = -1;
    std::vector<std::string> items;
  };

  std::vector<ControlState> controls_;
  int pairInFocus_ = 0;
  std::string lastDecodedFunction_;
  bool keepsStoredBypass_ = false;
};

// The window's setup at one moment and how the window showed it, to go
// back to outside the edit history (a read that ends without a unit).
class WindowSnapshot {
 public:
  static WindowSnapshot Take(MainWindow& window);
  // Puts the setup back and shows it as it was shown, without running a
  // handler.
  void Restore(MainWindow& window) const;

  const Setup& SetupShown() const { return setup_; }

 private:
  Setup setup_;
  std::shared_ptr<const WindowView> view_;
};

}  // namespace k9r
