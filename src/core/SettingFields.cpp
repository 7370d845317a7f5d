/*
 * Turns a UnitSettings into a flat list of SettingField records and compares two such lists. Each
 * Add function fills a FieldList for one SettingGroup (and pair) and appends its fields to the
 * shared output in window order. SettingFields runs them in a fixed order: unit information, each
 * pair, the START/F1 keys, receiver, transmitter, then special functions. Every field carries its
 * list item, a language-free value and the device addresses that hold it, plus flags saying
 * whether it is shown and whether it follows another setting. DiffSettings builds the list for
 * both sides, matches fields by group, pair and name, and keeps the changed ones.
 */
#include "core/SettingFields.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/ByteMap.h"
#include "core/ControlNames.h"
#include "core/EmsTimesCounts.h"
#include "core/PairCodes.h"
#include "core/PairSettingsCodec.h"
#include "core/TimeTables.h"

namespace k9r {

namespace {

using namespace bytemap;

// Value names of the items of the pairs' key-function and interlock lists.
constexpr std::array<std::string_view, 11> kFirstKeyValues{
    "normal", "toggle", "dualMotor", "combination", "threeSpeed", "digital4Steps", "on", "dualMotor1",
    "group",  "group1", "group2"};
// Differs from the first key's list only at item 6, "off" in place of "on"; both are indexed by
// the item numbers the pair's mode code gives.
constexpr std::array<std::string_view, 11> kSecondKeyValues{
    "normal", "toggle", "dualMotor", "combination", "threeSpeed", "digital4Steps", "off", "dualMotor1",
    "group",  "group1", "group2"};
// Indexed by the mode code's interlock item, as the two key lists are by its up and down items.
constexpr std::array<std::string_view, 5> kInterlockValues{"interlock", "nonInterlock", "controlByEms", "bypassEms",
                                                           "groupInterlock"};
// Shared by the pairs' EMS choice, the START key and the F1 key; the EmsChoice value cast to int
// picks the entry.
constexpr std::array<std::string_view, 2> kEmsValues{"controlByEms", "bypassEms"};
// The codec accepts only raw power-on modes 0 to 2 and casts them to PowerOnMode, and ItemOf casts
// back, so these three entries cover every mode it can decode.
constexpr std::array<std::string_view, 3> kPowerOnModeValues{"normal", "toggle", "inchingAcceleration"};
constexpr std::array<std::string_view, 2> kF1FunctionValues{"normal", "toggle"};


// Collects the fields of one group, and of one pair when given, so each adder names only what
// differs per field. The reference an adder returns points into fields_ and holds only until the
// next adder call, because push_back may move the vector; callers set flags on it at once.
class FieldList {
 public:
  // A pair of -1 marks a group not tied to a pair, the same as SettingField's default.
  FieldList(SettingGroup group, int pair = -1) : group_(group), pair_(pair) {}

  // Every other adder ends here; notAnItem starts false and only Time sets it.
  SettingField& Item(const char* name, std::string control, std::optional<int> item, std::string value,
                     std::vector<int> addresses) {
    fields_.push_back({group_, pair_, name, std::move(control), item, std::move(value), false, std::move(addresses)});
    return fields_.back();
  }

  template <std::size_t N>
  SettingField& Named(const char* name, std::string control, std::optional<int> item,
                      const std::array<std::string_view, N>& values, std::vector<int> addresses) {
    // A missing item, or one outside 0..N-1, gives no item and an empty value instead of indexing
    // past the array: item 2 with kEmsValues (N = 2) is shown as unknown.
    const bool known = item && *item >= 0 && *item < static_cast<int>(N);
    return Item(name, std::move(control), known ? item : std::nullopt,
                known ? std::string(values[static_cast<std::size_t>(*item)]) : std::string(), std::move(addresses));
  }

  // A switch of two items.
  SettingField& Switch(const char* name, std::string control, int item, const char* firstValue, const char* secondValue,
                       int address) {
    // Item 0 takes the first value and any other item the second; callers pass 0 or 1 chosen from
    // a bool.
    return Item(name, std::move(control), item, item == 0 ? firstValue : secondValue, {address});
  }

