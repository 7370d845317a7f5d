#include "editor/SettingsReportContent.h"

#include "core/Clock.h"
#include "editor/ContactFields.h"
#include "editor/MainWindow.h"
#include "editor/PairEditing.h"
#include "editor/SettingWords.h"
#include "editor/TimeLists.h"

namespace k9r {

namespace {

constexpr std::string_view kFrequencyWhole = "DISTRIBUTOR_FRQ1";
constexpr std::string_view kFrequencyFraction = "DISTRIBUTOR_FRQ2";

bool IsRemark(const ContactFieldEntry& entry) { return entry.name.ends_with("_REMARK"); }

std::string FieldText(MainWindow& window, std::string_view field) {
  std::string text = window.Controls().Get<TextField>(field).Text();
  // Multi-line fields keep the line breaks of the platform they were typed on.
  std::erase(text, '\r');
  return text;
}

// "433.125 MHz" from the two halves of the frequency and the unit's label;
// empty while both halves are.
std::string FrequencyText(MainWindow& window, const ContactFieldEntry& fraction) {
  const std::string whole = FieldText(window, kFrequencyWhole);
  const std::string part = FieldText(window, kFrequencyFraction);
  if (whole.empty() && part.empty()) return {};
  return whole + "." + part + " " + LabelCaption(window, std::string(fraction.label));
}

// One frame's contact fields without its remark; the frequency's two
// halves make one line.
WordedGroup ContactGroup(MainWindow& window, std::string_view frame) {
  WordedGroup group{LabelCaption(window, std::string(frame)), {}};
  for (const ContactFieldEntry& entry : kContactFields) {
    if (entry.frame != frame || IsRemark(entry) || entry.name == kFrequencyWhole) continue;
    if (entry.name == kFrequencyFraction) {
      group.settings.push_back({LabelCaption(window, "Label9"), FrequencyText(window, entry)});
    } else {
      group.settings.push_back({LabelCaption(window, std::string(entry.label)), FieldText(window, entry.name)});
    }
  }
  return group;
}

// Both remarks, each under its frame's name.
WordedGroup RemarksGroup(MainWindow& window) {
  WordedGroup group;
  for (const ContactFieldEntry& entry : kContactFields) {
    if (!IsRemark(entry)) continue;
    group.heading = LabelCaption(window, std::string(entry.label));
    group.settings.push_back({LabelCaption(window, std::string(entry.frame)), FieldText(window, entry.name)});
  }
  return group;
}

// A pair's delay whose frame the window hides for the pair's mode (the
// interlock delay of a pair that does not interlock) does not apply.
bool AppliesToItsPair(MainWindow& window, const SettingField& field) {
  const PairEditing& pairs = window.Pairs();
  if (field.name == "interlockDelay") return pairs.INTERLOCK_DELAY_TIME_UPDN(field.pair).Visible();
  if (field.name == "firstKeyDelay") return pairs.ACCDELAYUP(field.pair).Visible();
  if (field.name == "secondKeyDelay") return pairs.ACCDELAY_DOWN(field.pair).Visible();
  return true;
}

std::string ListText(MainWindow& window, std::string_view list) {
  return SingleSpaced(window.Controls().Get<Choice>(list).Text());
}

// What the SPEC-FUNC tab shows beside the settings of the block.
void AddSpecialFunctionLists(MainWindow& window, WordedGroup& group) {
  group.settings.push_back({"Battery Times", ListText(window, "BATTERY_TIMES")});
  group.settings.push_back({"Auto-Off EMS", ListText(window, "AUTO_OFF_EMS_SW")});
  group.settings.push_back({LabelCaption(window, "Label1(54)"), ListText(window, "CHKSUM_SW1")});
}

WordedGroup KeyDelayGroup(MainWindow& window) {
  WordedGroup group{"Key Delay", {}};
  const auto keys = TimeLists::KeyDelayKeyNames();
  const auto lists = TimeLists::KeyDelayListNames();
  for (std::size_t key = 0; key < keys.size(); ++key) {
    group.settings.push_back({std::string(keys[key]), ListText(window, lists[key])});
  }
  return group;
}

}  // namespace

SettingsReportContent BuildSettingsReport(MainWindow& window, std::chrono::system_clock::time_point printed) {
  const OwnTexts& texts = window.Language().ownTexts;
  SettingsReportContent content{texts.reportTitle, texts.reportPrinted, LocalTimeText(printed, "%Y-%m-%d %H:%M"),
                                texts.reportPageOfPages, {}};
  const DecodedSettings decoded = DecodeWindowSettings(window);
  std::vector<WordedGroup> settings = SettingsInWords(
      window, decoded.settings, [&window](const SettingField& field) { return AppliesToItsPair(window, field); });
  // The unit information heads the report, the contact details follow it.
  content.groups.push_back(std::move(settings.front()));
  content.groups.push_back(ContactGroup(window, kDistributorFrame));
  content.groups.push_back(ContactGroup(window, kUserFrame));
  content.groups.push_back(RemarksGroup(window));
  content.groups.insert(content.groups.end(), std::make_move_iterator(settings.begin() + 1),
                        std::make_move_iterator(settings.end()));
  // The special functions come last among the settings.
  const std::string specialFunctions = GroupHeading(window, SettingGroup::SpecialFunctions, -1);
  if (content.groups.back().heading != specialFunctions) content.groups.push_back({specialFunctions, {}});
  AddSpecialFunctionLists(window, content.groups.back());
  content.groups.push_back(KeyDelayGroup(window));
  WordedGroup undecoded = UndecodedBytes(decoded);
  if (!undecoded.settings.empty()) content.groups.push_back(std::move(undecoded));
  return content;
}

}  // namespace k9r
