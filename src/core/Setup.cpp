/*
 * Reads and writes a setup's named texts, turns its settings-block cells into bytes, and tells
 * whether two setups agree on what a setup file keeps.
 */
#include "core/Setup.h"

#include <algorithm>

#include "core/SetupImage.h"

namespace k9r {

const std::string& Setup::Text(std::string_view field) const {
  // A missing field gets one static empty string, so the returned reference never dangles.
  static const std::string kEmpty;
  const auto found = texts.find(field);
  return found == texts.end() ? kEmpty : found->second;
}

void Setup::SetText(std::string_view field, std::string text) {
  // The transparent comparator lets the string_view be looked up as it is; a string is built only
  // for a new field.
  const auto found = texts.find(field);
  if (found != texts.end()) {
    found->second = std::move(text);
  } else {
    texts.emplace(std::string(field), std::move(text));
  }
}

SettingsBytes Setup::SettingsBlock() const {
  SettingsBytes block;
  for (std::size_t i = 0; i < block.size(); ++i) {
    block[i] = static_cast<std::uint8_t>(CellByte(cells[kFirstBlockCell + i]));
  }
  return block;
}

bool SameFileContent(const Setup& a, const Setup& b) {
  const auto block = [](const Setup& setup) { return setup.cells.begin() + Setup::kFirstBlockCell; };
  // A field that is not there is an empty one.
  const auto textsIn = [](const Setup& one, const Setup& other) {
    return std::all_of(one.texts.begin(), one.texts.end(),
                       [&](const auto& entry) { return other.Text(entry.first) == entry.second; });
  };
  // Model, origin, path and the cells below the block are not compared. Checking the texts both
  // ways means a field held on one side only matches just when its text is empty.
  return std::equal(block(a), a.cells.end(), block(b)) && textsIn(a, b) && textsIn(b, a);
}

}  // namespace k9r