  // A time list: the item whose text is the value. A time the bytes give
  // that is none of the items (an auto-off count of 4 s) is the value
  // without an item.
  template <class Items>
  SettingField& Time(const char* name, std::string control, const std::optional<std::string>& text, const Items& items,
                     std::vector<int> addresses) {
    // The loop visits every item and keeps the last one whose text equals the decoded text
    // exactly, compared before blanks are squeezed; no text gives no item.
    std::optional<int> item;
    for (std::size_t i = 0; i < std::size(items); ++i) {
      if (text && TextOf(items[i]) == *text) item = static_cast<int>(i);
    }
    // The value is single-spaced, so a row text "1   min" is stored as "1 min".
    SettingField& field = Item(name, std::move(control), item, text ? SingleSpaced(*text) : std::string(), std::move(addresses));
    // Set only when a time was decoded but matched no item; an unknown time leaves it false.
    field.notAnItem = text && !item;
    return field;
  }

  // Moves the fields out and leaves the vector with no contents to rely on, so each Add function
  // calls it once, after its last adder.
  std::vector<SettingField> Take() { return std::move(fields_); }

 private:
  // These overloads let Time take plain string lists and table rows alike, comparing a row by its
  // text.
  static std::string_view TextOf(std::string_view text) { return text; }
  static std::string_view TextOf(const timetables::AutoOffRow& row) { return row.text; }
  static std::string_view TextOf(const timetables::LedOffTimeRow& row) { return row.text; }

