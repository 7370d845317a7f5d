/*
 * Turns a chosen mode into settings for a pair: the setup image bytes, the pair's function,
 * interlock, Mode and emergency-stop lists, and the delay controls and captions. ModePanel's mode
 * buttons call ApplyModePreset for the pair in focus, and decoding calls it with
 * PresetSource::Decoding. A single-pair mode is driven by its row in kSinglePairPresets together
 * with its ModeCode, which gives the list items, the bypass rule and the group effect.
 * lastDecodedFunction_ and keepsStoredBypass_ carry state between decoding and presets. A preset
 * that breaks groups can reset the other pairs of an R-key or three-pair group to Mode 1.
 */
#include "editor/ModePresets.h"

#include <array>
#include <optional>
#include <string_view>

#include "core/ByteMap.h"
#include "core/PairCodes.h"
#include "core/SetupImage.h"
#include "editor/ModePanel.h"
#include "editor/PairEditing.h"
#include "editor/TimeLists.h"
#include "editor/UnitFunctions.h"
#include "setup/SettingsEdit.h"

namespace k9r {

namespace {

using paircodes::BypassBit;
using paircodes::GroupEffect;
using paircodes::ModeCode;

constexpr int kInchingPowerOnItem = 2;  // POWER_ON_MODE "Inching / Acceleration"

// What a single-pair preset does to one emergency-stop list of the pair.
struct EmsListState {
  // When set, the Control-by-EMS item is selected before the visibility changes.
  bool showsControlByEmsFirst;
  bool visible;
  std::optional<bool> enabled;  // unset: left as it is
};

constexpr EmsListState kHidden{false, false, std::nullopt};
constexpr EmsListState kControlByEmsHidden{true, false, std::nullopt};
constexpr EmsListState kShown{false, true, std::nullopt};
// Used only by Modes 22 and 23; it also enables the list.
constexpr EmsListState kControlByEmsShownEnabled{true, true, true};
// The second key's list is enabled unless the preset disables it.
constexpr EmsListState kSecondHidden{false, false, true};
constexpr EmsListState kSecondShown{false, true, true};
// Used by Modes 14, 22 and 23: the second list shows but cannot be changed.
constexpr EmsListState kSecondShownDisabled{false, true, false};

// How the preset leaves the pair's two delay captions; Untouched keeps whatever an earlier preset
// showed.
enum class DelayCaption { Untouched, AccDelay, DelayTimes };

// The controls a single-pair preset sets; its bytes and list items are the
// mode's code.
struct SinglePairPreset {
  int mode;
  // Visibility of INTERLOCK_DELAY_TIME_UPDN.
  bool interlockDelayShown;
  // Visibility of ACCDELAYUP; the next field gives that of ACCDELAY_DOWN.
  bool accDelayUpShown;
  bool accDelayDownShown;
  EmsListState firstEmsList;
  EmsListState secondEmsList;
  // The decoded function bytes that make the emergency-stop lists show a
  // bypass.
  std::array<std::string_view, 2> bypassCodes;
  DelayCaption caption;
  // When true, the preset sets keepsStoredBypass_; nothing in this file clears it again.
  bool setsReadMode;
  // True for Modes 13, 14 and 15: POWER_ON_MODE is switched to Inching / Acceleration.
  bool needsInchingPowerOn;
};

using enum DelayCaption;

// One row per mode handled as a single pair. Modes 20, 21, 24 and 25 have no row, and
// ApplySinglePairPreset expects a row for its mode.
constexpr SinglePairPreset kSinglePairPresets[] = {
    {1, true, true, true, kControlByEmsHidden, kSecondHidden, {}, AccDelay, true, false},
    {2, false, true, true, kControlByEmsHidden, kSecondHidden, {}, AccDelay, true, false},
    {3, false, true, false, kControlByEmsHidden, kSecondShown, {"8C"}, Untouched, true, false},
    {4, false, false, false, kShown, kSecondShown, {"86"}, Untouched, true, false},
    {5, false, false, true, kShown, kSecondShown, {"81"}, DelayTimes, true, false},
    {6, true, true, true, kHidden, kSecondHidden, {}, AccDelay, true, false},
    {7, false, true, true, kHidden, kSecondHidden, {}, AccDelay, true, false},
    {8, true, true, true, kHidden, kSecondHidden, {}, AccDelay, true, false},
    {9, false, true, true, kHidden, kSecondHidden, {}, AccDelay, true, false},
    {10, false, true, false, kHidden, kSecondShown, {"8C"}, Untouched, true, false},
    {11, true, true, true, kHidden, kSecondHidden, {}, AccDelay, true, false},
    {12, true, true, true, kHidden, kSecondHidden, {}, AccDelay, true, false},
    {13, true, true, true, kHidden, kSecondHidden, {}, AccDelay, true, true},
    {14, false, true, false, kHidden, kSecondShownDisabled, {"CC", "8C"}, Untouched, true, true},
    {15, true, true, true, kHidden, kSecondHidden, {}, AccDelay, false, true},
    {16, true, true, true, kHidden, kSecondHidden, {}, AccDelay, false, false},
    {17, false, true, true, kHidden, kSecondHidden, {}, AccDelay, false, false},
    {18, false, true, false, kControlByEmsHidden, kSecondShown, {"AC"}, Untouched, false, false},
    {19, false, false, false, kShown, kSecondShown, {"A6"}, Untouched, false, false},
    {22, false, false, true, kControlByEmsShownEnabled, kSecondShownDisabled, {"92"}, AccDelay, true, false},
    {23, false, false, true, kControlByEmsShownEnabled, kSecondShownDisabled, {"B2"}, AccDelay, false, false},
};

// Linear search of the 21 rows; returns nullptr for a mode that has none.
const SinglePairPreset* SinglePairPresetOf(int mode) {
  for (const SinglePairPreset& preset : kSinglePairPresets) {
    if (preset.mode == mode) return &preset;
  }
  return nullptr;
}

}  // namespace

// Each mode button applies to whichever pair is in focus when it is clicked, and
// ModePanel::OpenFor sets that pair before the panel shows.
ModePresets::ModePresets(SetupImage& image, PairEditing& pairs, ModePanel& panel, TimeLists& times,
                         UnitFunctions& functions)
    : image_(image), pairs_(pairs), panel_(panel), times_(times), functions_(functions) {
  for (int mode = paircodes::kFirstMode; mode <= paircodes::kLastMode; ++mode) {
    panel.ModeButton(mode).OnClick([this, mode] { ApplyModePreset(pairs_.PairInFocus(), mode); });
  }
  panel.EXIT_SELECT_MODE().OnClick([this] { panel_.SELECT_MODETYPE().SetVisible(false); });
}

// Ignores modes out of range and groups that would run past the last pair. For a three-pair mode,
// pair must be at most kPairCount - 3.
void ModePresets::ApplyModePreset(int pair, int mode, PresetSource source) {
  if (mode < paircodes::kFirstMode || mode > paircodes::kLastMode) return;
  const int pairCount = paircodes::ModeCodeOf(mode).pairCount;
  if (pair < 0 || pair + pairCount > bytemap::kPairCount) return;
  if (source == PresetSource::Decoding) {
    // Some presets leave the delay captions as the user's earlier presets
    // left them; pairs shown from their bytes start from a new window's.
    for (int shown = pair; shown < pair + pairCount; ++shown) ShowAccDelayCaption(shown, true);
  }
  // Group modes have their own presets; every other mode takes the single-pair path, with the
  // three-pair reset allowed.
  if (mode == paircodes::kThreePairMode) {
    ApplyThreePairPreset(pair);
  } else if (mode == paircodes::kRKeyGroupModeA || mode == paircodes::kRKeyGroupModeB) {
    ApplyRKeyGroupPreset(pair, mode, source);
  } else {
    ApplySinglePairPreset(pair, mode, source, true);
  }
}

void ModePresets::ClearOptionBits(int pair) {
  // Clears bits 8, 7, 4 and 3 of the pair's option byte and leaves the others as they are.
  const int option = bytemap::PairOptionAddress(pair);
  for (int position : {8, 7, 4, 3}) image_.SetImageBit(option, position, 0);
}

// value is an item index, 0 or 1. Both key lists first get the other item and then value, so the
// final Select moves each list whatever it showed before. For value 1, they go to 0 and then to 1.
void ModePresets::SetEmsSelection(int pair, int value) {
  PairEditing& pairs = pairs_;
  for (int item : {1 - value, value}) {
    pairs.CONTROL_FUNC_UD(2 * pair).Select(item);
    pairs.CONTROL_FUNC_UD(2 * pair + 1).Select(item);
  }
}

// mode must have a row in kSinglePairPresets. Passing false for withThreePairReset stops
// CheckGroups from resetting a three-pair group, which keeps its nested resets from starting that
// step again.
void ModePresets::ApplySinglePairPreset(int pair, int mode, PresetSource source, bool withThreePairReset) {
  const SinglePairPreset& preset = *SinglePairPresetOf(mode);
  const ModeCode& code = paircodes::ModeCodeOf(mode);
  PairEditing& pairs = pairs_;

  // The panel closes before any list changes.
  panel_.SELECT_MODETYPE().SetVisible(false);

  ShowFunctionLists(pair, mode);
  pairs.INTERLOCK_DELAY_TIME_UPDN(pair).SetVisible(preset.interlockDelayShown);
  // The pair's bytes become the mode's code at once, with the bypass the
  // pair holds until the emergency-stop lists decide it.
  StorePairCode(pair, mode, StoredEms(pair));

  // Index 0 is the first key's list (CONTROL_FUNC_UD 2 * pair), and index 1 is the second key's (2
  // * pair + 1).
  const EmsListState* listStates[] = {&preset.firstEmsList, &preset.secondEmsList};
  for (int key = 0; key < 2; ++key) {
    const EmsListState& wanted = *listStates[key];
    Choice& list = pairs.CONTROL_FUNC_UD(2 * pair + key);
    if (wanted.showsControlByEmsFirst) list.Select(paircodes::kItemControlByEms);
    list.SetVisible(wanted.visible);
    // An unset enabled leaves the list's enabled state alone.
    if (wanted.enabled) list.SetEnabled(*wanted.enabled);
  }

  // Clear and Set store the pair's bytes again with a fixed bypass; the two Selection kinds let
  // the key lists decide.
  switch (code.bypass) {
    case BypassBit::Clear: StorePairCode(pair, mode, EmsChoice::ControlByEms); break;
    case BypassBit::Set: StorePairCode(pair, mode, EmsChoice::BypassEms); break;
    case BypassBit::Selection:
    case BypassBit::SelectionThenSet: {
      // The last decoded function byte says whether the pair bypassed the
      // emergency stop.
      bool bypass = false;
      for (std::string_view bypassCode : preset.bypassCodes) {
        // Any non-empty code equal to the last decoded byte means bypass. For Mode 14, either "CC"
        // or "8C" gives 1.
        bypass = bypass || (!bypassCode.empty() && lastDecodedFunction_ == bypassCode);
      }
      SetEmsSelection(pair, bypass ? 1 : 0);
      break;
    }
  }

  // Mode list items are 0-based: Mode 1 is item 0.
  pairs.ShowItem(PairList::Mode, pair, mode - 1);
  pairs.ACCDELAYUP(pair).SetVisible(preset.accDelayUpShown);
  pairs.ACCDELAY_DOWN(pair).SetVisible(preset.accDelayDownShown);
  // The pair's delay times are reset on every preset, decoded ones included.
  times_.ResetDelayTimes(pair);
  if (preset.setsReadMode) keepsStoredBypass_ = true;
  if (preset.needsInchingPowerOn) functions_.List("POWER_ON_MODE").Select(kInchingPowerOnItem);

  // A user's Mode 10 or 14 stores a bypass, and the lists say so; a decoded
  // one keeps the stored choice that the lists now show.
  if (code.bypass == BypassBit::SelectionThenSet && source == PresetSource::User) {
    StorePairCode(pair, mode, EmsChoice::BypassEms);
    pairs.CONTROL_FUNC_UD(2 * pair).Select(paircodes::kItemBypassEms);
  }

  // Only modes whose code breaks groups check the groups. This runs after the Mode list already
  // shows the new mode.
  if (code.group == GroupEffect::BreaksGroups) CheckGroups(pair, source, withThreePairReset);
  // Captions are set last, so this row's choice wins over the reset that ApplyModePreset made for
  // decoded pairs.
  if (preset.caption != Untouched) ShowAccDelayCaption(pair, preset.caption == AccDelay);
}

void ModePresets::CheckGroups(int pair, PresetSource source, bool withThreePairReset) {
  PairEditing& pairs = pairs_;
  // The Mode texts of pairs 2-4 are read once, before any reset below, so every decision uses what
  // the lists showed at entry, with the pair being set already showing its new mode.
  const std::string t2 = pairs.MODELTYPE_NO(2).Text();
  const std::string t3 = pairs.MODELTYPE_NO(3).Text();
  const std::string t4 = pairs.MODELTYPE_NO(4).Text();

  // The R-key group flag clears whenever pair 3 or 4 takes a group-breaking mode, during decoding
  // as well.
  if (pair == 3 || pair == 4) image_.SetImageBit(bytemap::kGroupFlags, bytemap::kGroupRKeyPairsBit, 0);
  // The decoding shows every pair from its own bytes. Resetting the other
  // pairs of a group that the lists showed before the decoding would
  // rewrite pairs (and their delay times) that it decodes separately.
  if (source == PresetSource::Decoding) return;

  // If the partner pair still shows an R-key group mode, it drops back to Mode 1 too.
  // ApplyModeOneTo re-enters ApplySinglePairPreset, which may call CheckGroups again for that
  // pair.
  if (pair == 3 && ShowsRKeyGroupMode(4, t4)) ApplyModeOneTo(4, true);
  if (pair == 4 && ShowsRKeyGroupMode(3, t3)) ApplyModeOneTo(3, true);

  if (!withThreePairReset) return;
  // A three-pair group is taken to exist only when one of pairs 2-4 shows a text ending in "24".
  if (!t2.ends_with("24") && !t3.ends_with("24") && !t4.ends_with("24")) return;
  // The nested resets pass false, so they start no further three-pair round. Pair 2 resets 3 and 4
  // if either shows a mode, and pair 3 resets 2 and 4 only if pair 4 shows one. Pair 4 resets 3
  // and 2 unconditionally. Any other pair returns with the flag untouched.
  switch (pair) {
    case 2:
      if (!t3.empty() || !t4.empty()) {
        ApplyModeOneTo(3, false);
        ApplyModeOneTo(4, false);
      }
      break;
    case 3:
      if (!t4.empty()) {
        ApplyModeOneTo(2, false);
        ApplyModeOneTo(4, false);
      }
      break;
    case 4:
      ApplyModeOneTo(3, false);
      ApplyModeOneTo(2, false);
      break;
    default:
      return;
  }
  // Reached only through one of the three cases above.
  image_.SetImageBit(bytemap::kGroupFlags, bytemap::kGroupThreePairsBit, 0);
}

void ModePresets::ApplyModeOneTo(int pair, bool withThreePairReset) {
  // The reset pair comes into focus, so its interlock frame follows.
  pairs_.FocusPair(pair);
  ApplySinglePairPreset(pair, 1, PresetSource::User, withThreePairReset);
}

// True when the list's text equals the item at index mode - 1 of either R-key group mode. An empty
// text, or a list too short for that index, gives false.
bool ModePresets::ShowsRKeyGroupMode(int pair, const std::string& modeText) const {
  if (modeText.empty()) return false;
  const auto& items = pairs_.MODELTYPE_NO(pair).Items();
  for (int mode : {paircodes::kRKeyGroupModeA, paircodes::kRKeyGroupModeB}) {
    const auto item = static_cast<std::size_t>(mode - 1);
    if (item < items.size() && items[item] == modeText) return true;
  }
  return false;
}

// The items come from the mode's ModeCode, not from its preset row.
void ModePresets::ShowFunctionLists(int pair, int mode) {
  const ModeCode& code = paircodes::ModeCodeOf(mode);
  PairEditing& pairs = pairs_;
  pairs.ShowItem(PairList::FirstKey, pair, code.upItem);
  pairs.ShowItem(PairList::SecondKey, pair, code.downItem);
  pairs.ShowItem(PairList::Interlock, pair, code.interlockItem);
}

void ModePresets::WriteBits(int address, int code, std::initializer_list<int> positions) {
  // Copies each listed bit of code into the image byte: position p takes bytemap::BitAt(code, p).
  for (int position : positions) image_.SetImageBit(address, position, bytemap::BitAt(code, position));
}

void ModePresets::SetBypassBit(int pair, int value) {
  // Writes only the bypass bit of the pair's function byte.
  image_.SetImageBit(bytemap::PairFunctionAddress(pair), bytemap::kPairEmsBypassBit, value);
}

// Reads the same bit: set means BypassEms, clear means ControlByEms.
EmsChoice ModePresets::StoredEms(int pair) const {
  const int function = image_.ReadImageByte(bytemap::PairFunctionAddress(pair));
  return bytemap::BitAt(function, bytemap::kPairEmsBypassBit) == 1 ? EmsChoice::BypassEms : EmsChoice::ControlByEms;
}

void ModePresets::StorePairCode(int pair, int mode, EmsChoice ems) {
  // The standard unit's pair 5 bytes are the F1 key's: a preset there
  // writes them as the six-pair unit reads them.
  const UnitModel model = pair < PairCountOf(image_.Model()) ? image_.Model() : UnitModel::SixPair;
  const auto index = static_cast<std::size_t>(pair);
  // The first callback sets the pair's mode and bypass choice, and the second empties its mode;
  // EditSettings decides which of them runs.
  EditSettings(
      image_, model,
      [&](UnitSettings& s) {
        s.pairs[index].mode = mode;
        s.pairs[index].ems = ems;
      },
      [&](UnitSettings& s) { s.pairs[index].mode.reset(); });
}

void ModePresets::ShowAccDelayCaption(int pair, bool accDelay) {
  // Exactly one of the two captions shows: true shows the acceleration-delay caption, false the
  // delay-times one.
  pairs_.AccDelayCaption(pair).SetVisible(accDelay);
  pairs_.DelayTimesCaption(pair).SetVisible(!accDelay);
}

}  // namespace k9r
