#include "words/SettingsReportContent.h"

#include "core/Clock.h"
#include "words/ContactFieldTable.h"

namespace k9r {

namespace {

constexpr std::string_view kFrequencyWhole = "DISTRIBUTOR_FRQ1";
constexpr std::string_view kFrequencyFraction = "DISTRIBUTOR_FRQ2";

bool IsRemark(const ContactFieldEntry& entry) { return entry.name.ends_with("_REMARK"); }

std::string FieldText(const Setup& setup, std::string_view field) {
  std::string text = setup.Text(field);
  // Multi-line fields keep the line breaks of the platform they were typed on.
  std::erase(text, '\r');
  return text;
}

// "433.125 MHz" from the two halves of the frequency and the unit's label;
// empty while both halves are.
std::string FrequencyText(const SettingWords& words, const Setup& setup, const ContactFieldEntry& fraction) {
  const std::string whole = FieldText(setup, kFrequencyWhole);
  const std::string part = FieldText(setup, kFrequencyFraction);
  if (whole.empty() && part.empty()) return {};
  return whole + "." + part + " " + LabelCaption(words, fraction.label);
}

// One frame's contact fields without its remark; the frequency's two
// halves make one line.
WordedGroup ContactGroup(const SettingWords& words, const Setup& setup, std::string_view frame) {
  WordedGroup group{LabelCaption(words, frame), {}};
  for (const ContactFieldEntry& entry : kContactFields) {
    if (entry.frame != frame || IsRemark(entry) || entry.name == kFrequencyWhole) continue;
    if (entry.name == kFrequencyFraction) {
      group.settings.push_back({LabelCaption(words, "Label9"), FrequencyText(words, setup, entry)});
    } else {
      group.settings.push_back({LabelCaption(words, entry.label), FieldText(setup, entry.name)});
    }
  }
  return group;
}

// Both remarks, each under its frame's name.
WordedGroup RemarksGroup(const SettingWords& words, const Setup& setup) {
  WordedGroup group;
  for (const ContactFieldEntry& entry : kContactFields) {
    if (!IsRemark(entry)) continue;
    group.heading = LabelCaption(words, entry.label);
    group.settings.push_back({LabelCaption(words, entry.frame), FieldText(setup, entry.name)});
  }
  return group;
}

}  // namespace

SettingsReportContent BuildSettingsReport(const SettingWords& words, const Setup& setup,
                                          std::chrono::system_clock::time_point printed, const ReportExtras& extras) {
  const OwnTexts& texts = words.Own();
  SettingsReportContent content{texts.reportTitle, texts.reportPrinted, LocalTimeText(printed, "%Y-%m-%d %H:%M"),
                                texts.reportPageOfPages, {}};
  const DecodedSettings decoded = DecodeSetup(setup);
  std::vector<WordedGroup> settings = SettingsInWords(words, setup, decoded.settings, extras.applies);
  // The unit information heads the report, the contact details follow it.
  content.groups.push_back(std::move(settings.front()));
  content.groups.push_back(ContactGroup(words, setup, kDistributorFrame));
  content.groups.push_back(ContactGroup(words, setup, kUserFrame));
  content.groups.push_back(RemarksGroup(words, setup));
  content.groups.insert(content.groups.end(), std::make_move_iterator(settings.begin() + 1),
                        std::make_move_iterator(settings.end()));
  if (!extras.specialFunctions.empty()) {
    // The special functions come last among the settings.
    const std::string specialFunctions = GroupHeading(words, SettingGroup::SpecialFunctions, -1);
    if (content.groups.back().heading != specialFunctions) content.groups.push_back({specialFunctions, {}});
    auto& group = content.groups.back().settings;
    group.insert(group.end(), extras.specialFunctions.begin(), extras.specialFunctions.end());
  }
  if (!extras.keyDelays.settings.empty()) content.groups.push_back(extras.keyDelays);
  WordedGroup undecoded = UndecodedBytes(decoded);
  if (!undecoded.settings.empty()) content.groups.push_back(std::move(undecoded));
  return content;
}

}  // namespace k9r
