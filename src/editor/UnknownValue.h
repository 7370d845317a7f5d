#pragma once

#include <string>

#include "core/SettingsCodec.h"

namespace k9r {

class Choice;

// A list whose bytes name none of its items says so, with the bytes:
// "unknown (16 00 00 F8)". It keeps no selection, and its handler runs
// when the user picks an item.
std::string UnknownText(const SettingsBytes& bytes, int address, int count);
void ShowUnknown(Choice& list, const SettingsBytes& bytes, int address, int count);
// A time the bytes hold that none of the list's items is: "4 sec, not one
// of the list's times", with no selection.
void ShowTimeNotInList(Choice& list, const std::string& time);

}  // namespace k9r
