#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace k9r {

// The window's own English words for the settings: the captions that name
// them and the items of their lists. The window is built with them, and a
// language file's lines replace them (LanguageTable).

// The caption a control is built with; empty for a control without one here.
const std::string& BuiltInCaption(std::string_view control);
// The items a list is built with; empty for a list without any here.
const std::vector<std::string>& BuiltInItems(std::string_view list);
// The tabs of the window: " Function-Setting", "User-Infomation", "SPEC-FUNC", ...
const std::vector<std::string>& BuiltInTabCaptions();

// The lists of a pair. A pair's key and interlock lists are built with
// their first items only and grow to the full list as the pair's mode
// needs (the R-key group's functions and interlock last).
enum class PairList { FirstKey, SecondKey, Interlock, Mode };
inline constexpr int kModeItemCount = 25;  // "Mode 1" ... "Mode 25"
const std::vector<std::string>& FullPairItems(PairList list);
// The control array of a pair list: "UP_FUNC", "DOWN_FUNC", "INTERLOCK_UD", "MODELTYPE_NO".
std::string_view PairListArray(PairList list);
// Which pair list an element such as "UP_FUNC(3)" is; nullopt for any other control.
std::optional<PairList> PairListOf(std::string_view control);

// The three delay lists of a pair: each key's acceleration delay and the
// delay between the keys of an interlocked pair.
enum class PairDelay { FirstKey, SecondKey, Interlock };
inline constexpr int kPairDelayCount = 3;

// The Label1 elements that name a pair's delays and of the "sec" units after
// its delay lists (the language file addresses them by element).
struct DelayCaptionLabels {
  int accDelay;
  int delayTimes;
  int interlockDelay;
  int units[kPairDelayCount];  // by PairDelay
};
const DelayCaptionLabels& DelayCaptionLabelsOf(int pair);

// The label that names a whole-unit setting in the window and, after a time
// list, its unit label. The language file addresses both by their Label1
// element; the time lists of the two function groups share one unit label.
struct SettingLabel {
  std::string_view list;
  std::string_view label;
  std::string_view caption;
  std::string_view unit = {};
};
std::span<const SettingLabel> SettingLabels();
// The "sec" after the time lists of the function groups.
inline constexpr std::string_view kSecondsUnitLabel = "Label1(86)";
// The entry that names this list, or nullptr.
const SettingLabel* SettingLabelOf(std::string_view list);

// Each field of the unit information with the label beside it, in the
// frame's order.
struct UnitInformationRow {
  const char* field;
  const char* label;
  const char* caption;
};
std::span<const UnitInformationRow> UnitInformationRows();

}  // namespace k9r
