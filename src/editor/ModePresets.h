#pragma once

#include <initializer_list>
#include <string>

#include "core/UnitSettings.h"

namespace k9r {

class ModePanel;
class PairEditing;
class SetupImage;
class TimeLists;
class UnitFunctions;

// Who applies a preset: the user through the mode panel (or code acting as
// the user would), or the image decoding showing a pair as it is stored.
enum class PresetSource { User, Decoding };

// The 24 mode presets. A click on a mode box of SELECT_MODETYPE applies one
// to the pair in focus: it writes the pair's function and option
// bytes and the group flags, and sets the pair's lists, delay frames,
// emergency-stop lists and delay captions. Modes 20/21 join pairs R1/R2 and
// R3/R4, Mode 24 pairs South/North to R3/R4; the presets that break such a
// group reset its other pairs to Mode 1.
class ModePresets {
 public:
  ModePresets(SetupImage& image, PairEditing& pairs, ModePanel& panel, TimeLists& times, UnitFunctions& functions);

  // Mode 1-24 on a pair. A mode outside 1-24, or a group mode whose pairs
  // would run past the last pair, changes nothing.
  //
  // Applied by the decoding, a preset shows the stored emergency-stop
  // choice of Modes 10 and 14 instead of storing a bypass, and leaves the
  // other pairs of a group alone: the decoding shows each of them from its
  // own bytes.
  void ApplyModePreset(int pair, int mode, PresetSource source = PresetSource::User);
  // Clears positions 8, 7, 4 and 3 of the pair's option byte, which every
  // group preset starts with.
  void ClearOptionBits(int pair);

  // The function byte of the pair decoded last. Modes that leave the
  // emergency-stop choice to the user show a bypass when it holds one,
  // also when the user picks them later. The dump calls it MODE_TYPES.
  const std::string& LastDecodedFunction() const { return lastDecodedFunction_; }
  void RememberDecodedFunction(std::string functionText) { lastDecodedFunction_ = std::move(functionText); }
  // Whether the group presets keep the bypass bits the pairs hold: after a
  // unit was read, and after most single-pair presets, until a decoding
  // ends. The dump calls it READ_MODE.
  bool KeepsStoredBypass() const { return keepsStoredBypass_; }
  void KeepStoredBypass(bool keep) { keepsStoredBypass_ = keep; }

  // Makes both emergency-stop lists of the pair show item `value` (0 control
  // by EMS, 1 bypass), through the opposite item so that their handling
  // writes the bypass bit even when they showed it already.
  void SetEmsSelection(int pair, int value);

 private:
  void ApplySinglePairPreset(int pair, int mode, PresetSource source, bool withThreePairReset);
  void ApplyRKeyGroupPreset(int pair, int mode, PresetSource source);
  void ApplyThreePairPreset(int pair);
  void CheckGroups(int pair, PresetSource source, bool withThreePairReset);
  void ApplyModeOneTo(int pair, bool withThreePairReset);
  bool ShowsRKeyGroupMode(int pair, const std::string& modeText) const;

  void ShowFunctionLists(int pair, int mode);
  // The group presets write their pairs' bits in the order of their steps.
  void WriteBits(int address, int code, std::initializer_list<int> positions);
  void SetBypassBit(int pair, int value);
  // The bypass the pair's function byte holds now.
  EmsChoice StoredEms(int pair) const;
  // Writes the pair's function and option bytes whole as the codec stores
  // the mode with the emergency-stop choice (a mode that fixes the bypass
  // sets or clears it whatever the choice).
  void StorePairCode(int pair, int mode, EmsChoice ems);
  void ShowAccDelayCaption(int pair, bool accDelay);

  SetupImage& image_;
  PairEditing& pairs_;
  ModePanel& panel_;
  TimeLists& times_;
  UnitFunctions& functions_;
  std::string lastDecodedFunction_;
  bool keepsStoredBypass_ = false;
};

}  // namespace k9r
