#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/SetupImage.h"

namespace k9r {

class ControlSet;

// The window's setup at one moment, to go back to: the cells, what each list
// shows and each text box holds, and which controls are shown and usable.
// Captions the language file sets are not part of it, so a language chosen
// since stays.
class ControlSnapshot {
 public:
  static ControlSnapshot Take(const ControlSet& controls, const SetupImage& image,
                             const std::set<std::string>& languageCaptions);
  // Puts every control and cell back without running a handler.
  void Restore(ControlSet& controls, SetupImage& image) const;

 private:
  struct Value {
    std::string name;
    bool visible = true;
    bool enabled = true;
    bool keepsCaption = false;
    std::string caption;
    bool holdsText = false;
    std::string text;
    std::optional<std::uint32_t> backColor;
    int index = -1;
  };

  std::vector<Value> values_;
  std::array<std::string, SetupImage::kCellCount> cells_;
};

}  // namespace k9r
