#include "editor/SettingsProjection.h"

#include "core/ByteMap.h"
#include "core/PairCodes.h"
#include "core/PairSettingsCodec.h"
#include "core/SetupImage.h"
#include "editor/ControlSet.h"
#include "editor/ModePresets.h"
#include "editor/PairEditing.h"
#include "editor/StartF1Keys.h"
#include "editor/TimeLists.h"
#include "editor/UnitFunctions.h"
#include "editor/UnknownValue.h"

namespace k9r {

namespace {

using namespace bytemap;

constexpr int kRKeySecondPair = paircodes::kRKeyGroupFirstPair + 1;
constexpr int kThreePairLastPair = paircodes::kThreePairFirstPair + 2;
constexpr int kStartUpDelayItem = 0;  // "0.0"

std::uint8_t Function(const SettingsBytes& bytes, int pair) { return ByteAt(bytes, PairFunctionAddress(pair)); }

bool IsRKeyGroup(std::optional<int> mode) {
  return mode == paircodes::kRKeyGroupModeA || mode == paircodes::kRKeyGroupModeB;
}

// The pair a mode is applied to: a group mode starts at its first pair.
int FirstPairOf(int mode, int pair) {
  if (mode == paircodes::kThreePairMode) return paircodes::kThreePairFirstPair;
  if (IsRKeyGroup(mode)) return paircodes::kRKeyGroupFirstPair;
  return pair;
}

}  // namespace

SettingsProjection::SettingsProjection(ControlSet& controls, PairEditing& pairs, TimeLists& times, StartF1Keys& keys,
                                       UnitFunctions& functions, ModePresets& presets)
    : controls_(controls), pairs_(pairs), times_(times), keys_(keys), functions_(functions), presets_(presets) {}

void ShowTime(Choice& list, const std::optional<std::string>& time, const SettingsBytes& bytes, int address) {
  if (time && list.SelectText(*time)) return;
  ShowUnknown(list, bytes, address, 1);
}

void SettingsProjection::Show(const UnitSettings& settings, const SettingsBytes& bytes) {
  ShowUnitFunctions(settings, bytes);
  ShowPairs(settings, bytes);
  ShowPowerOnMode(settings, bytes);
  ShowTimes(settings, bytes);
  // The per-key delays are not read from the unit: every decode shows their
  // default.
  times_.SelectDefaultKeyDelays();
  ShowF1Key(settings, bytes);
}

void SettingsProjection::ShowUnitFunctions(const UnitSettings& settings, const SettingsBytes& bytes) {
  functions_.ShowSwitchOptions(settings, bytes);
  functions_.ShowUnitOptions(settings, bytes);
  functions_.ShowEmsTimes(settings.emsTimes, bytes);
}

void SettingsProjection::ShowPairs(const UnitSettings& settings, const SettingsBytes& bytes) {
  // The order in which the presets of a whole image have always run: the
  // R-key pairs last, after the pairs a three-pair group starts from.
  for (int pair : {0, 1, 2, 5}) {
    if (pair < PairCountOf(settings.model)) ShowPair(settings, bytes, pair);
  }
  const auto& rKeyPair = settings.pairs[paircodes::kRKeyGroupFirstPair];
  if (rKeyPair.mode != paircodes::kThreePairMode) {
    ShowPair(settings, bytes, paircodes::kRKeyGroupFirstPair);
    if (!IsRKeyGroup(rKeyPair.mode)) ShowPair(settings, bytes, kRKeySecondPair);
  }
  RememberFocus(settings, bytes);
}

void SettingsProjection::ShowPair(const UnitSettings& settings, const SettingsBytes& bytes, int pair) {
  const std::optional<int> mode = settings.pairs[static_cast<std::size_t>(pair)].mode;
  if (!mode) {
    ShowUnknownPair(bytes, pair);
    return;
  }
  const int first = FirstPairOf(*mode, pair);
  pairs_.FocusPair(first);
  presets_.RememberDecodedFunction(ByteText(Function(bytes, pair)));
  presets_.ApplyModePreset(first, *mode, PresetSource::Decoding);
  // A mode that fixes the bypass leaves the lists, hidden, as its preset
  // set them.
  if (!ModeOffersEmsChoice(*mode)) return;
  const int count = paircodes::ModeCodeOf(*mode).pairCount;
  for (int shown = first; shown < first + count; ++shown) {
    ShowEmsChoice(shown, settings.pairs[static_cast<std::size_t>(shown)].ems);
  }
}

void SettingsProjection::ShowEmsChoice(int pair, EmsChoice ems) {
  const int item = ems == EmsChoice::BypassEms ? paircodes::kItemBypassEms : paircodes::kItemControlByEms;
  for (int list : {2 * pair, 2 * pair + 1}) {
    Choice& shown = pairs_.CONTROL_FUNC_UD(list);
    shown.RestoreSelection(item, {});
  }
}

void SettingsProjection::ShowUnknownPair(const SettingsBytes& bytes, int pair) {
  ShowUnknown(pairs_.MODELTYPE_NO(pair), bytes, PairFunctionAddress(pair), 2);
  for (PairList list : {PairList::FirstKey, PairList::SecondKey, PairList::Interlock}) {
    pairs_.List(list, pair).RestoreSelection(-1, {});
  }
}

// The pair in focus and the function byte the presets remember are those
// of the pair shown last, which for a group is the pair the group's own
// bytes were read from.
void SettingsProjection::RememberFocus(const UnitSettings& settings, const SettingsBytes& bytes) {
  const auto& rKeyPair = settings.pairs[paircodes::kRKeyGroupFirstPair];
  int last = kRKeySecondPair;
  int focus = kRKeySecondPair;
  if (IsRKeyGroup(rKeyPair.mode)) {
    last = paircodes::kRKeyGroupFirstPair;
    // Both halves stored without a bypass leave the first pair in focus.
    const bool plain = (Function(bytes, last) & 0x80) == 0 && (Function(bytes, kRKeySecondPair) & 0x80) == 0;
    if (plain) focus = last;
  } else if (rKeyPair.mode == paircodes::kThreePairMode) {
    bool plain = false;
    for (int pair = paircodes::kThreePairFirstPair; pair <= kThreePairLastPair; ++pair) {
      plain = plain || (Function(bytes, pair) & 0x80) == 0;
    }
    // A group with a pair stored without a bypass is shown from South/North
    // and not again from its R-key pairs: R5/R6 comes after it.
    if (plain) last = focus = kPairCount - 1;
  }
  pairs_.FocusPair(focus);
  presets_.RememberDecodedFunction(ByteText(Function(bytes, last)));
}

void SettingsProjection::ShowPowerOnMode(const UnitSettings& settings, const SettingsBytes& bytes) {
  // Shown without its handler: the handler would switch to the inching
  // mode for the pairs' Modes 13-15, which the unit does not hold.
  Choice& powerOnMode = functions_.List("POWER_ON_MODE");
  Choice& startKeyEms = keys_.R0_KEY_EMS();
  const bool toggle = settings.powerOnMode == PowerOnMode::Toggle;
  controls_.Get<Frame>("INCHINE_TIMES").SetVisible(settings.powerOnMode == PowerOnMode::InchingAcceleration);
  startKeyEms.SetVisible(toggle);
  startKeyEms.RestoreSelection(toggle && settings.startKeyEms == EmsChoice::BypassEms ? 1 : 0, {});
  if (settings.powerOnMode) {
    powerOnMode.RestoreSelection(static_cast<int>(*settings.powerOnMode), {});
  } else {
    ShowUnknown(powerOnMode, bytes, kPowerOnMode, 1);
  }
}

void SettingsProjection::ShowTimes(const UnitSettings& settings, const SettingsBytes& bytes) {
  for (int pair = 0; pair < PairCountOf(settings.model); ++pair) {
    const PairSettings& shown = settings.pairs[static_cast<std::size_t>(pair)];
    ShowTime(times_.INTL_DelayTime_UP(pair), shown.interlockDelay, bytes, InterlockDelayAddress(pair));
    ShowTime(times_.TIME_ACCDELAY_UP(pair), shown.firstKeyDelay, bytes, FirstKeyAccDelayAddress(pair));
    ShowTime(times_.TIME_ACCDELAY_DN(pair), shown.secondKeyDelay, bytes, SecondKeyAccDelayAddress(pair));
  }
  // The standard unit has no pair R5/R6: its hidden delay lists show their
  // start-up item rather than what an earlier setup left there.
  if (settings.model == UnitModel::Standard) {
    times_.INTL_DelayTime_UP(kPairCount - 1).RestoreSelection(kStartUpDelayItem, {});
    times_.TIME_ACCDELAY_UP(kPairCount - 1).RestoreSelection(kStartUpDelayItem, {});
  }
  // The F1 key's delay is pair R5/R6's second one.
  const std::optional<std::string>& f1Delay =
      settings.model == UnitModel::Standard ? settings.f1Delay : settings.pairs[kPairCount - 1].secondKeyDelay;
  if (settings.model == UnitModel::Standard) ShowTime(times_.TIME_ACCDELAY_DN(kPairCount - 1), f1Delay, bytes, kF1Delay);
  ShowTime(times_.TIME_ACCDELAY_DN_F1(), f1Delay, bytes, kF1Delay);
  ShowTime(times_.TIME_INCHING(), settings.inchingTime, bytes, kInchingTime);
  ShowTime(times_.PASSIVE_EMS_time(), settings.passiveEmsTime, bytes, kPassiveEmsTime);
}

void SettingsProjection::ShowF1Key(const UnitSettings& settings, const SettingsBytes& bytes) {
  if (settings.model == UnitModel::SixPair) {
    keys_.F1_MODE().SetVisible(false);
    keys_.ACCDELAY_DOWN_F1().SetVisible(false);
    keys_.CONTROL_FUNC_F1().SetVisible(false);
    return;
  }
  if (settings.f1Function) {
    keys_.F1_MODE().Select(static_cast<int>(*settings.f1Function));
    keys_.CONTROL_FUNC_F1().Select(settings.f1Ems == EmsChoice::BypassEms ? paircodes::kItemBypassEms
                                                                           : paircodes::kItemControlByEms);
  } else {
    ShowUnknown(keys_.F1_MODE(), bytes, kF1Function, 1);
  }
  keys_.ShowModeControls();
}

}  // namespace k9r
