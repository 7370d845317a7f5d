/*
 * Builds the window's built-in English captions and list items into two name-keyed maps on first
 * use and answers lookups from them. A name that is not found gets a shared empty string or list.
 * The same constant tables also serve the language code: each pair's delay labels, each whole-unit
 * setting's label and caption, and the unit-information rows. Pair lists come from FullPairItems,
 * cut to their first items where the window starts with a shorter list.
 */
#include "words/BuiltInTexts.h"

#include <map>

#include "core/ByteMap.h"
#include "core/ControlNames.h"
#include "core/EmsTimesCounts.h"
#include "core/PairCodes.h"
#include "core/TimeTables.h"
#include "words/ContactFieldTable.h"

namespace k9r {

namespace {

using Items = std::vector<std::string>;
using TextsByName = std::map<std::string, std::string, std::less<>>;
using ItemsByName = std::map<std::string, Items, std::less<>>;

// Indexed by pair, 0 to 5; each entry becomes that pair's FUNC_MODE_SELECT caption.
constexpr const char* kPairButtonCaptions[bytemap::kPairCount] = {
    "Up / Down", "  East  / West ", " South / North ", "    R1 /  R2", "   R3 /  R4 ", "   R5 /  R6 ",
};

// Stored under PAIR_COLUMN_TITLE(0) to (5); columns 2 and 4 both read EMS.
constexpr const char* kPairColumnTitles[] = {"Pair / Mode", "1st Key", "EMS", "2nd Key", "EMS", "Interlock / Delay"};

// One row per pair in the field order accDelay, delayTimes, interlockDelay, units. For pair 0, the
// acceleration delay is Label1 element 20 and its three "sec" units are elements 16, 18 and 19.
constexpr DelayCaptionLabels kDelayCaptionLabels[bytemap::kPairCount] = {
    {20, 0, 27, {16, 18, 19}},  {4, 79, 1, {2, 3, 7}},     {11, 83, 14, {8, 12, 13}},
    {29, 84, 32, {26, 30, 31}}, {37, 85, 40, {34, 38, 39}}, {74, 73, 68, {66, 72, 76}},
};

// Only the time settings carry a unit label, and it is always kSecondsUnitLabel. Each Label1
// element here also has a line in LanguageTable's caption table.
constexpr SettingLabel kSettingLabels[] = {
    // Receiver functions.
    {"POWER_ON_MODE", "Label1(51)", "Power-On Mode"},
    {"TIME_INCHING", "Label1(55)", "Inching Time", kSecondsUnitLabel},
    {"POWER_ON_OFF_SW", "Label1(78)", "Power Switch"},
    {"REMOTE_SET_SW", "Label1(59)", "ID Remote Setting"},
    {"PASSIVE_ACT", "Label1(46)", "Passive Action"},
    {"PASSIVE_EMS_time", "Label1(44)", "Passive EMS", kSecondsUnitLabel},
    {"AUTO_OFF_RX_TIMES", "Label1(58)", "Rx Auto-Off"},
    // Transmitter functions.
    {"TRANSMIT_MODE", "Label1(50)", "Transmit Mode"},
    {"AUTO_OFF_TX_SW", "Label1(56)", "Tx Auto-Off"},
    {"SAVE_POWER_SW", "Label1(65)", "Save Power"},
    {"LED_ON_OFF_SW", "Label1(57)", "Transmitter LED"},
    {"LED_OFF_TIME", "Label1(67)", "LED Off-Time", kSecondsUnitLabel},
    // The SPEC-FUNC tab.
    {"LOWER_BATTERY", "Label1(47)", "Low Battery"},
    {"BATTERY_CONT_SW", "Label1(63)", "Battery Control"},
    {"CHKSUM_SW1", "Label1(54)", "Checksum"},
    {"ems_times", "Label1(25)", "EMS Times"},
};

constexpr UnitInformationRow kUnitInformationRows[] = {
    {"RC_ID_CODE", "Label1(24)", "  ID-Code         :"}, {"SERIAL_NUMBER_TXT", "Label1(61)", "Serial Number:"},
    {"TX_DATE", "Label1(42)", "   Tx-Date :"},          {"RX_DATE", "Label1(62)", "   Rx-Date :"},
    {"RC_MODETYPES", "Label1(60)", "  Model             :"},
};

// emplace keeps the first text stored under a name, so a name given twice keeps the entry inserted
// earlier, and the literal entries at the top win.
TextsByName BuildCaptions() {
  TextsByName captions{
      {"REMOTE_FUNC", "R/C INFORMATION"},
      {"RC_INFOMATION", "RECEIVER FUNCTION"},
      {"TRANSMETER_FUNC_BOX", "TRANSMITTER FUNCTION"},
      {"START_FUNC", "START / F1 KEY"},
      {"START_KEY_TITLE", "START KEY "},
      {"Label1(87)", "F1 KEY "},
      {"Label1(49)", "F1 Delay"},
      {"Label1(64)", "Acc. Delay "},
      {"Label1(70)", "sec"},
      {std::string(kSecondsUnitLabel), "sec"},
  };
  for (int column = 0; column < static_cast<int>(std::size(kPairColumnTitles)); ++column) {
    captions.emplace(Indexed("PAIR_COLUMN_TITLE", column), kPairColumnTitles[column]);
  }
  // Each pair adds its button caption, "Acc. Delay " on both its ACCTEXT_up element and its
  // acceleration-delay label, its two other delay labels, and "sec" on its three units.
  for (int pair = 0; pair < bytemap::kPairCount; ++pair) {
    const DelayCaptionLabels& labels = kDelayCaptionLabels[pair];
    captions.emplace(Indexed("FUNC_MODE_SELECT", pair), kPairButtonCaptions[pair]);
    captions.emplace(Indexed("ACCTEXT_up", pair), "Acc. Delay ");
    captions.emplace(Indexed("Label1", labels.accDelay), "Acc. Delay ");
    captions.emplace(Indexed("Label1", labels.delayTimes), "Delay times ");
    captions.emplace(Indexed("Label1", labels.interlockDelay), "InterlockDelay ");
    for (int unit : labels.units) captions.emplace(Indexed("Label1", unit), "sec");
  }
  // Setting labels and unit-information rows add only their label captions. A time setting's unit
  // caption comes from the kSecondsUnitLabel entry above.
  for (const SettingLabel& entry : kSettingLabels) captions.emplace(entry.label, entry.caption);
  for (const UnitInformationRow& row : kUnitInformationRows) captions.emplace(row.label, row.caption);
  captions.emplace(kDistributorFrame, "DISTRIBUTOR");
  captions.emplace(kUserFrame, "USER");
  for (const ContactFieldEntry& entry : kContactFields) captions.emplace(entry.label, entry.caption);
  return captions;
}

// One item per row, in table order, so an item's index is its row's index.
Items AutoOffItems(std::span<const timetables::AutoOffRow> rows) {
  Items items;
  for (const auto& row : rows) items.emplace_back(row.text);
  return items;
}

// Each count in kEmsTimesCounts as decimal text, in the same order.
Items EmsTimesItems() {
  Items items;
  for (int count : kEmsTimesCounts) items.push_back(std::to_string(count));
  return items;
}

// count must not exceed the full list's size. The callers here keep within it: 8 of 11 key items,
// 4 of 5 interlock items and 20 of 25 modes.
Items FirstItems(PairList list, int count) {
  const Items& items = FullPairItems(list);
  return {items.begin(), items.begin() + count};
}

// Pair 5 starts with lists of its own; a language file gives pair 5 the
// items of the other pairs.
void AddPairLists(ItemsByName& lists) {
  // Pairs 0 to 4 start with 8 key items, 4 interlock items and all 25 modes. Pair 5 takes its own
  // eight-item key lists, a two-item interlock list and the first 20 modes.
  constexpr int kDesignKeyItems = 8;
  constexpr int kDesignInterlockItems = 4;
  constexpr int kPairFiveDesignModes = 20;
  for (int pair = 0; pair < bytemap::kPairCount; ++pair) {
    const bool pairFive = pair == 5;
    lists.emplace(Indexed("UP_FUNC", pair),
                  pairFive ? Items{"NORMAL", "TOGGLE", "SYNC", "SPECIAL1", "SPECIAL2", "SPECIAL3", "SPECIAL4", "ON"}
                           : FirstItems(PairList::FirstKey, kDesignKeyItems));
    lists.emplace(Indexed("DOWN_FUNC", pair),
                  pairFive ? Items{"NORMAL", "TOGGLE", "SYNC", "SPECIAL1", "SPECIAL2", "SPECIAL3", "SPECIAL4", "OFF"}
                           : FirstItems(PairList::SecondKey, kDesignKeyItems));
    lists.emplace(Indexed("INTERLOCK_UD", pair), pairFive ? Items{"INTERLOCK", "NON INTERLOCK"}
                                                          : FirstItems(PairList::Interlock, kDesignInterlockItems));
    lists.emplace(Indexed("MODELTYPE_NO", pair),
                  pairFive ? FirstItems(PairList::Mode, kPairFiveDesignModes) : FullPairItems(PairList::Mode));
    // Each pair owns two EMS lists, 2·pair and 2·pair+1, which makes twelve in all; pair 3 owns
    // lists 6 and 7. List 10, pair 5's first, is the only one with upper-case texts.
    for (int list : {2 * pair, 2 * pair + 1}) {
      lists.emplace(Indexed("CONTROL_FUNC_UD", list),
                    list == 10 ? Items{"CONTROL BY EMS", "BY PASS EMS"} : Items{"Control by EMS", "Bypass EMS"});
    }
  }
}

ItemsByName BuildItems() {
  // The key-delay items also fill BATTERY_TIMES, copied into a list of its own.
  const auto batteryTimes = timetables::KeyDelayItems();
  ItemsByName lists{
      // Receiver functions.
      {"POWER_ON_MODE", {"Normal", "Toggle", "Inching / Acceleration"}},
      {"POWER_ON_OFF_SW", {"Any-Pushbutton", "Start-Pushbutton / Key", "E.U(Simple)", "E.U(Standard)"}},
      {"REMOTE_SET_SW", {"Enable", "Disable"}},
      {"PASSIVE_ACT", {"Power-Off", "Relay-Off"}},
      {"AUTO_OFF_RX_TIMES", AutoOffItems(timetables::RxAutoOffRows())},
      // Transmitter functions.
      {"TRANSMIT_MODE", {"Continuous", "Non-Continuous"}},
      {"AUTO_OFF_TX_SW", {"Enable", "Disable"}},
      {"AUTO_OFF_TX_TIMES", AutoOffItems(timetables::TxAutoOffRows())},
      {"SAVE_POWER_SW", {"Disable", "Enable"}},
      {"LED_ON_OFF_SW", {"On", "Off"}},
      // The SPEC-FUNC tab.
      {"LOWER_BATTERY", {"Continuous", "Off"}},
      {"BATTERY_CONT_SW", {"On", "Off"}},
      {"AUTO_OFF_RX_SW", {"On", "Off"}},
      {"AUTO_OFF_EMS_SW", {"ON", "OFF"}},
      {"BATTERY_TIMES", {batteryTimes.begin(), batteryTimes.end()}},
      {"CHKSUM_SW1", {"On", "Off"}},
      {"ems_times", EmsTimesItems()},
      // The START and F1 keys.
      {"R0_KEY_EMS", {"Control by EMS", "Bypass EMS"}},
      {"F1_MODE", {"Normal", "Toggle"}},
      {"CONTROL_FUNC_F1", {"Control by EMS", "Bypass EMS"}},
  };
  AddPairLists(lists);
  return lists;
}

}  // namespace

// Built once, on the first call. The transparent comparator finds a string_view key without
// building a string, and an unknown control gets a reference to a static empty string.
const std::string& BuiltInCaption(std::string_view control) {
  static const TextsByName captions = BuildCaptions();
  static const std::string kNone;
  const auto found = captions.find(control);
  return found == captions.end() ? kNone : found->second;
}

const std::vector<std::string>& BuiltInItems(std::string_view list) {
  // Built once, like the captions; an unknown list gets a static empty vector.
  static const ItemsByName lists = BuildItems();
  static const Items kNone;
  const auto found = lists.find(list);
  return found == lists.end() ? kNone : found->second;
}

const std::vector<std::string>& BuiltInTabCaptions() {
  static const Items tabs{" Function-Setting", "User-Infomation", "SPEC-FUNC", "MEM-A", "MEM-B"};
  return tabs;
}

// The two key lists hold eleven items each and differ only in the seventh, On against Off. The
// mode list runs from "Mode 1" to "Mode kModeItemCount".
const std::vector<std::string>& FullPairItems(PairList list) {
  static const Items kFirstKey{
      "Normal", "Toggle", "Dual Motor", "Combination", "3 Speed", "Digital 4S", "On", "Dual Motor(1)",
      "Group",  "Group 1", "Group 2",
  };
  static const Items kSecondKey{
      "Normal", "Toggle", "Dual Motor", "Combination", "3 Speed", "Digital 4S", "Off", "Dual Motor(1)",
      "Group",  "Group 1", "Group 2",
  };
  static const Items kInterlock{
      "Interlock", "Non-Interlock", "Control by EMS", "Bypass EMS", "Group-Interlock",
  };
  static const Items kModes = [] {
    Items modes;
    for (int mode = 1; mode <= kModeItemCount; ++mode) modes.push_back("Mode " + std::to_string(mode));
    return modes;
  }();
  // Mode is handled after the switch so that every path returns a list; PairListArray is built the
  // same way.
  switch (list) {
    case PairList::FirstKey: return kFirstKey;
    case PairList::SecondKey: return kSecondKey;
    case PairList::Interlock: return kInterlock;
    case PairList::Mode: break;
  }
  return kModes;
}

std::string_view PairListArray(PairList list) {
  switch (list) {
    case PairList::FirstKey: return "UP_FUNC";
    case PairList::SecondKey: return "DOWN_FUNC";
    case PairList::Interlock: return "INTERLOCK_UD";
    case PairList::Mode: break;
  }
  return "MODELTYPE_NO";
}

// A control matches only when "(" follows the array name directly. "MODELTYPE_NO(2)" gives Mode,
// while "UP_FUNC" alone or "UP_FUNCX(1)" gives nullopt.
std::optional<PairList> PairListOf(std::string_view control) {
  for (PairList list : {PairList::FirstKey, PairList::SecondKey, PairList::Interlock, PairList::Mode}) {
    const std::string_view array = PairListArray(list);
    if (control.starts_with(array) && control.substr(array.size()).starts_with("(")) return list;
  }
  return std::nullopt;
}

// pair must lie in 0 to 5, because it indexes the table without a check.
const DelayCaptionLabels& DelayCaptionLabelsOf(int pair) { return kDelayCaptionLabels[pair]; }

std::span<const SettingLabel> SettingLabels() { return kSettingLabels; }

// A linear search by list name. A list without an entry here, such as AUTO_OFF_TX_TIMES, gives
// nullptr.
const SettingLabel* SettingLabelOf(std::string_view list) {
  for (const SettingLabel& entry : kSettingLabels) {
    if (entry.list == list) return &entry;
  }
  return nullptr;
}

std::span<const UnitInformationRow> UnitInformationRows() { return kUnitInformationRows; }

}  // namespace k9r
