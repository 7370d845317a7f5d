#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ByteChanges.h"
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

// The same for a value the window does not show now: the item the field
// names, taken from the list's items, or the field's own text.
std::string ItemValueOf(MainWindow& window, const SettingField& field);

// What a write of `image` changes in a unit that holds `current`, one line
// a setting ("R1 / R2, Pair / Mode: Mode 1 → Mode 4"), in the window's words,
// then one line for each other byte that changes (ByteChangeInWords).
std::vector<std::string> ChangesInWords(MainWindow& window, const std::vector<std::uint8_t>& current,
                                        const std::vector<std::uint8_t>& image, UnitModel model);
// "Byte 10C5, which names no setting: 12 → 77"
std::string ByteChangeInWords(const ByteChange& change);
// Its English wording with the address and the two bytes as %1, %2, %3,
// and those arguments, for the window to put it in its language.
const char* ByteChangeWording(const ByteChange& change);
std::vector<std::string> ByteChangeArguments(const ByteChange& change);

// The caption of a label of the window, without the colon after it.
std::string LabelCaption(MainWindow& window, const std::string& label);

}  // namespace k9r
