#pragma once

#include <string>

#include "core/SettingFields.h"

namespace k9r {

class MainWindow;

// What the window calls the settings and their values, in the language it
// runs in: the captions of its frames, labels and column titles, and the
// item its list shows, single-spaced.

// "R/C INFORMATION", "    R1 /  R2" as "R1 / R2", "RECEIVER FUNCTION" ...
std::string GroupHeading(MainWindow& window, SettingGroup group, int pair);
// "Power-On Mode", "1st Key", "2nd Key Acc. Delay" ...
std::string CaptionOf(MainWindow& window, const SettingField& field);
// The item or text the window shows, with its unit ("0.5 sec"); "unknown"
// when the bytes do not give the setting.
std::string ValueOf(MainWindow& window, const SettingField& field);

// The caption of a label of the window, without the colon after it.
std::string LabelCaption(MainWindow& window, const std::string& label);

}  // namespace k9r
