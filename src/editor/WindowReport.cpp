/*
 * Builds the Print Report content from the window: the edited setup goes to the shared report
 * builder with extras only the window knows. Those extras are a filter for hidden pair delays,
 * three special-function lists and the key-delay lists, each given as the list's single-spaced
 * text.
 */
#include "editor/WindowReport.h"

#include "editor/MainWindow.h"
#include "editor/PairEditing.h"
#include "editor/TimeLists.h"

namespace k9r {

namespace {

// A pair's delay whose frame the window hides for the pair's mode (the
// interlock delay of a pair that does not interlock) does not apply.
bool AppliesToItsPair(MainWindow& window, const SettingField& field) {
  const PairEditing& pairs = window.Pairs();
  // The frame's visibility, set by the pair's mode, decides; a field of any other name always
  // applies.
  if (field.name == "interlockDelay") return pairs.INTERLOCK_DELAY_TIME_UPDN(field.pair).Visible();
  if (field.name == "firstKeyDelay") return pairs.ACCDELAYUP(field.pair).Visible();
  if (field.name == "secondKeyDelay") return pairs.ACCDELAY_DOWN(field.pair).Visible();
  return true;
}

std::string ListText(MainWindow& window, std::string_view list) {
  return SingleSpaced(window.Controls().Get<Choice>(list).Text());
}

ReportExtras WindowReportExtras(MainWindow& window) {
  ReportExtras extras;
  extras.applies = [&window](const SettingField& field) { return AppliesToItsPair(window, field); };
  extras.specialFunctions = {
      {"Battery Times", ListText(window, "BATTERY_TIMES")},
      {"Auto-Off EMS", ListText(window, "AUTO_OFF_EMS_SW")},
      {LabelCaption(window.Words(), "Label1(54)"), ListText(window, "CHKSUM_SW1")},
  };
  extras.keyDelays.heading = "Key Delay";
  const auto keys = TimeLists::KeyDelayKeyNames();
  const auto lists = TimeLists::KeyDelayListNames();
  // Key names and list names are paired by position, so the list names need at least as many
  // entries as the keys.
  for (std::size_t key = 0; key < keys.size(); ++key) {
    extras.keyDelays.settings.push_back({std::string(keys[key]), ListText(window, lists[key])});
  }
  return extras;
}

}  // namespace

SettingsReportContent BuildWindowReport(MainWindow& window, std::chrono::system_clock::time_point printed) {
  return BuildSettingsReport(window.Words(), window.EditedSetup(), printed, WindowReportExtras(window));
}

}  // namespace k9r
