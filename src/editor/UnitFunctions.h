#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/Controls.h"
#include "setup/SettingsEdit.h"
#include "words/BuiltInTexts.h"

namespace k9r {

class ControlSet;
class PairEditing;
class SetupImage;
class StartF1Keys;
class TimeLists;

// The whole-unit functions: power-on and power switch, passive action,
// transmission, auto-off, save-power, LED, battery and EMS settings. Each
// list writes its bits of 0x1090, 0x1092, 0x1093 or 0x1095 (and the counts
// behind them) as soon as its selection changes. The decoding rules select
// items from stored bytes; the image decoder calls them in its own order.
class UnitFunctions {
 public:
  UnitFunctions(ControlSet& controls, SetupImage& image, PairEditing& pairs, TimeLists& times, StartF1Keys& keys);

  Choice& List(std::string_view name) const;

  // Leaves only "Any-Pushbutton" and "Start-Pushbutton / Key" in
  // POWER_ON_OFF_SW (start-up, and the start of every decode).
  void TrimPowerSwitchList();

  // Reading an image shows the functions of the decoded settings. Each
  // only selects items, in an order that leaves every list as the unit
  // has it; a function the bytes do not name shows its bytes as unknown.
  //
  // The switch byte's functions: power switch, transmit mode, transmitter
  // auto-off and its time, low-battery warning and passive action.
  void ShowSwitchOptions(const UnitSettings& settings, const SettingsBytes& bytes);
  // The unit byte's functions: LED and its off-time, save power, receiver
  // auto-off and its time, remote setting and battery control.
  void ShowUnitOptions(const UnitSettings& settings, const SettingsBytes& bytes);
  // The power switch in two steps: first by the E.U bit alone (E.U or
  // Any-Pushbutton), then with the start-key bit.
  void ShowPowerSwitchWithoutStartKey(PowerSwitch powerSwitch);
  void ShowPowerSwitch(PowerSwitch powerSwitch);
  void ShowTxAutoOffTime(const std::optional<std::string>& time, const SettingsBytes& bytes);
  void ShowRxAutoOffTime(const std::optional<std::string>& time, const SettingsBytes& bytes);
  void ShowEmsTimes(std::optional<int> count, const SettingsBytes& bytes);

 private:
  void BuildReceiverGroup();
  void BuildTransmitterGroup();
  void BuildSpecFuncGroup();
  void BuildSettingLabels();
  // A list with its built-in items.
  Choice& AddList(std::string_view name);

  void ShowTransmitMode(bool continuous);
  void ShowLed(bool on, const std::optional<std::string>& offTime, const SettingsBytes& bytes);
  void ShowRxAutoOff(bool on);
  // Selects item `on` or `off` of a two-item list.
  void ShowSwitch(std::string_view list, bool set, int itemWhenSet, int itemWhenClear);

  void StorePowerOnMode();
  void StorePowerSwitch();
  void StoreTransmitMode();
  void StoreSavePower();
  void StoreLedSwitch();
  void StoreLowBatteryWarning();
  void StoreBatteryControl();
  void StoreRemoteSetting();
  void StorePassiveAction();
  void StoreRxAutoOff();
  void StoreRxAutoOffTime();
  void StoreTxAutoOff();
  void StoreTxAutoOffTime();
  void StoreEmsTimes();

  // The E.U(Standard) power switch is not offered for editing; it returns
  // to the list only to show a unit that uses it, as its last item.
  int EuStandardItem() const;
  void ShowEuStandardPowerSwitch();

  void Edit(const SettingsChange& change, const SettingsChange& storedOutright = {});
  void StorePowerOnModeWhole(PowerOnMode mode);
  void StorePassivePowerOff(bool powerOff);
  Frame& FrameNamed(std::string_view name) const;

  ControlSet& controls_;
  SetupImage& image_;
  PairEditing& pairs_;
  TimeLists& times_;
  StartF1Keys& keys_;
  std::string euStandardText_ = "E.U(Standard)";
};

}  // namespace k9r
