#include "cli/SettingChanges.h"

#include "core/SettingFields.h"
#include "core/SetupImage.h"
#include "words/SettingsInWords.h"

namespace k9r {

namespace {

// A setting the window does not show on one side (the LED off-time with
// the LED off, R5/R6 of the standard unit) is "-" there.
std::string SideValue(const LoadedSettings& side, const SettingField& field) {
  return field.shown ? ValueOf(side.words, field) : "-";
}

}  // namespace

std::vector<std::string> SettingChangeLines(const LoadedSettings& before, const LoadedSettings& after) {
  std::vector<std::string> lines;
  const auto differences = DiffSettings(before.decoded.settings, after.decoded.settings);
  for (const SettingDifference& difference : differences) {
    // The names as the side that shows the setting calls it.
    const bool afterNames = difference.after.shown || !difference.before.shown;
    const LoadedSettings& namer = afterNames ? after : before;
    const SettingField& named = afterNames ? difference.after : difference.before;
    lines.push_back(GroupHeading(namer.words, named.group, named.pair) + ", " +
                    CaptionOf(namer.words, named, namer.decoded.settings) + ": " + SideValue(before, difference.before) +
                    " → " + SideValue(after, difference.after) +
                    WhyTheChange(after.words, difference, after.decoded.settings) + AddressesInWords(difference.addresses));
  }
  const std::vector<std::string> bytes =
      ByteChangeLines(after.words, BytesNoSettingShows(before.setup.SettingsBlock(), after.setup.SettingsBlock(),
                                                       differences, after.decoded.settings));
  lines.insert(lines.end(), bytes.begin(), bytes.end());
  return lines;
}

}  // namespace k9r
