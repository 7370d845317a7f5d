#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Setup.h"

namespace k9r {

class MainWindow;

// The window's setup at one moment, to go back to: the setup itself, how
// each of its controls shows it (selection, text, shown, usable, colour,
// a list's items) and what the editor parts keep beside the controls for
// later edits. The port list, the status bar, menus and tabs belong to the
// program, not to the setup, and are not part of it. Captions the
// language sets are not part of it either, so a language chosen since stays.
class WindowSnapshot {
 public:
  static WindowSnapshot Take(MainWindow& window);
  // Puts every control, every cell and the editor's own state back without
  // running a handler.
  void Restore(MainWindow& window) const;

  const Setup& SetupShown() const { return setup_; }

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

  Setup setup_;
  std::vector<ControlState> controls_;
  int pairInFocus_ = 0;
  std::string lastDecodedFunction_;
  bool keepsStoredBypass_ = false;
};

}  // namespace k9r
