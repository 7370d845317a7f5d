#include "cli/SettingChanges.h"

#include "core/SettingFields.h"
#include "core/SetupImage.h"
#include "editor/SettingWords.h"
#include "editor/SettingsEdit.h"

namespace k9r {

namespace {

// A setting the window does not show on one side (the LED off-time with
// the LED off, R5/R6 of the standard unit) is "-" there.
std::string SideValue(MainWindow& window, const SettingField& field) {
  return field.shown ? ValueOf(window, field) : "-";
}

}  // namespace

std::vector<std::string> SettingChangeLines(const LoadedSettings& before, const LoadedSettings& after) {
  std::vector<std::string> lines;
  const auto differences = DiffSettings(before.decoded.settings, after.decoded.settings);
  for (const SettingDifference& difference : differences) {
    // The names as the side that shows the setting calls it.
    const bool afterNames = difference.after.shown || !difference.before.shown;
    MainWindow& namer = afterNames ? after.Window() : before.Window();
    const SettingField& named = afterNames ? difference.after : difference.before;
    lines.push_back(GroupHeading(namer, named.group, named.pair) + ", " + CaptionOf(namer, named) + ": " +
                    SideValue(before.Window(), difference.before) + " → " +
                    SideValue(after.Window(), difference.after) + AddressesInWords(difference.addresses));
  }
  const std::vector<ByteChange> bytes = BytesNoSettingShows(SettingsBlockOf(before.Window().Image()),
                                                            SettingsBlockOf(after.Window().Image()), differences,
                                                            after.decoded.settings);
  for (const ByteChange& change : bytes) lines.push_back(ByteChangeInWords(change));
  return lines;
}

}  // namespace k9r
