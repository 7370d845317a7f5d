// How reading an image shows the decoded functions: each step selects
// items as a user would, in an order that leaves every list as the unit
// has it; a function the bytes do not name shows as unknown.
#include <span>
#include <string>

#include "core/ByteMap.h"
#include "core/TimeTables.h"
#include "editor/StartF1Keys.h"
#include "editor/TimeLists.h"
#include "editor/UnitFunctions.h"
#include "editor/UnknownValue.h"

namespace k9r {

namespace {

// An auto-off time: its row's item, the time itself where no row holds it,
// or the count's bytes where they name no time.
void ShowAutoOffTime(Choice& list, std::span<const timetables::AutoOffRow> rows, const std::optional<std::string>& time,
                     const SettingsBytes& bytes, int address) {
  if (!time) {
    ShowUnknown(list, bytes, address, bytemap::kAutoOffCountSize);
    return;
  }
  const int item = timetables::ItemOfTime(rows, time, -1);
  if (item < 0) {
    ShowTimeNotInList(list, *time);
    return;
  }
  list.Select(item);
}

}  // namespace

void UnitFunctions::ShowSwitchOptions(const UnitSettings& settings, const SettingsBytes& bytes) {
  ShowPowerSwitchWithoutStartKey(settings.powerSwitch);
  // The whole transmit mode already here: by the timer bit alone a unit
  // that sends continuously without the timer would pass for
  // Non-Continuous, whose handler clears its auto-off and refuses its
  // Power-Off.
  ShowTransmitMode(settings.continuousTransmission);
  ShowPowerSwitch(settings.powerSwitch);
  ShowSwitch("AUTO_OFF_TX_SW", settings.txAutoOff, 0, 1);
  ShowTxAutoOffTime(settings.txAutoOffTime, bytes);
  ShowSwitch("LOWER_BATTERY", settings.lowBatteryWarningOff, 1, 0);
  ShowSwitch("PASSIVE_ACT", settings.passivePowerOff, 0, 1);
  ShowTransmitMode(settings.continuousTransmission);
}

void UnitFunctions::ShowUnitOptions(const UnitSettings& settings, const SettingsBytes& bytes) {
  ShowLed(settings.txLedOn, settings.ledOffTime, bytes);
  ShowSwitch("SAVE_POWER_SW", settings.savePower, 1, 0);
  ShowRxAutoOff(settings.rxAutoOff);
  ShowRxAutoOffTime(settings.rxAutoOffTime, bytes);
  ShowSwitch("REMOTE_SET_SW", settings.remoteSettingDisabled, 1, 0);
  ShowSwitch("BATTERY_CONT_SW", settings.batteryControl, 0, 1);
}

void UnitFunctions::ShowPowerSwitchWithoutStartKey(PowerSwitch powerSwitch) {
  if (powerSwitch == PowerSwitch::EuStandard) {
    ShowEuStandardPowerSwitch();
  } else {
    List("POWER_ON_OFF_SW").Select(0);
  }
}

void UnitFunctions::ShowPowerSwitch(PowerSwitch powerSwitch) {
  // An E.U(Standard) unit stays shown as such whatever its start-key bit
  // says, so that reading it rewrites none of its switch bits.
  if (powerSwitch == PowerSwitch::EuStandard) {
    ShowEuStandardPowerSwitch();
    return;
  }
  List("POWER_ON_OFF_SW").Select(powerSwitch == PowerSwitch::StartPushbuttonOrKey ? 1 : 0);
}

void UnitFunctions::ShowTransmitMode(bool continuous) { List("TRANSMIT_MODE").Select(continuous ? 0 : 1); }

void UnitFunctions::ShowTxAutoOffTime(const std::optional<std::string>& time, const SettingsBytes& bytes) {
  ShowAutoOffTime(List("AUTO_OFF_TX_TIMES"), timetables::TxAutoOffRows(), time, bytes, bytemap::kTxAutoOffCount);
}

void UnitFunctions::ShowLed(bool on, const std::optional<std::string>& offTime, const SettingsBytes& bytes) {
  if (!on) {
    FrameNamed("LED_TIMESBOX").SetVisible(false);
    List("LED_ON_OFF_SW").Select(1);
    return;
  }
  // Switching the LED on selects the default off-time; the unit's own
  // follows, as decoded before the switch rewrote its word.
  List("LED_ON_OFF_SW").Select(0);
  FrameNamed("LED_TIMESBOX").SetVisible(true);
  times_.ShowLedOffTime(offTime, bytes);
}

void UnitFunctions::ShowRxAutoOff(bool on) {
  if (on) {
    List("AUTO_OFF_RX_SW").Select(0);
    return;
  }
  // The time list stays visible: its "Not-Execute" stands for the off state.
  List("AUTO_OFF_RX_SW").Select(1);
  FrameNamed("AUTO_OFF_RX_TIMES_BOX").SetVisible(true);
}

void UnitFunctions::ShowRxAutoOffTime(const std::optional<std::string>& time, const SettingsBytes& bytes) {
  ShowAutoOffTime(List("AUTO_OFF_RX_TIMES"), timetables::RxAutoOffRows(), time, bytes, bytemap::kRxAutoOffCount);
}

void UnitFunctions::ShowSwitch(std::string_view list, bool set, int itemWhenSet, int itemWhenClear) {
  List(list).Select(set ? itemWhenSet : itemWhenClear);
}

void UnitFunctions::ShowEmsTimes(std::optional<int> count, const SettingsBytes& bytes) {
  if (!count) {
    ShowUnknown(List("ems_times"), bytes, bytemap::kEmsTimes, 1);
    return;
  }
  // The list's items are the counts.
  List("ems_times").SelectText(std::to_string(*count));
}

}  // namespace k9r
