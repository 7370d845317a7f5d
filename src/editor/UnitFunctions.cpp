#include "editor/UnitFunctions.h"

#include <charconv>

#include "core/ByteMap.h"
#include "core/SetupImage.h"
#include "core/TimeTables.h"
#include "editor/ControlSet.h"
#include "words/LanguageTable.h"
#include "editor/PairEditing.h"
#include "setup/SettingsEdit.h"
#include "editor/StartF1Keys.h"
#include "editor/TimeLists.h"

namespace k9r {

namespace {

using namespace bytemap;

constexpr int kPowerSwitchUserItems = 2;
constexpr int kInchingItem = 2;          // POWER_ON_MODE "Inching / Acceleration"
constexpr int kDefaultInchingTime = 5;   // TIME_INCHING "0.5"
constexpr int kRelayOffItem = 1;         // PASSIVE_ACT
constexpr int kNonContinuousItem = 1;    // TRANSMIT_MODE
constexpr int kNotExecuteItem = 7;       // both auto-off time lists
// Modes 13-15 (three speeds, digital 4 steps) need the inching power-on mode.
constexpr int kInchingModeItems[] = {12, 13, 14};
constexpr int kPairsWithInchingModes = 5;  // pairs Up/Down ... R3/R4

bool ShowsItemOfItsOwn(const Choice& list, int item) {
  return item < list.ListCount() && !list.Text().empty() && list.Text() == list.Items()[static_cast<std::size_t>(item)];
}

}  // namespace

UnitFunctions::UnitFunctions(ControlSet& controls, SetupImage& image, PairEditing& pairs, TimeLists& times, StartF1Keys& keys)
    : controls_(controls), image_(image), pairs_(pairs), times_(times), keys_(keys) {
  BuildReceiverGroup();
  BuildTransmitterGroup();
  BuildSpecFuncGroup();
  BuildSettingLabels();
}

void UnitFunctions::BuildSettingLabels() {
  for (const SettingLabel& entry : SettingLabels()) {
    controls_.Add<Label>(std::string(entry.label), std::string(entry.caption));
  }
  controls_.Add<Label>(std::string(kSecondsUnitLabel), BuiltInCaption(kSecondsUnitLabel));
}

Choice& UnitFunctions::AddList(std::string_view name) {
  return controls_.Add<Choice>(std::string(name), BuiltInItems(name));
}

void UnitFunctions::BuildReceiverGroup() {
  controls_.Add<Frame>("RC_INFOMATION", BuiltInCaption("RC_INFOMATION"));
  AddList("POWER_ON_MODE")
      .OnSelect([this] { StorePowerOnMode(); });
  controls_.Add<Frame>("INCHINE_TIMES");
  AddList("POWER_ON_OFF_SW")
      .OnSelect([this] { StorePowerSwitch(); });
  AddList("REMOTE_SET_SW").OnSelect([this] {
    StoreRemoteSetting();
  });
  AddList("PASSIVE_ACT").OnSelect([this] {
    StorePassiveAction();
  });
  controls_.Add<Frame>("AUTO_OFF_RX_TIMES_BOX");
  AddList("AUTO_OFF_RX_TIMES").OnSelect([this] {
    StoreRxAutoOffTime();
  });
}

void UnitFunctions::BuildTransmitterGroup() {
  controls_.Add<Frame>("TRANSMETER_FUNC_BOX", BuiltInCaption("TRANSMETER_FUNC_BOX"));
  AddList("TRANSMIT_MODE").OnSelect([this] {
    StoreTransmitMode();
  });
  AddList("AUTO_OFF_TX_SW").OnSelect([this] {
    StoreTxAutoOff();
  });
  controls_.Add<Frame>("AUTO_OFF_TX_TIMES_BOX");
  AddList("AUTO_OFF_TX_TIMES").OnSelect([this] {
    StoreTxAutoOffTime();
  });
  AddList("SAVE_POWER_SW").OnSelect([this] {
    StoreSavePower();
  });
  AddList("LED_ON_OFF_SW").OnSelect([this] {
    StoreLedSwitch();
  });
  controls_.Add<Frame>("LED_TIMESBOX");
}

void UnitFunctions::BuildSpecFuncGroup() {
  AddList("LOWER_BATTERY").OnSelect([this] {
    StoreLowBatteryWarning();
  });
  AddList("BATTERY_CONT_SW").OnSelect([this] {
    StoreBatteryControl();
  });
  controls_.Add<Frame>("AUTO_OFF_RXBOX");
  AddList("AUTO_OFF_RX_SW").OnSelect([this] {
    StoreRxAutoOff();
  });
  // The unit stores none of these three: they offer no choice.
  for (const char* notStored : {"AUTO_OFF_EMS_SW", "BATTERY_TIMES", "CHKSUM_SW1"}) AddList(notStored).SetEnabled(false);
  AddList("ems_times").OnSelect([this] { StoreEmsTimes(); });
}

Choice& UnitFunctions::List(std::string_view name) const { return controls_.Get<Choice>(name); }

Frame& UnitFunctions::FrameNamed(std::string_view name) const { return controls_.Get<Frame>(name); }

void UnitFunctions::Edit(const SettingsChange& change, const SettingsChange& storedOutright) {
  EditSettings(image_, change, storedOutright);
}

void UnitFunctions::TrimPowerSwitchList() {
  Choice& list = List("POWER_ON_OFF_SW");
  if (list.ListCount() <= kPowerSwitchUserItems) return;
  if (list.ListCount() > 3) euStandardText_ = list.Items()[3];
  list.RemoveItem(3);
  list.RemoveItem(2);
}

int UnitFunctions::EuStandardItem() const {
  const int count = List("POWER_ON_OFF_SW").ListCount();
  return count > kPowerSwitchUserItems ? count - 1 : -1;
}

void UnitFunctions::ShowEuStandardPowerSwitch() {
  Choice& list = List("POWER_ON_OFF_SW");
  if (EuStandardItem() < 0) list.AddItem(euStandardText_);
  list.Select(EuStandardItem());
}

void UnitFunctions::StorePowerOnMode() {
  Choice& powerOnMode = List("POWER_ON_MODE");
  Choice& startKeyEms = keys_.R0_KEY_EMS();
  FrameNamed("INCHINE_TIMES").SetVisible(false);
  for (int pair = 0; pair < kPairsWithInchingModes; ++pair) {
    const Choice& mode = pairs_.MODELTYPE_NO(pair);
    for (int item : kInchingModeItems) {
      if (ShowsItemOfItsOwn(mode, item)) powerOnMode.Select(kInchingItem);
    }
  }
  switch (powerOnMode.Index()) {
    case 0:
      startKeyEms.SetVisible(false);
      StorePowerOnModeWhole(PowerOnMode::Normal);
      startKeyEms.Select(0);
      break;
    case 1: {
      startKeyEms.SetVisible(true);
      // The START key's bit stays as it is until its own list changes.
      const int powerOnByte = image_.ReadImageByte(kPowerOnMode);
      const bool startKeyBypasses = BitAt(powerOnByte, kPowerOnStartBypassesEmsBit) == 1;
      Edit([startKeyBypasses](UnitSettings& s) {
        s.powerOnMode = PowerOnMode::Toggle;
        s.startKeyEms = startKeyBypasses ? EmsChoice::BypassEms : EmsChoice::ControlByEms;
      });
      startKeyEms.Select(0);
      break;
    }
    case kInchingItem:
      FrameNamed("INCHINE_TIMES").SetVisible(true);
      startKeyEms.SetVisible(false);
      StorePowerOnModeWhole(PowerOnMode::InchingAcceleration);
      startKeyEms.Select(0);
      times_.TIME_INCHING().Select(kDefaultInchingTime);
      break;
    default:
      break;
  }
}

void UnitFunctions::StorePowerOnModeWhole(PowerOnMode mode) {
  // Outside the Toggle mode the codec keeps the START key's bit as the byte
  // has it; these modes clear it, so their byte is stored whole.
  Edit([mode](UnitSettings& s) { s.powerOnMode = mode; }, [](UnitSettings& s) { s.powerOnMode.reset(); });
}

void UnitFunctions::StorePowerSwitch() {
  const int item = List("POWER_ON_OFF_SW").Index();
  // Showing (or choosing again) the unit's E.U(Standard) switch keeps the
  // start-key bit as the unit has it.
  const PowerSwitch powerSwitch = item >= 0 && item == EuStandardItem() ? PowerSwitch::EuStandard
                                  : item == 1                          ? PowerSwitch::StartPushbuttonOrKey
                                                                       : PowerSwitch::AnyPushbutton;
  Edit([powerSwitch](UnitSettings& s) { s.powerSwitch = powerSwitch; });
}

void UnitFunctions::StoreTransmitMode() {
  // Continuous transmission keeps one of its two bits, by the timer's time:
  // the time's handler stores both.
  if (List("TRANSMIT_MODE").Index() == 0) {
    FrameNamed("AUTO_OFF_TX_TIMES_BOX").SetVisible(true);
    // Continuous transmission needs a timer: a list that shows none (the
    // unit's bytes named no time) takes its default, and shows it.
    Choice& times = List("AUTO_OFF_TX_TIMES");
    if (times.Index() < 0) {
      times.Select(timetables::kTxAutoOffDefaultItem);
    } else {
      StoreTxAutoOffTime();
    }
    return;
  }
  // Without continuous transmission there is no transmitter auto-off, and
  // a passive link may only drop the relays.
  FrameNamed("AUTO_OFF_TX_TIMES_BOX").SetVisible(false);
  // Both continuous bits go, also a stray second one: compared with the
  // bits as stored, every one of them moves.
  Edit(
      [](UnitSettings& s) {
        s.continuousTransmission = false;
        s.txAutoOff = false;
      },
      [](UnitSettings& s) {
        s.continuousTransmission = true;
        s.txAutoOffTime.reset();
      });
  List("PASSIVE_ACT").Select(kRelayOffItem);
}

void UnitFunctions::StoreTxAutoOff() {
  const int item = List("AUTO_OFF_TX_SW").Index();
  if (item < 0) return;
  Edit([item](UnitSettings& s) { s.txAutoOff = item == 0; });
}

void UnitFunctions::StoreTxAutoOffTime() {
  const auto rows = timetables::TxAutoOffRows();
  const int selected = List("AUTO_OFF_TX_TIMES").Index();
  const int item = selected >= 0 && selected < static_cast<int>(rows.size()) ? selected : timetables::kTxAutoOffDefaultItem;
  // A time is chosen for continuous transmission, which keeps its timer
  // bit or, for Not-Execute, the bit without the timer.
  const std::string time(rows[static_cast<std::size_t>(item)].text);
  Edit(
      [&time](UnitSettings& s) {
        s.continuousTransmission = true;
        s.txAutoOffTime = time;
      },
      [](UnitSettings& s) { s.txAutoOffTime.reset(); });
}

void UnitFunctions::StoreSavePower() {
  const bool savePower = List("SAVE_POWER_SW").Index() == 1;
  Edit([savePower](UnitSettings& s) { s.savePower = savePower; });
}

void UnitFunctions::StoreLedSwitch() {
  if (List("LED_ON_OFF_SW").Index() == 0) {
    FrameNamed("LED_TIMESBOX").SetVisible(true);
    Edit([](UnitSettings& s) { s.txLedOn = true; });
    times_.LED_OFF_TIME().Select(timetables::kLedOffTimeDefaultItem);
    return;
  }
  // The off-time word stays as it is for when the LED is switched on again.
  FrameNamed("LED_TIMESBOX").SetVisible(false);
  Edit([](UnitSettings& s) { s.txLedOn = false; });
}

void UnitFunctions::StoreLowBatteryWarning() {
  const bool warningOff = List("LOWER_BATTERY").Index() != 0;
  Edit([warningOff](UnitSettings& s) { s.lowBatteryWarningOff = warningOff; });
}

void UnitFunctions::StoreBatteryControl() {
  const bool batteryControl = List("BATTERY_CONT_SW").Index() == 0;  // "On", in any language
  Edit([batteryControl](UnitSettings& s) { s.batteryControl = batteryControl; });
}

void UnitFunctions::StoreRemoteSetting() {
  const bool disabled = List("REMOTE_SET_SW").Index() != 0;
  // The codec reads position 7 alone, but the list writes its copy at
  // position 6 as well: against the other value both bits move.
  Edit([disabled](UnitSettings& s) { s.remoteSettingDisabled = disabled; },
       [disabled](UnitSettings& s) { s.remoteSettingDisabled = !disabled; });
}

// The codec reads Power-Off only while the transmitter sends continuously,
// but this list stores its bit in either transmit mode (Non-Continuous
// clears it through this list): the bit is stored outright.
void UnitFunctions::StorePassiveAction() {
  Choice& passiveAct = List("PASSIVE_ACT");
  const int item = passiveAct.Index();
  if (item == 0) {
    const Choice& transmitMode = List("TRANSMIT_MODE");
    if (ShowsItemOfItsOwn(transmitMode, kNonContinuousItem)) {
      // A transmitter that is not sending continuously cannot keep the
      // receiver powered: Power-Off is refused.
      passiveAct.Select(kRelayOffItem);
      return;
    }
    StorePassivePowerOff(true);
  } else if (item == 1) {
    StorePassivePowerOff(false);
  }
}

void UnitFunctions::StorePassivePowerOff(bool powerOff) {
  Edit([powerOff](UnitSettings& s) { s.passivePowerOff = powerOff; },
       [powerOff](UnitSettings& s) { s.passivePowerOff = !powerOff; });
}

void UnitFunctions::StoreRxAutoOff() {
  const int item = List("AUTO_OFF_RX_SW").Index();
  if (item < 0) return;
  FrameNamed("AUTO_OFF_RX_TIMES_BOX").SetVisible(item == 0);
  Edit([item](UnitSettings& s) { s.rxAutoOff = item == 0; });
}

void UnitFunctions::StoreRxAutoOffTime() {
  const auto rows = timetables::RxAutoOffRows();
  const int selected = List("AUTO_OFF_RX_TIMES").Index();
  const int item = selected >= 0 && selected < static_cast<int>(rows.size()) ? selected : kNotExecuteItem;
  const std::string time(rows[static_cast<std::size_t>(item)].text);
  Edit(
      [&time, item](UnitSettings& s) {
        s.rxAutoOff = item != kNotExecuteItem;
        s.rxAutoOffTime = time;
      },
      [](UnitSettings& s) { s.rxAutoOffTime.reset(); });
}

void UnitFunctions::StoreEmsTimes() {
  const std::string& text = List("ems_times").Text();
  int count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc() || end != text.data() + text.size() || count < 0 || count > 0xFF) return;
  Edit([count](UnitSettings& s) { s.emsTimes = count; });
}

}  // namespace k9r
