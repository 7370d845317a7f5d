/*
 * Turns decoded unit settings into captioned lines for a reader, taking every caption from
 * SettingWords as the window shows it. SettingsInWords walks the fields from SettingFields in
 * order and opens a new group at each change of group or pair, headed by GroupHeading. Each line
 * is built from CaptionOf and ValueOf, and LabelCaption trims the colon off label captions.
 * ChangesInWords decodes two byte images with the same model, diffs them and words each
 * difference. It then appends ByteChangeLines for the bytes that no setting shows.
 */
#include "words/SettingsInWords.h"

#include <algorithm>

#include "core/ControlNames.h"
#include "core/InchingModes.h"
#include "core/SetupImage.h"
#include "core/TextArguments.h"
#include "words/BuiltInTexts.h"

namespace k9r {

namespace {

// Index of the tab whose caption heads the special functions group.
constexpr int kSpecFuncTab = 2;
// The mode whose second key repeats rather than accelerates: its delay is
// named "Delay times".
constexpr int kDelayTimesMode = 5;

// Column k of the pair table's header, from the indexed PAIR_COLUMN_TITLE label.
std::string ColumnTitle(const SettingWords& words, int column) {
  return LabelCaption(words, Indexed("PAIR_COLUMN_TITLE", column));
}

std::string Joined(const std::string& first, const std::string& second) { return first + " " + second; }

// The label in front of a list of the function tabs. A time list beside a
// switch is named by the switch's label: AUTO_OFF_TX_TIMES stands in the
// Tx Auto-Off row, and AUTO_OFF_RX_SW switches what the Rx Auto-Off list sets.
std::string SettingLabelCaption(const SettingWords& words, std::string list) {
  // Each of these rows has one label, so the Tx time list borrows its switch's label and the Rx
  // switch borrows its time list's label.
  if (list == "AUTO_OFF_TX_TIMES") list = "AUTO_OFF_TX_SW";
  if (list == "AUTO_OFF_RX_SW") list = "AUTO_OFF_RX_TIMES";
  const SettingLabel* label = SettingLabelOf(list);
  // A list without a setting label is captioned by its control name.
  return label ? LabelCaption(words, label->label) : list;
}

// Pair delay captions and units sit on indexed Label1 controls; DelayCaptionLabelsOf gives the
// indexes for each pair.
std::string DelayLabel(int element) { return Indexed("Label1", element); }

std::string PairCaption(const SettingWords& words, const SettingField& field, const UnitSettings& settings) {
  const DelayCaptionLabels& labels = DelayCaptionLabelsOf(field.pair);
  if (field.name == "mode") return ColumnTitle(words, 0);
  if (field.name == "firstKey") return ColumnTitle(words, 1);
  if (field.name == "ems") return ColumnTitle(words, 2);
  if (field.name == "secondKey") return ColumnTitle(words, 3);
  if (field.name == "interlock") return ColumnTitle(words, 5);
  // Unlike column titles, the delay caption keeps any trailing colon, since it goes through
  // SingleSpaced only.
  if (field.name == "interlockDelay") {
    return SingleSpaced(words.Caption(DelayLabel(labels.interlockDelay)));
  }
  if (field.name == "firstKeyDelay") {
    return Joined(ColumnTitle(words, 1), LabelCaption(words, Indexed("ACCTEXT_up", field.pair)));
  }
  // Any field not matched above is the second key's delay; a pair in mode 5 names it with the
  // delayTimes label, any other mode with accDelay. field.pair must be a valid index into
  // settings.pairs.
  const bool delayTimes = settings.pairs[static_cast<std::size_t>(field.pair)].mode == kDelayTimesMode;
  const int label = delayTimes ? labels.delayTimes : labels.accDelay;
  return Joined(ColumnTitle(words, 3), SingleSpaced(words.Caption(DelayLabel(label))));
}

std::string UnitInformationCaption(const SettingWords& words, const SettingField& field) {
  // Linear search for the row whose field is this control; a control with no row is captioned by
  // its own name.
  for (const UnitInformationRow& row : UnitInformationRows()) {
    if (row.field == field.control) return LabelCaption(words, row.label);
  }
  return field.control;
}

std::string StartF1Caption(const SettingWords& words, const SettingField& field) {
  const std::string ems = ColumnTitle(words, 2);
  if (field.name == "startKeyEms") return Joined(LabelCaption(words, "START_KEY_TITLE"), ems);
  if (field.name == "f1Ems") return Joined(LabelCaption(words, "Label1(87)"), ems);
  if (field.name == "f1Delay") return LabelCaption(words, "Label1(49)");
  // Any start/F1 field other than the three above takes the Label1(87) caption alone.
  return LabelCaption(words, "Label1(87)");
}

// The "sec" after a time list, where the window shows one.
std::string UnitOf(const SettingWords& words, const SettingField& field) {
  if (field.group == SettingGroup::Pairs) {
    const DelayCaptionLabels& labels = DelayCaptionLabelsOf(field.pair);
    // Picks the unit label for the delay kind from the pair's units table, indexed by the
    // PairDelay value.
    const auto unit = [&](PairDelay delay) {
      return words.Caption(DelayLabel(labels.units[static_cast<int>(delay)]));
    };
    if (field.name == "interlockDelay") return unit(PairDelay::Interlock);
    if (field.name == "firstKeyDelay") return unit(PairDelay::FirstKey);
    if (field.name == "secondKeyDelay") return unit(PairDelay::SecondKey);
    // Pair fields that are not delays, such as mode or firstKey, have no unit.
    return {};
  }
  if (field.name == "f1Delay") return LabelCaption(words, "Label1(70)");
  const SettingLabel* label = SettingLabelOf(field.control);
  // A setting label with an empty unit gives no unit.
  return label && !label->unit.empty() ? LabelCaption(words, label->unit) : std::string();
}

// The unit information as the setup holds it; the ID code as the codec
// reads it.
WordedGroup UnitInformationGroup(const SettingWords& words, const Setup& setup,
                                 const std::vector<SettingField>& fields) {
  // Pair -1 is passed because GroupHeading ignores the pair for this group.
  WordedGroup group{GroupHeading(words, SettingGroup::UnitInformation, -1), {}};
  for (const UnitInformationRow& row : UnitInformationRows()) {
    // Each row starts with the setup's text; only the idCode field replaces it with the codec's
    // reading, worded by ValueOf.
    std::string value = SingleSpaced(setup.Text(row.field));
    for (const SettingField& field : fields) {
      if (field.control == row.field && field.name == "idCode") value = ValueOf(words, field);
    }
    group.settings.push_back({LabelCaption(words, row.label), value});
  }
  return group;
}

SettingsBytes BlockOf(const std::vector<std::uint8_t>& bytes) {
  // Value-initialised, so an input shorter than the block leaves the remaining bytes zero; a
  // longer one is cut to the block size.
  SettingsBytes block{};
  std::copy_n(bytes.begin(), std::min(bytes.size(), block.size()), block.begin());
  return block;
}

}  // namespace

DecodedSettings DecodeSetup(const Setup& setup) { return DecodeSettings(setup.SettingsBlock(), setup.model); }

std::string LabelCaption(const SettingWords& words, std::string_view label) {
  std::string caption = SingleSpaced(words.Caption(label));
  while (!caption.empty() && (caption.back() == ':' || caption.back() == ' ')) caption.pop_back();
  return caption;
}

std::string GroupHeading(const SettingWords& words, SettingGroup group, int pair) {
  switch (group) {
    case SettingGroup::UnitInformation: return LabelCaption(words, "REMOTE_FUNC");
    // A pair's heading is only single-spaced, not trimmed like LabelCaption.
    case SettingGroup::Pairs: return SingleSpaced(words.Caption(Indexed("FUNC_MODE_SELECT", pair)));
    case SettingGroup::StartF1Keys: return LabelCaption(words, "START_FUNC");
    case SettingGroup::Receiver: return LabelCaption(words, "RC_INFOMATION");
    case SettingGroup::Transmitter: return LabelCaption(words, "TRANSMETER_FUNC_BOX");
    case SettingGroup::SpecialFunctions: return SingleSpaced(words.TabCaption(kSpecFuncTab));
  }
  // Reached only for a SettingGroup value none of the cases name.
  return {};
}

std::string CaptionOf(const SettingWords& words, const SettingField& field, const UnitSettings& settings) {
  switch (field.group) {
    case SettingGroup::UnitInformation: return UnitInformationCaption(words, field);
    case SettingGroup::Pairs: return PairCaption(words, field, settings);
    case SettingGroup::StartF1Keys: return StartF1Caption(words, field);
    case SettingGroup::Receiver:
    case SettingGroup::Transmitter:
    case SettingGroup::SpecialFunctions: return SettingLabelCaption(words, field.control);
  }
  // Same fallback as GroupHeading: an unnamed group value gives the field's name.
  return field.name;
}

std::string ValueOf(const SettingWords& words, const SettingField& field) {
  // Checked in this order: an empty value says "unknown" before any item lookup, and a value
  // outside the list's times is shown raw with its note.
  if (field.value.empty()) return words.OwnWords("unknown");
  if (field.notAnItem) return words.OwnWords("%1, not one of the list's times", {field.value});
  // An item index the list cannot word falls back to the raw value.
  const std::string shown = field.item ? words.ItemText(field.control, *field.item).value_or(field.value) : field.value;
  const std::string unit = SingleSpaced(UnitOf(words, field));
  // The unit follows after one space only when there is one, e.g. "0.5" and "sec" give "0.5 sec".
  return SingleSpaced(shown) + (unit.empty() ? "" : " " + unit);
}

std::vector<WordedGroup> SettingsInWords(const SettingWords& words, const Setup& setup, const UnitSettings& settings,
                                         const SettingApplies& applies) {
  // groupStart points into this vector, which outlives the loop, so the pointer stays valid.
  const std::vector<SettingField> fields = SettingFields(settings);
  // The unit information group always comes first, built separately, which is why its fields are
  // skipped below.
  std::vector<WordedGroup> groups{UnitInformationGroup(words, setup, fields)};

  WordedGroup current;
  const SettingField* groupStart = nullptr;
  const auto flush = [&] {
    // A group whose fields were all hidden or skipped is dropped; current is reset either way so
    // the next heading starts fresh.
    if (groupStart && !current.settings.empty()) groups.push_back(std::move(current));
    current = {};
  };
  for (const SettingField& field : fields) {
    if (field.group == SettingGroup::UnitInformation) continue;
    // Group boundaries are set before the shown check, so a hidden field can still start a group
    // and its shown followers stay under the right heading.
    if (!groupStart || groupStart->group != field.group || groupStart->pair != field.pair) {
      flush();
      groupStart = &field;
      current.heading = GroupHeading(words, field.group, field.pair);
    }
    if (!field.shown || (applies && !applies(field))) continue;
    const std::string caption = CaptionOf(words, field, settings);
    const std::string value = ValueOf(words, field);
    // Two lists in one row of the window (the Tx Auto-Off switch and time)
    // make one line.
    if (!current.settings.empty() && current.settings.back().caption == caption) {
      // Consecutive fields with the same caption merge into one line, e.g. a switch value and a
      // time value become "On, 5 sec".
      current.settings.back().value += ", " + value;
    } else {
      current.settings.push_back({caption, value});
    }
  }
  // Pushes the last group, which no boundary flushed.
  flush();
  return groups;
}

WordedGroup UndecodedBytes(const DecodedSettings& decoded) {
  // This heading is fixed English and does not go through words.
  WordedGroup group{"Bytes that name no setting", {}};
  for (const DecodeProblem& problem : decoded.problems) {
    group.settings.push_back({AddressText(problem.address) + " " + ByteText(problem.byte), problem.why});
  }
  return group;
}

std::vector<std::string> ChangesInWords(const SettingWords& words, const std::vector<std::uint8_t>& current,
                                        const std::vector<std::uint8_t>& image, UnitModel model,
                                        WithAddresses addresses) {
  // Both images are cut or zero-padded to the block size and decoded with the same model, so the
  // diff compares like with like.
  const SettingsBytes before = BlockOf(current);
  const SettingsBytes after = BlockOf(image);
  const UnitSettings beforeSettings = DecodeSettings(before, model).settings;
  const UnitSettings afterSettings = DecodeSettings(after, model).settings;
  const std::vector<SettingDifference> differences = DiffSettings(beforeSettings, afterSettings);
  std::vector<std::string> lines;
  for (const SettingDifference& difference : differences) {
    const bool afterNames = difference.after.shown;
    // The line is captioned from the after side when the setting is shown there, else from the
    // before side; the settings passed to CaptionOf match that side, so a pair's delay is named by
    // that side's mode.
    const SettingField& named = afterNames ? difference.after : difference.before;
    // A side where the setting is hidden prints "-".
    const auto side = [&](const SettingField& field) { return field.shown ? ValueOf(words, field) : "-"; };
    lines.push_back(GroupHeading(words, named.group, named.pair) + ", " +
                    CaptionOf(words, named, afterNames ? afterSettings : beforeSettings) + ": " +
                    side(difference.before) + " → " + side(difference.after) +
                    WhyTheChange(words, difference, afterSettings) +
                    (addresses == WithAddresses::Yes ? AddressesInWords(difference.addresses) : ""));
  }
  // Byte changes that no setting difference shows follow the setting lines.
  const std::vector<std::string> bytes = ByteChangeLines(words, BytesNoSettingShows(before, after, differences, afterSettings));
  lines.insert(lines.end(), bytes.begin(), bytes.end());
  return lines;
}

std::string WhyTheChange(const SettingWords& words, const SettingDifference& difference, const UnitSettings& after) {
  // Adds a reason only for a power-on mode that became inching acceleration; any other change gets
  // an empty string.
  if (difference.after.name != "powerOnMode" || after.powerOnMode != PowerOnMode::InchingAcceleration) return {};
  const std::optional<InchingNeed> need = InchingNeededBy(after);
  // If no pair's mode calls for inching, no reason is given.
  if (!need) return {};
  return words.OwnWords(", which Mode %1 on %2 needs",
                        {std::to_string(need->mode), GroupHeading(words, SettingGroup::Pairs, need->pair)});
}

std::vector<std::string> ByteChangeLines(const SettingWords& words, const std::vector<ByteChange>& changes) {
  std::vector<std::string> lines;
  std::vector<std::string> sameSetting;
  for (const ByteChange& change : changes) {
    // Bytes whose setting keeps its value are not listed one by one but gathered for a summary
    // line.
    if (change.holdsAnUnchangedSetting) {
      sameSetting.push_back(AddressText(change.address));
      continue;
    }
    lines.push_back(words.OwnWords("Byte %1, which names no setting: %2 → %3",
                                   {AddressText(change.address), ByteText(change.before), ByteText(change.after)}));
  }
  // One such byte gets the singular sentence; two or more get a count and a comma-joined address
  // list, e.g. 3 and "10A0, 10A2, 10A4".
  if (sameSetting.size() == 1) {
    lines.push_back(words.OwnWords("Byte %1 is written in this program's form; its setting stays the same",
                                   {sameSetting.front()}));
  } else if (!sameSetting.empty()) {
    std::string addresses;
    for (const std::string& address : sameSetting) addresses += (addresses.empty() ? "" : ", ") + address;
    lines.push_back(words.OwnWords("%1 bytes are written in this program's form; their settings stay the same: %2",
                                   {std::to_string(sameSetting.size()), addresses}));
  }
  return lines;
}

std::string AddressesInWords(const std::vector<int>& addresses) {
  std::string list;
  for (int address : addresses) list += (list.empty() ? "" : ", ") + AddressText(address);
  // No addresses give an empty string, so callers can append the result unconditionally.
  return list.empty() ? "" : " (" + list + ")";
}

}  // namespace k9r
