/*
 * Puts setting fields in the window's own words by reading the captions of its controls at call
 * time, so the text follows the window's current language. Headings and captions come from frames,
 * labels, column titles and the pair editor's captions. Values come from a list's item or a text
 * field, followed by the unit label beside it. ChangesInWords decodes the unit's block and the
 * image, compares them, words each difference, then adds a line for each byte no setting explains.
 */
#include "editor/SettingWords.h"

#include <algorithm>

#include "core/SettingsCodec.h"
#include "core/SetupImage.h"
#include "editor/MainWindow.h"
#include "editor/OwnWords.h"
#include "editor/PairEditing.h"
#include "editor/UnitFunctions.h"
#include "editor/UnitInformation.h"

namespace k9r {

namespace {

// Index of the tab whose caption heads the special functions; at() throws if the tab strip has
// fewer captions.
constexpr int kSpecFuncTab = 2;

// A label's caption without the colon the window puts after some.
std::string CaptionOfControl(MainWindow& window, const std::string& name) {
  const Control* control = window.Controls().Find(name);
  // A control that is not there gives an empty caption.
  std::string caption = control ? SingleSpaced(control->Caption()) : std::string();
  while (!caption.empty() && (caption.back() == ':' || caption.back() == ' ')) caption.pop_back();
  return caption;
}

std::string ColumnTitle(MainWindow& window, int column) {
  return CaptionOfControl(window, "PAIR_COLUMN_TITLE(" + std::to_string(column) + ")");
}

std::string Joined(const std::string& first, const std::string& second) { return first + " " + second; }

// The label in front of a list of the function tabs. A time list beside a
// switch is named by the switch's label: AUTO_OFF_TX_TIMES stands in the
// Tx Auto-Off row, and AUTO_OFF_RX_SW switches what the Rx Auto-Off list sets.
std::string SettingLabelCaption(MainWindow& window, std::string list) {
  // Both lists of a row are named by the one label that row has; a list with no SettingLabel is
  // named by its control name.
  if (list == "AUTO_OFF_TX_TIMES") list = "AUTO_OFF_TX_SW";
  if (list == "AUTO_OFF_RX_SW") list = "AUTO_OFF_RX_TIMES";
  const SettingLabel* label = SettingLabelOf(list);
  return label ? CaptionOfControl(window, std::string(label->label)) : list;
}

std::string PairCaption(MainWindow& window, const SettingField& field) {
  PairEditing& pairs = window.Pairs();
  if (field.name == "mode") return ColumnTitle(window, 0);
  if (field.name == "firstKey") return ColumnTitle(window, 1);
  if (field.name == "ems") return ColumnTitle(window, 2);
  if (field.name == "secondKey") return ColumnTitle(window, 3);
  if (field.name == "interlock") return ColumnTitle(window, 5);
  // The interlock delay has its own caption in the pair editor, used without a column title.
  if (field.name == "interlockDelay") return SingleSpaced(pairs.InterlockDelayCaption(field.pair).Caption());
  if (field.name == "firstKeyDelay") {
    return Joined(ColumnTitle(window, 1), CaptionOfControl(window, "ACCTEXT_up(" + std::to_string(field.pair) + ")"));
  }
  // The second key's delay, and any other name not matched above, is named by the caption the row
  // shows now: the acceleration-delay caption while it is visible, else the delay-times caption.
  const Label& secondKeyCaption = pairs.AccDelayCaption(field.pair).Visible() ? pairs.AccDelayCaption(field.pair)
                                                                              : pairs.DelayTimesCaption(field.pair);
  return Joined(ColumnTitle(window, 3), SingleSpaced(secondKeyCaption.Caption()));
}

}  // namespace

std::string LabelCaption(MainWindow& window, const std::string& label) { return CaptionOfControl(window, label); }

namespace {

std::string UnitInformationCaption(MainWindow& window, const SettingField& field) {
  for (const UnitInformationRow& row : UnitInformationRows()) {
    // Rows are matched by control name; a field with no row is named by its control.
    if (row.field == field.control) return CaptionOfControl(window, row.label);
  }
  return field.control;
}

std::string StartF1Caption(MainWindow& window, const SettingField& field) {
  const std::string ems = ColumnTitle(window, 2);
  if (field.name == "startKeyEms") return Joined(CaptionOfControl(window, "START_KEY_TITLE"), ems);
  if (field.name == "f1Ems") return Joined(CaptionOfControl(window, "Label1(87)"), ems);
  if (field.name == "f1Delay") return CaptionOfControl(window, "Label1(49)");
  // Any other start/F1 field, such as the F1 function, takes the F1 label's caption.
  return CaptionOfControl(window, "Label1(87)");
}

// The "sec" after a time list, where the window shows one.
std::string UnitOf(MainWindow& window, const SettingField& field) {
  if (field.group == SettingGroup::Pairs) {
    PairEditing& pairs = window.Pairs();
    if (field.name == "interlockDelay") return pairs.DelayUnit(field.pair, PairDelay::Interlock).Caption();
    if (field.name == "firstKeyDelay") return pairs.DelayUnit(field.pair, PairDelay::FirstKey).Caption();
    if (field.name == "secondKeyDelay") return pairs.DelayUnit(field.pair, PairDelay::SecondKey).Caption();
    // Other pair fields are shown without a unit.
    return {};
  }
  if (field.name == "f1Delay") return CaptionOfControl(window, "Label1(70)");
  const SettingLabel* label = SettingLabelOf(field.control);
  // The unit is the caption of the label named in the field's SettingLabel entry, when it names
  // one.
  return label && !label->unit.empty() ? CaptionOfControl(window, std::string(label->unit)) : std::string();
}

}  // namespace

std::string GroupHeading(MainWindow& window, SettingGroup group, int pair) {
  switch (group) {
    case SettingGroup::UnitInformation: return CaptionOfControl(window, "REMOTE_FUNC");
    case SettingGroup::Pairs: return SingleSpaced(window.Pairs().FUNC_MODE_SELECT(pair).Caption());
    case SettingGroup::StartF1Keys: return CaptionOfControl(window, "START_FUNC");
    case SettingGroup::Receiver: return CaptionOfControl(window, "RC_INFOMATION");
    case SettingGroup::Transmitter: return CaptionOfControl(window, "TRANSMETER_FUNC_BOX");
    case SettingGroup::SpecialFunctions: return SingleSpaced(window.SSTab1().Captions().at(kSpecFuncTab));
  }
  // Reached only for a value outside the enumerators above.
  return {};
}

std::string CaptionOf(MainWindow& window, const SettingField& field) {
  switch (field.group) {
    case SettingGroup::UnitInformation: return UnitInformationCaption(window, field);
    case SettingGroup::Pairs: return PairCaption(window, field);
    case SettingGroup::StartF1Keys: return StartF1Caption(window, field);
    case SettingGroup::Receiver:
    case SettingGroup::Transmitter:
    case SettingGroup::SpecialFunctions: return SettingLabelCaption(window, field.control);
  }
  return field.name;
}

std::string ItemValueOf(MainWindow& window, const SettingField& field) {
  if (field.value.empty()) return window.Ui().Translate("unknown");
  std::string shown = field.value;
  const auto* list = dynamic_cast<const Choice*>(window.Controls().Find(field.control));
  // field.item picks the list item only when it lies inside the list; otherwise the field's own
  // text is shown.
  if (list && field.item && *field.item >= 0 && *field.item < list->ListCount()) {
    shown = list->Items()[static_cast<std::size_t>(*field.item)];
  }
  const std::string unit = SingleSpaced(UnitOf(window, field));
  // E.g. "0.5" with the unit "sec" gives "0.5 sec".
  return SingleSpaced(shown) + (unit.empty() ? "" : " " + unit);
}

std::vector<std::string> ChangesInWords(MainWindow& window, const std::vector<std::uint8_t>& current,
                                        const std::vector<std::uint8_t>& image, UnitModel model) {
  SettingsBytes before{};
  SettingsBytes after{};
  // Both blocks start zero-filled: a shorter input leaves its tail as zero bytes, and a longer one
  // is cut to the block's size.
  std::copy_n(current.begin(), std::min(current.size(), before.size()), before.begin());
  std::copy_n(image.begin(), std::min(image.size(), after.size()), after.begin());
  std::vector<std::string> lines;
  const UnitSettings afterSettings = DecodeSettings(after, model).settings;
  const std::vector<SettingDifference> differences = DiffSettings(DecodeSettings(before, model).settings, afterSettings);
  for (const SettingDifference& difference : differences) {
    // A difference is named by the side on which the window shows it, the later one first.
    const SettingField& named = difference.after.shown ? difference.after : difference.before;
    // A side the window hides shows as "-".
    const auto side = [&](const SettingField& field) { return field.shown ? ItemValueOf(window, field) : "-"; };
    lines.push_back(GroupHeading(window, named.group, named.pair) + ", " + CaptionOf(window, named) + ": " +
                    side(difference.before) + " → " + side(difference.after));
  }
  // Bytes that change without a setting difference to explain them get a line each, after the
  // settings.
  for (const ByteChange& change : BytesNoSettingShows(before, after, differences, afterSettings)) {
    // The English wording is translated before its %1, %2 and %3 are filled in.
    lines.push_back(OwnWords(window.Ui(), ByteChangeWording(change), ByteChangeArguments(change)));
  }
  return lines;
}

const char* ByteChangeWording(const ByteChange& change) {
  return change.holdsAnUnchangedSetting ? "Byte %1, the same setting in another form: %2 → %3"
                                        : "Byte %1, which names no setting: %2 → %3";
}

std::vector<std::string> ByteChangeArguments(const ByteChange& change) {
  return {AddressText(change.address), ByteText(change.before), ByteText(change.after)};
}

std::string ByteChangeInWords(const ByteChange& change) {
  // Filled in English, without translation.
  return FillArguments(ByteChangeWording(change), ByteChangeArguments(change));
}

// Unlike ItemValueOf, this reads the control's current text, so it gives what the window shows
// now; a control that is neither a list nor a text field leaves the field's own text.
std::string ValueOf(MainWindow& window, const SettingField& field) {
  if (field.value.empty()) return window.Ui().Translate("unknown");
  const Control* control = window.Controls().Find(field.control);
  std::string shown = field.value;
  if (const auto* list = dynamic_cast<const Choice*>(control)) shown = list->Text();
  if (const auto* text = dynamic_cast<const TextField*>(control)) shown = text->Text();
  const std::string unit = SingleSpaced(UnitOf(window, field));
  return SingleSpaced(shown) + (unit.empty() ? "" : " " + unit);
}

}  // namespace k9r
