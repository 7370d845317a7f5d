/*
 * Shows a list's unmatched stored value as text with no item selected, either as its raw bytes or
 * as a time absent from the list.
 */
#include "editor/UnknownValue.h"

#include "core/SetupImage.h"
#include "editor/Controls.h"

namespace k9r {

std::string UnknownText(const SettingsBytes& bytes, int address, int count) {
  std::string text = "unknown (";
  // Bytes are joined by single spaces with none before the first, inside "unknown (" and ")".
  for (int at = address; at < address + count; ++at) text += (at == address ? "" : " ") + ByteText(ByteAt(bytes, at));
  return text + ")";
}

void ShowUnknown(Choice& list, const SettingsBytes& bytes, int address, int count) {
  list.RestoreSelection(-1, UnknownText(bytes, address, count));
}

void ShowTimeNotInList(Choice& list, const std::string& time) {
  list.RestoreSelection(-1, time + ", not one of the list's times");
}

}  // namespace k9r
