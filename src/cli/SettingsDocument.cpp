#include "cli/SettingsDocument.h"

#include "core/SettingFields.h"
#include "core/SettingsCodec.h"
#include "core/Setup.h"
#include "core/SetupImage.h"

namespace k9r {

namespace {

// Maps a group to its JSON member name. These names must match the list in SettingsDocument, or a
// group's fields land in a member that list did not create. A value outside the listed cases gives
// an empty name.
const char* GroupMember(SettingGroup group) {
  switch (group) {
    case SettingGroup::UnitInformation: return "unitInformation";
    case SettingGroup::Pairs: return "pairs";
    case SettingGroup::StartF1Keys: return "startF1Keys";
    case SettingGroup::Receiver: return "receiver";
    case SettingGroup::Transmitter: return "transmitter";
    case SettingGroup::SpecialFunctions: return "specialFunctions";
  }
  return "";
}

// Empty value text becomes null. Numeric fields go through std::stoi, so "5" becomes the number 5,
// and text that does not start with a number makes stoi throw std::invalid_argument. Every other
// field stays a string.
nlohmann::ordered_json ValueOf(const SettingField& field) {
  if (field.value.empty()) return nullptr;
  if (field.numeric) return std::stoi(field.value);
  return field.value;
}

nlohmann::ordered_json Addresses(const SettingField& field) {
  nlohmann::ordered_json addresses = nlohmann::ordered_json::array();
  for (int address : field.addresses) addresses.push_back(AddressText(address));
  return addresses;
}


}  // namespace

nlohmann::ordered_json SettingsDocument(const Setup& setup, const DecodedSettings& decoded) {
  nlohmann::ordered_json document;
  // Groups first, in the window's order, even where empty.
  for (const char* group : {"unitInformation", "pairs", "startF1Keys", "receiver", "transmitter", "specialFunctions"}) {
    // Pairs is the only array, indexed by pair number. Every other group is an object keyed by
    // setting name.
    document[group] = std::string(group) == "pairs" ? nlohmann::ordered_json::array() : nlohmann::ordered_json::object();
  }
  document["addresses"] = nlohmann::ordered_json::object();
  for (const SettingField& field : SettingFields(decoded.settings)) {
    nlohmann::ordered_json* target = &document[GroupMember(field.group)];
    std::string addressKey = std::string(GroupMember(field.group)) + "." + field.name;
    if (field.group == SettingGroup::Pairs) {
      auto& pairs = document["pairs"];
      // Pads the array until index field.pair exists, with each new entry starting as {"pair": n}.
      // For example, a first field with pair 2 pushes entries 0, 1 and 2 and then writes into
      // entry 2.
      while (pairs.size() <= static_cast<std::size_t>(field.pair)) {
        pairs.push_back({{"pair", pairs.size()}});
      }
      target = &pairs[static_cast<std::size_t>(field.pair)];
      // The pair number goes into the key so each pair's addresses stay apart, as in
      // "pairs.2.<name>".
      addressKey = "pairs." + std::to_string(field.pair) + "." + field.name;
    }
    (*target)[field.name] = ValueOf(field);
    document["addresses"][addressKey] = Addresses(field);
  }
  auto& unit = document["unitInformation"];
  // Written after the fields, so these three replace any field of the same name already in
  // unitInformation.
  unit["serialNumber"] = SingleSpaced(setup.Text("SERIAL_NUMBER_TXT"));
  unit["txDate"] = SingleSpaced(setup.Text("TX_DATE"));
  unit["rxDate"] = SingleSpaced(setup.Text("RX_DATE"));

  nlohmann::ordered_json problems = nlohmann::ordered_json::array();
  for (const DecodeProblem& problem : decoded.problems) {
    // Each problem carries its address and byte as text, plus the reason the decoder gave.
    problems.push_back({{"address", AddressText(problem.address)}, {"byte", ByteText(problem.byte)}, {"why", problem.why}});
  }
  document["problems"] = problems;
  return document;
}

}  // namespace k9r
