#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/SettingFields.h"
#include "core/SettingsCodec.h"

namespace k9r {

class MainWindow;

// The settings as the window would name them for a reader: `k9r show`
// prints them and the settings report lays them out on paper.
struct WordedSetting {
  std::string caption;
  std::string value;
};

struct WordedGroup {
  std::string heading;
  std::vector<WordedSetting> settings;
};

// The settings block the window's cells 1080-10FF hold, read by the codec
// for the model the window shows.
DecodedSettings DecodeWindowSettings(MainWindow& window);

// The unit information, then each group of settings in the window's order
// and words, leaving out what the window hides as the others stand, and
// what `applies` says does not apply. A group without a shown setting is
// left out.
using SettingApplies = std::function<bool(const SettingField& field)>;
std::vector<WordedGroup> SettingsInWords(MainWindow& window, const UnitSettings& settings,
                                         const SettingApplies& applies = {});

// The bytes that name no setting, each as "ADDRESS BYTE" with the reason;
// no settings when every byte was understood.
WordedGroup UndecodedBytes(const DecodedSettings& decoded);

}  // namespace k9r
