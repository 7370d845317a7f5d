#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/UnitSettings.h"

// The settings one by one, grouped as the window groups them: what each is
// called, which of the window's controls shows it, its value and the bytes
// that hold it. `k9r show` prints them and `k9r diff` compares them.
namespace k9r {

enum class SettingGroup { UnitInformation, Pairs, StartF1Keys, Receiver, Transmitter, SpecialFunctions };

struct SettingField {
  SettingGroup group;
  int pair = -1;      // the pair's number for a pair's setting
  std::string name;   // "mode", "powerOnMode": unique within the group (and pair)
  std::string control;  // the window's control that shows it ("MODELTYPE_NO(3)")
  // The item of that list, or nullopt for a text field or a value the bytes
  // do not give.
  std::optional<int> item;
  // The value in words that do not depend on the language ("toggle", "0.5",
  // "4"); empty when the bytes do not give it.
  std::string value;
  bool numeric = false;  // the value is a number
  std::vector<int> addresses;
  // The window shows it with the other settings as they are (the inching
  // time only in the inching power-on mode, for instance).
  bool shown = true;
  // It follows another setting of the list (a pair's key functions and
  // interlock follow its mode).
  bool derived = false;
  // A time that is none of its list's items ("4 sec").
  bool notAnItem = false;
};

std::vector<SettingField> SettingFields(const UnitSettings& settings);

// The text with leading, trailing and repeated blanks dropped: the window's
// texts pad with runs of blanks ("1   min", "    R1 /  R2") to lay it out.
std::string SingleSpaced(std::string_view text);

// A setting that differs between two settings of the same model.
struct SettingDifference {
  SettingField before;
  SettingField after;
  std::vector<int> addresses;  // of both, in order, each once
};

// The settings that differ, in the order of SettingFields. Derived settings
// follow the ones they come from and are left out, and so are settings the
// window shows on neither side.
std::vector<SettingDifference> DiffSettings(const UnitSettings& before, const UnitSettings& after);

}  // namespace k9r
