// How the image decoding shows the decoded functions: each step only
// selects items, and the selection handlers store the canonical bytes.
#include <string>

#include "core/EmsTimesCounts.h"
#include "core/TimeTables.h"
#include "editor/StartF1Keys.h"
#include "editor/TimeLists.h"
#include "editor/UnitFunctions.h"

namespace k9r {

bool UnitFunctions::ShowPowerOnMode(const UnitSettings& settings) {
  if (!settings.powerOnMode) return false;
  List("POWER_ON_MODE").Select(static_cast<int>(*settings.powerOnMode));
  if (settings.powerOnMode == PowerOnMode::Toggle) {
    keys_.R0_KEY_EMS().Select(settings.startKeyEms == EmsChoice::BypassEms ? 1 : 0);
  }
  return true;
}

void UnitFunctions::ShowSwitchOptions(const UnitSettings& settings) {
  ShowPowerSwitchWithoutStartKey(settings.powerSwitch);
  // The whole transmit mode already here: by the timer bit alone a unit
  // that sends continuously without the timer would pass for
  // Non-Continuous, whose handler clears its auto-off and refuses its
  // Power-Off.
  ShowTransmitMode(settings.continuousTransmission);
  ShowPowerSwitch(settings.powerSwitch);
  ShowSwitch("AUTO_OFF_TX_SW", settings.txAutoOff, 0, 1);
  ShowTxAutoOffTime(settings.txAutoOffTime);
  ShowSwitch("LOWER_BATTERY", settings.lowBatteryWarningOff, 1, 0);
  ShowSwitch("PASSIVE_ACT", settings.passivePowerOff, 0, 1);
  ShowTransmitMode(settings.continuousTransmission);
}

void UnitFunctions::ShowUnitOptions(const UnitSettings& settings) {
  ShowLed(settings.txLedOn, settings.ledOffTime);
  ShowSwitch("SAVE_POWER_SW", settings.savePower, 1, 0);
  ShowRxAutoOff(settings.rxAutoOff);
  ShowRxAutoOffTime(settings.rxAutoOffTime);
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

void UnitFunctions::ShowTxAutoOffTime(const std::optional<std::string>& time) {
  List("AUTO_OFF_TX_TIMES").Select(timetables::ItemOfTime(timetables::TxAutoOffRows(), time, timetables::kTxAutoOffDefaultItem));
}

void UnitFunctions::ShowLed(bool on, const std::optional<std::string>& offTime) {
  if (!on) {
    FrameNamed("LED_TIMESBOX").SetVisible(false);
    List("LED_ON_OFF_SW").Select(1);
    return;
  }
  // Switching the LED on selects the default off-time; the unit's own
  // follows, as decoded before the switch rewrote its word.
  List("LED_ON_OFF_SW").Select(0);
  FrameNamed("LED_TIMESBOX").SetVisible(true);
  times_.ShowLedOffTime(offTime);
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

void UnitFunctions::ShowRxAutoOffTime(const std::optional<std::string>& time) {
  List("AUTO_OFF_RX_TIMES").Select(timetables::ItemOfTime(timetables::RxAutoOffRows(), time, timetables::kRxAutoOffDefaultItem));
}

void UnitFunctions::ShowSwitch(std::string_view list, bool set, int itemWhenSet, int itemWhenClear) {
  List(list).Select(set ? itemWhenSet : itemWhenClear);
}

void UnitFunctions::ShowEmsTimes(std::optional<int> count) {
  // The list's items are the counts.
  List("ems_times").SelectText(std::to_string(count.value_or(kUnknownEmsTimesCount)));
}

}  // namespace k9r
