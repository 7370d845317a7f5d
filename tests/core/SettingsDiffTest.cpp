// The list of settings that differ between two settings: what a technician
// compares, and what a write would change.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "core/SettingFields.h"

namespace k9r {
namespace {

// A standard unit with every pair in Mode 1 and every value known.
UnitSettings Typical() {
  // Typical is the baseline both sides of a case start from, so each case's edits are the only
  // differences.
  UnitSettings settings;
  for (PairSettings& pair : settings.pairs) {
    // Mode 1, bypass and three delay texts, in PairSettings' member order.
    pair = {1, EmsChoice::BypassEms, "0.0", "0.0", "0.0"};
  }
  settings.idCode = "24000000";
  settings.f1Function = F1Function::Normal;
  settings.f1Delay = "0.3";
  settings.powerOnMode = PowerOnMode::Normal;
  settings.inchingTime = "0.5";
  settings.passiveEmsTime = "0.9";
  settings.rxAutoOffTime = "1 hour";
  // The inner spaces are kept as written; both sides share this text, so it never appears as a
  // difference.
  settings.txAutoOffTime = "3   min";
  settings.txLedOn = true;
  settings.ledOffTime = "1.0";
  settings.emsTimes = 10;
  return settings;
}

const char* GroupName(SettingGroup group) {
  switch (group) {
    case SettingGroup::UnitInformation: return "unitInformation";
    case SettingGroup::Pairs: return "pairs";
    case SettingGroup::StartF1Keys: return "startF1Keys";
    case SettingGroup::Receiver: return "receiver";
    case SettingGroup::Transmitter: return "transmitter";
    case SettingGroup::SpecialFunctions: return "specialFunctions";
  }
  // Reached only for a value outside the listed groups; the key then starts with ".".
  return "";
}

std::string KeyOf(const SettingField& field) {
  // For example, the mode of pair 3 gives "pairs.3.mode", and a field with no pair (pair < 0)
  // gives "receiver.inchingTime".
  return std::string(GroupName(field.group)) + "." + (field.pair >= 0 ? std::to_string(field.pair) + "." : "") +
         field.name;
}

struct DiffCase {
  const char* name;
  std::function<void(UnitSettings& before, UnitSettings& after)> change;
  std::set<std::string> differing;
};
void PrintTo(const DiffCase& c, std::ostream* out) { *out << c.name; }

class SettingsThatDiffer : public ::testing::TestWithParam<DiffCase> {};

TEST_P(SettingsThatDiffer, AreTheOnesTheWindowShowsOtherwise) {
  UnitSettings before = Typical();
  UnitSettings after = Typical();
  GetParam().change(before, after);
  std::set<std::string> differing;
  // Keys come from the after side and go into a set, so the order and any repeat of a difference
  // do not matter.
  for (const SettingDifference& difference : DiffSettings(before, after)) differing.insert(KeyOf(difference.after));
  EXPECT_EQ(differing, GetParam().differing);
}

const DiffCase kDiffCases[] = {
    {"NothingChanged", [](UnitSettings&, UnitSettings&) {}, {}},
    // The key functions and the interlock follow the mode: only the mode is named.
    {"ModeOfAPair", [](UnitSettings&, UnitSettings& after) { after.pairs[3].mode = 4; }, {"pairs.3.mode"}},
    {"EmsChoiceTheModeOffers",
     [](UnitSettings& before, UnitSettings& after) {
       // Mode 4 offers the bypass choice, so changing it is listed. The next case changes it under
       // Typical's Mode 1, which fixes the choice, so nothing is listed.
       before.pairs[2].mode = after.pairs[2].mode = 4;
       after.pairs[2].ems = EmsChoice::ControlByEms;
     },
     {"pairs.2.ems"}},
    {"EmsChoiceTheModeFixes", [](UnitSettings&, UnitSettings& after) { after.pairs[2].ems = EmsChoice::ControlByEms; }, {}},
    {"InchingTimeOutsideTheInchingMode", [](UnitSettings&, UnitSettings& after) { after.inchingTime = "0.8"; }, {}},
    {"InchingTimeOfTheInchingMode",
     [](UnitSettings&, UnitSettings& after) {
       // The inching time counts only in the inching power-on mode, so both the mode and the time
       // are listed.
       after.powerOnMode = PowerOnMode::InchingAcceleration;
       after.inchingTime = "0.8";
     },
     {"receiver.powerOnMode", "receiver.inchingTime"}},
    {"LedSwitchedOff",
     [](UnitSettings&, UnitSettings& after) {
       after.txLedOn = false;
       after.ledOffTime.reset();
     },
     {"transmitter.transmitterLed", "transmitter.ledOffTime"}},
    {"UnknownValue", [](UnitSettings&, UnitSettings& after) { after.emsTimes.reset(); }, {"specialFunctions.emsTimes"}},
    // R5/R6 differs even where its bytes name no mode.
    {"SixPairUnitAgainstStandardUnit",
     [](UnitSettings&, UnitSettings& after) {
       // The six-pair model changes how the F1 key and pair 5 are listed, so the model, the two F1
       // fields and all four pair 5 fields differ.
       after.model = UnitModel::SixPair;
       after.pairs[5].mode.reset();
     },
     {"unitInformation.model", "startF1Keys.f1Function", "startF1Keys.f1Delay", "pairs.5.mode",
      "pairs.5.interlockDelay", "pairs.5.firstKeyDelay", "pairs.5.secondKeyDelay"}},
};

INSTANTIATE_TEST_SUITE_P(SettingsDiffTest, SettingsThatDiffer, ::testing::ValuesIn(kDiffCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SettingsDiffTest, ADifferenceCarriesBothValuesAndTheAddressesOfBothSides) {
  UnitSettings before = Typical();
  UnitSettings after = Typical();
  after.pairs[3].mode = 20;
  after.pairs[4].mode = 20;
  const auto differences = DiffSettings(before, after);
  // Pairs 3 and 4 each give one difference, in pair order.
  ASSERT_EQ(differences.size(), 2u);
  EXPECT_EQ(differences[0].before.value, "1");
  EXPECT_EQ(differences[0].after.value, "20");
  // The first difference carries both values as text and the two byte addresses of pair 3.
  EXPECT_EQ(differences[0].addresses, (std::vector<int>{0x10A6, 0x10A7}));
  EXPECT_EQ(differences[1].before.pair, 4);

  after.txLedOn = false;
  after.ledOffTime.reset();
  const auto led = DiffSettings(before, after);
  const auto offTime = std::find_if(led.begin(), led.end(), [](const auto& d) { return d.before.name == "ledOffTime"; });
  ASSERT_NE(offTime, led.end());
  EXPECT_TRUE(offTime->before.shown);
  // A field hidden on one side still differs: before shows the off time, after hides it, and both
  // off-time addresses are listed.
  EXPECT_FALSE(offTime->after.shown);
  EXPECT_EQ(offTime->addresses, (std::vector<int>{0x109E, 0x109F}));
}

}  // namespace
}  // namespace k9r
