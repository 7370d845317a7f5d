#pragma once

// Whether the window shows what the codec reads from the bytes, for the
// property tests.
#include <string>

#include "core/SettingFields.h"
#include "editor/MainWindow.h"
#include "editor/PairEditing.h"
#include "words/SettingsInWords.h"

namespace k9r {

// The caption the window shows before a pair's second-key delay list.
inline std::string SecondKeyDelayCaption(MainWindow& window, int pair) {
  const Label& accDelay = window.Pairs().AccDelayCaption(pair);
  return SingleSpaced((accDelay.Visible() ? accDelay : window.Pairs().DelayTimesCaption(pair)).Caption());
}

// The settings the window shows otherwise than the codec reads them, or
// names otherwise than the words of its language do.
inline std::string WindowDisagreements(MainWindow& window, const UnitSettings& settings) {
  std::string disagreements;
  for (const SettingField& field : SettingFields(settings)) {
    if (!field.shown) continue;
    // A hidden delay frame keeps the caption an earlier mode gave it; only
    // a caption the user sees must agree.
    if (field.name == "secondKeyDelay" && window.Pairs().ACCDELAY_DOWN(field.pair).Visible() &&
        !CaptionOf(window.Words(), field, settings).ends_with(SecondKeyDelayCaption(window, field.pair))) {
      disagreements += "\n  " + field.control + " is captioned \"" + CaptionOf(window.Words(), field, settings) +
                       "\" beside \"" + SecondKeyDelayCaption(window, field.pair) + "\"";
    }
    const auto* list = dynamic_cast<const Choice*>(window.Controls().Find(field.control));
    if (!list) continue;
    // With the receiver's time at Not-Execute its switch may show "On" or
    // "Off": both mean that the receiver never switches itself off.
    if (field.control == "AUTO_OFF_RX_SW" && settings.rxAutoOffTime == "Not-Execute") continue;
    std::string problem;
    if (field.value.empty()) {
      if (list->Index() >= 0 || !list->Text().starts_with("unknown (")) problem = "is no unknown";
    } else if (field.value == "euStandard") {
      if (list->Text() != "E.U(Standard)") problem = "is no E.U(Standard)";
    } else if (list->Index() != field.item) {
      problem = "is not item " + std::to_string(field.item.value_or(-1));
    } else if (!ValueOf(window.Words(), field).starts_with(SingleSpaced(list->Text()))) {
      problem = "is worded \"" + ValueOf(window.Words(), field) + "\"";
    }
    if (!problem.empty()) {
      disagreements += "\n  " + field.control + " \"" + list->Text() + "\" " + problem + " (codec: " + field.value + ")";
    }
  }
  return disagreements;
}

}  // namespace k9r
