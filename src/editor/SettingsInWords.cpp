/*
 * Builds the worded groups for `k9r show` and the settings report. The unit information comes
 * first, read from the window's text fields. It is followed by one group for each run of fields
 * that share a group and pair, in SettingFields order. Hidden fields, and fields that `applies`
 * rejects, are dropped, and a group left empty is dropped with them.
 */
#include "editor/SettingsInWords.h"

#include "core/SettingFields.h"
#include "core/SetupImage.h"
#include "editor/MainWindow.h"
#include "editor/SettingsEdit.h"
#include "editor/SettingWords.h"
#include "editor/UnitInformation.h"

namespace k9r {

namespace {

// The unit information as the window shows it; the ID code as the codec
// reads it.
WordedGroup UnitInformationGroup(MainWindow& window, const std::vector<SettingField>& fields) {
  WordedGroup group{GroupHeading(window, SettingGroup::UnitInformation, -1), {}};
  for (const UnitInformationRow& row : UnitInformationRows()) {
    // The text field gives the value, except the ID code, which ValueOf words as the codec decoded
    // it.
    std::string value = SingleSpaced(window.Controls().Get<TextField>(row.field).Text());
    for (const SettingField& field : fields) {
      if (field.control == row.field && field.name == "idCode") value = ValueOf(window, field);
    }
    group.settings.push_back({LabelCaption(window, row.label), value});
  }
  return group;
}

}  // namespace

DecodedSettings DecodeWindowSettings(MainWindow& window) {
  return DecodeSettings(SettingsBlockOf(window.Image()), ModelShown(window.Controls()));
}

std::vector<WordedGroup> SettingsInWords(MainWindow& window, const UnitSettings& settings,
                                         const SettingApplies& applies) {
  const std::vector<SettingField> fields = SettingFields(settings);
  std::vector<WordedGroup> groups{UnitInformationGroup(window, fields)};

  WordedGroup current;
  const SettingField* groupStart = nullptr;
  const auto flush = [&] {
    // A group whose fields were all skipped is never pushed.
    if (groupStart && !current.settings.empty()) groups.push_back(std::move(current));
    current = {};
  };
  for (const SettingField& field : fields) {
    if (field.group == SettingGroup::UnitInformation) continue;
    // A new group starts at each change of group or pair; groupStart points into `fields`, which
    // does not change while the loop runs.
    if (!groupStart || groupStart->group != field.group || groupStart->pair != field.pair) {
      flush();
      groupStart = &field;
      current.heading = GroupHeading(window, field.group, field.pair);
    }
    // The heading is set before this check, so a group can be headed by a field it then leaves
    // out.
    if (!field.shown || (applies && !applies(field))) continue;
    const std::string caption = CaptionOf(window, field);
    const std::string value = ValueOf(window, field);
    // Two lists in one row of the window (the Tx Auto-Off switch and time)
    // make one line.
    if (!current.settings.empty() && current.settings.back().caption == caption) {
      current.settings.back().value += ", " + value;
    } else {
      current.settings.push_back({caption, value});
    }
  }
  // Pushes the last group, which no later field flushed.
  flush();
  return groups;
}

WordedGroup UndecodedBytes(const DecodedSettings& decoded) {
  WordedGroup group{"Bytes that name no setting", {}};
  for (const DecodeProblem& problem : decoded.problems) {
    // Each byte the codec could not read becomes "ADDRESS BYTE" with the codec's reason as its
    // value.
    group.settings.push_back({AddressText(problem.address) + " " + ByteText(problem.byte), problem.why});
  }
  return group;
}

}  // namespace k9r
