#pragma once

#include <string>

#include "core/SettingsCodec.h"

namespace k9r {

class Choice;
class ControlSet;
class ModePresets;
class PairEditing;
class StartF1Keys;
class TimeLists;
class UnitFunctions;

// Shows decoded settings in the window: every list, frame and caption that
// a setting decides. A setting the bytes do not name shows as unknown, with
// its bytes, instead of what the window showed before.
//
// The lists are selected as the user would select them, so the window ends
// as a user's choices would leave it; their handlers store what they show
// on the way, and the caller puts the block back afterwards.
class SettingsProjection {
 public:
  SettingsProjection(ControlSet& controls, PairEditing& pairs, TimeLists& times, StartF1Keys& keys,
                     UnitFunctions& functions, ModePresets& presets);

  // `bytes` are the bytes `settings` were decoded from; they give the
  // unknown settings' texts.
  void Show(const UnitSettings& settings, const SettingsBytes& bytes);

 private:
  void ShowUnitFunctions(const UnitSettings& settings, const SettingsBytes& bytes);
  void ShowPairs(const UnitSettings& settings, const SettingsBytes& bytes);
  void ShowPair(const UnitSettings& settings, const SettingsBytes& bytes, int pair);
  void ShowEmsChoice(int pair, EmsChoice ems);
  void ShowUnknownPair(const SettingsBytes& bytes, int pair);
  void RememberFocus(const UnitSettings& settings, const SettingsBytes& bytes);
  void ShowTimes(const UnitSettings& settings, const SettingsBytes& bytes);
  void ShowPowerOnMode(const UnitSettings& settings, const SettingsBytes& bytes);
  void ShowF1Key(const UnitSettings& settings, const SettingsBytes& bytes);

  ControlSet& controls_;
  PairEditing& pairs_;
  TimeLists& times_;
  StartF1Keys& keys_;
  UnitFunctions& functions_;
  ModePresets& presets_;
};

// Shows a time, or the byte that names none of the list's items.
void ShowTime(Choice& list, const std::optional<std::string>& time, const SettingsBytes& bytes, int address);

}  // namespace k9r