  SettingGroup group_;
  int pair_;
  std::vector<SettingField> fields_;
};

// Consecutive addresses from first to first + count - 1: Range(5, 3) gives {5, 6, 7}; a count of
// zero or less gives none.
std::vector<int> Range(int first, int count) {
  std::vector<int> addresses;
  for (int address = first; address < first + count; ++address) addresses.push_back(address);
  return addresses;
}

template <class Enum>
std::optional<int> ItemOf(const std::optional<Enum>& value) {
  // The enum's underlying value is the list item; an unset value gives no item.
  return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

void AddUnitInformation(const UnitSettings& settings, std::vector<SettingField>& fields) {
  FieldList list(SettingGroup::UnitInformation);
  // The model has no item and no bytes, so it never lists an address.
  list.Item("model", "RC_MODETYPES", std::nullopt, settings.model == UnitModel::SixPair ? "K9R-16A/B" : "K9R", {});
  // An unknown ID code gives an empty value, yet still lists every ID byte.
  list.Item("idCode", "RC_ID_CODE", std::nullopt, settings.idCode.value_or(""), Range(kIdCode, kIdCodeSize));
  for (auto& field : list.Take()) fields.push_back(std::move(field));
}

void AddPair(const UnitSettings& settings, int pair, std::vector<SettingField>& fields) {
  // pair must index settings.pairs; SettingFields passes only 0 to PairCountOf(model) - 1.
  const PairSettings& shown = settings.pairs[static_cast<std::size_t>(pair)];
  FieldList list(SettingGroup::Pairs, pair);
  // The mode and the three settings derived from it all live in the pair's function and option
  // bytes.
  const std::vector<int> codeBytes{PairFunctionAddress(pair), PairOptionAddress(pair)};
  // Modes count from 1 and list items from 0: mode 3 gives item 2 and the value "3".
  const std::optional<int> modeItem = shown.mode ? std::optional<int>(*shown.mode - 1) : std::nullopt;
  SettingField& mode = list.Item("mode", Indexed("MODELTYPE_NO", pair), modeItem,
                                 shown.mode ? std::to_string(*shown.mode) : "", codeBytes);
  mode.numeric = true;

  // No mode leaves code null, and codeItem then gives no item; otherwise it reads the named
  // ModeCode member through the member pointer.
  const paircodes::ModeCode* code = shown.mode ? &paircodes::ModeCodeOf(*shown.mode) : nullptr;
  const auto codeItem = [&](int paircodes::ModeCode::*member) {
    return code ? std::optional<int>(code->*member) : std::nullopt;
  };
  // Without a mode the window shows no functions of its own for the pair.
  const auto derived = [&](SettingField& field) {
    field.derived = true;
    // A derived field is hidden when the pair has no mode, so its list entry has no code to show.
    field.shown = code != nullptr;
  };
  derived(list.Named("firstKey", Indexed("UP_FUNC", pair), codeItem(&paircodes::ModeCode::upItem), kFirstKeyValues,
                     codeBytes));
  derived(list.Named("secondKey", Indexed("DOWN_FUNC", pair), codeItem(&paircodes::ModeCode::downItem),
                     kSecondKeyValues, codeBytes));
  derived(list.Named("interlock", Indexed("INTERLOCK_UD", pair), codeItem(&paircodes::ModeCode::interlockItem),
                     kInterlockValues, codeBytes));
  // The EMS control is numbered 2 * pair, so pair 1 shows CONTROL_FUNC_UD(2). It is shown only
  // when a mode is set and that mode offers the EMS choice.
  list.Named("ems", Indexed("CONTROL_FUNC_UD", 2 * pair), static_cast<int>(shown.ems), kEmsValues,
             {PairFunctionAddress(pair)})
      .shown = shown.mode && ModeOffersEmsChoice(*shown.mode);
  // One delay list serves the interlock delay and both key delays.
  const auto delays = timetables::DelayTimeItems();
  list.Time("interlockDelay", Indexed("INTL_DelayTime_UP", pair), shown.interlockDelay, delays,
            {InterlockDelayAddress(pair)});
  list.Time("firstKeyDelay", Indexed("TIME_ACCDELAY_UP", pair), shown.firstKeyDelay, delays,
            {FirstKeyAccDelayAddress(pair)});
  list.Time("secondKeyDelay", Indexed("TIME_ACCDELAY_DN", pair), shown.secondKeyDelay, delays,
            {SecondKeyAccDelayAddress(pair)});
  for (auto& field : list.Take()) fields.push_back(std::move(field));
}

void AddStartF1Keys(const UnitSettings& settings, std::vector<SettingField>& fields) {
  FieldList list(SettingGroup::StartF1Keys);
  // The START key's EMS choice is stored as a bit of the power-on-mode byte and shown only in the
  // Toggle mode, the only mode in which the decoder reads that bit.
  list.Named("startKeyEms", "R0_KEY_EMS", static_cast<int>(settings.startKeyEms), kEmsValues, {kPowerOnMode}).shown =
      settings.powerOnMode == PowerOnMode::Toggle;
  // Only the Standard model has the F1 key; other models produce no F1 fields at all.
  if (settings.model == UnitModel::Standard) {
    list.Named("f1Function", "F1_MODE", ItemOf(settings.f1Function), kF1FunctionValues, {kF1Function});
    list.Named("f1Ems", "CONTROL_FUNC_F1", static_cast<int>(settings.f1Ems), kEmsValues, {kF1Function}).shown =
        settings.f1Function == F1Function::Toggle;
    // The F1 delay is hidden while F1 is a toggle, the same condition that shows the F1 EMS
    // choice.
    list.Time("f1Delay", "TIME_ACCDELAY_DN_F1", settings.f1Delay, timetables::DelayTimeItems(), {kF1Delay}).shown =
        settings.f1Function != F1Function::Toggle;
  }
  for (auto& field : list.Take()) fields.push_back(std::move(field));
}

void AddReceiver(const UnitSettings& settings, std::vector<SettingField>& fields) {
  FieldList list(SettingGroup::Receiver);
  list.Named("powerOnMode", "POWER_ON_MODE", ItemOf(settings.powerOnMode), kPowerOnModeValues, {kPowerOnMode});
  // The inching time is shown only in the inching-acceleration power-on mode.
  list.Time("inchingTime", "TIME_INCHING", settings.inchingTime, timetables::InchingTimeItems(), {kInchingTime}).shown =
      settings.powerOnMode == PowerOnMode::InchingAcceleration;
  // E.U(Standard) is the fourth design-time item; E.U(Simple) is never read back.
  static constexpr std::array<std::string_view, 4> kPowerSwitchValues{"anyPushbutton", "startPushbuttonOrKey",
                                                                      "euSimple", "euStandard"};
  // EuStandard is placed at item 3 whatever its enum value; every other switch uses its enum value
  // directly, and one beyond the list comes out unknown through Named.
  const int powerSwitchItem = settings.powerSwitch == PowerSwitch::EuStandard ? 3 : static_cast<int>(settings.powerSwitch);
  list.Named("powerSwitch", "POWER_ON_OFF_SW", powerSwitchItem, kPowerSwitchValues, {kSwitchOptions});
  // A disabled remote setting is item 1, "disabled".
  list.Switch("remoteSetting", "REMOTE_SET_SW", settings.remoteSettingDisabled ? 1 : 0, "enabled", "disabled",
              kUnitOptions);
  // Power-off is item 0, so false gives item 1, "relayOff".
  list.Switch("passiveAction", "PASSIVE_ACT", settings.passivePowerOff ? 0 : 1, "powerOff", "relayOff", kSwitchOptions);
  list.Time("passiveEmsTime", "PASSIVE_EMS_time", settings.passiveEmsTime, timetables::PassiveEmsTimeItems(),
            {kPassiveEmsTime});
  // The receiver's auto-off time spans all the count bytes, each listed as an address.
  list.Time("rxAutoOffTime", "AUTO_OFF_RX_TIMES", settings.rxAutoOffTime, timetables::RxAutoOffRows(),
            Range(kRxAutoOffCount, kAutoOffCountSize));
  for (auto& field : list.Take()) fields.push_back(std::move(field));
}

void AddTransmitter(const UnitSettings& settings, std::vector<SettingField>& fields) {
  FieldList list(SettingGroup::Transmitter);
  list.Switch("transmitMode", "TRANSMIT_MODE", settings.continuousTransmission ? 0 : 1, "continuous", "nonContinuous",
              kSwitchOptions);
  list.Switch("txAutoOff", "AUTO_OFF_TX_SW", settings.txAutoOff ? 0 : 1, "enabled", "disabled", kSwitchOptions);
  std::vector<int> txTimeBytes = Range(kTxAutoOffCount, kAutoOffCountSize);
  // The switch-option byte comes first because the codec chooses one of two
  // continuous-transmission bits in it from whether this time is "Not-Execute".
  txTimeBytes.insert(txTimeBytes.begin(), kSwitchOptions);
  list.Time("txAutoOffTime", "AUTO_OFF_TX_TIMES", settings.txAutoOffTime, timetables::TxAutoOffRows(), txTimeBytes)
      .shown = settings.continuousTransmission;
  // The order is reversed from the neighbouring switches: saving power gives item 1, "enabled".
  list.Switch("savePower", "SAVE_POWER_SW", settings.savePower ? 1 : 0, "disabled", "enabled", kUnitOptions);
  list.Switch("transmitterLed", "LED_ON_OFF_SW", settings.txLedOn ? 0 : 1, "on", "off", kUnitOptions);
  list.Time("ledOffTime", "LED_OFF_TIME", settings.ledOffTime, timetables::LedOffTimeRows(),
            Range(kLedOffTime, kLedOffTimeSize))
      .shown = settings.txLedOn;
  for (auto& field : list.Take()) fields.push_back(std::move(field));
}

void AddSpecialFunctions(const UnitSettings& settings, std::vector<SettingField>& fields) {
  FieldList list(SettingGroup::SpecialFunctions);
  list.Switch("lowBattery", "LOWER_BATTERY", settings.lowBatteryWarningOff ? 1 : 0, "continuous", "off",
              kSwitchOptions);
  list.Switch("batteryControl", "BATTERY_CONT_SW", settings.batteryControl ? 0 : 1, "on", "off", kUnitOptions);
  list.Switch("rxAutoOff", "AUTO_OFF_RX_SW", settings.rxAutoOff ? 0 : 1, "on", "off", kUnitOptions);
  std::optional<int> emsTimesItem;
  for (std::size_t i = 0; i < kEmsTimesCounts.size(); ++i) {
    // The item is the count's place in kEmsTimesCounts; an unset count or one not in the table
    // gives no item and an empty value.
    if (settings.emsTimes == kEmsTimesCounts[i]) emsTimesItem = static_cast<int>(i);
  }
  list.Item("emsTimes", "ems_times", emsTimesItem, emsTimesItem ? std::to_string(*settings.emsTimes) : "", {kEmsTimes})
      .numeric = true;
  for (auto& field : list.Take()) fields.push_back(std::move(field));
}

bool SameSetting(const SettingField& a, const SettingField& b) {
  // A setting's identity ignores its control text, value and addresses.
  return a.group == b.group && a.pair == b.pair && a.name == b.name;
}

// The other side of a setting that one model has and the other lacks.
SettingField Absent(const SettingField& present) {
  // The copy keeps group, pair, name, control and the numeric and derived flags, so the diff still
  // names and filters the missing side.
  SettingField absent = present;
  absent.item.reset();
  absent.value.clear();
  absent.addresses.clear();
  // Hidden, so a one-sided setting is reported only when its present side is shown.
  absent.shown = false;
  return absent;
}

}  // namespace

// Leading blanks are dropped because spaced is still empty, runs collapse because the last kept
// character is a blank, and one trailing blank is popped: "  1   min " becomes "1 min".
std::string SingleSpaced(std::string_view text) {
  std::string spaced;
  for (char c : text) {
    if (c == ' ' && (spaced.empty() || spaced.back() == ' ')) continue;
    spaced += c;
  }
  while (!spaced.empty() && spaced.back() == ' ') spaced.pop_back();
  return spaced;
}

std::vector<SettingField> SettingFields(const UnitSettings& settings) {
  std::vector<SettingField> fields;
  AddUnitInformation(settings, fields);
  // Pairs are added in number order, as many as the model has.
  for (int pair = 0; pair < PairCountOf(settings.model); ++pair) AddPair(settings, pair, fields);
  AddStartF1Keys(settings, fields);
  AddReceiver(settings, fields);
  AddTransmitter(settings, fields);
  AddSpecialFunctions(settings, fields);
  return fields;
}

std::vector<SettingDifference> DiffSettings(const UnitSettings& before, const UnitSettings& after) {
  const std::vector<SettingField> oldFields = SettingFields(before);
  const std::vector<SettingField> newFields = SettingFields(after);
  // Each setting with its other side; a setting one model lacks differs
  // wherever the other shows it, known or not.
  struct Sides {
    SettingField before;
    SettingField after;
    bool oneSided;
  };
  std::vector<Sides> sides;
  // Each old field is looked up by linear search among the new ones.
  for (const SettingField& old : oldFields) {
    const auto found = std::find_if(newFields.begin(), newFields.end(),
                                    [&](const SettingField& field) { return SameSetting(field, old); });
    // A field with no match is paired with an empty, hidden copy of itself and marked one-sided.
    sides.push_back({old, found != newFields.end() ? *found : Absent(old), found == newFields.end()});
  }
  // New fields with no old match are appended after all the old ones, in their own order.
  for (const SettingField& added : newFields) {
    const bool matched = std::any_of(oldFields.begin(), oldFields.end(),
                                     [&](const SettingField& field) { return SameSetting(field, added); });
    if (!matched) sides.push_back({Absent(added), added, true});
  }

  std::vector<SettingDifference> differences;
  for (auto& [old, now, oneSided] : sides) {
    // A one-sided setting never counts as the same, even when the present side's value is empty.
    const bool same = !oneSided && old.value == now.value && old.item == now.item;
    // Derived fields are dropped on either side, as are fields hidden on both sides.
    if (old.derived || now.derived || (!old.shown && !now.shown) || same) continue;
    // Old addresses come first, then each new address not already listed: old {5, 6} and new {6,
    // 7} give {5, 6, 7}.
    std::vector<int> addresses = old.addresses;
    for (int address : now.addresses) {
      if (std::find(addresses.begin(), addresses.end(), address) == addresses.end()) addresses.push_back(address);
    }
    // Moving out of sides is fine because it is not used after this loop.
    differences.push_back({std::move(old), std::move(now), std::move(addresses)});
  }
  return differences;
}

}  // namespace k9r
