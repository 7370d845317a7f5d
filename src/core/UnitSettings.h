#pragma once

#include <array>
#include <optional>
#include <string>

// Everything the 128 bytes at 0x1080-0x10FF say about a unit, as a value.
// A field whose bytes no table knows is nullopt: the encoder then leaves
// those bytes as they were. Time values are the item texts of their lists
// (the keys of the time tables); the auto-off times are the design-time
// item texts, which the language files only translate.
namespace k9r {

// " K9R": five key pairs, START and F1 keys. " K9R-16A/B": a sixth pair
// (R5/R6) in place of the F1 key. The model is not in the 128 bytes; the
// caller knows it from the unit or from the setup file.
enum class UnitModel { Standard, SixPair };

// The model as the window's RC_MODETYPES field and the setup files spell it.
inline constexpr const char* kStandardModelText = " K9R";
inline constexpr const char* kSixPairModelText = " K9R-16A/B";
// What the field shows for a unit whose model is not known.
inline constexpr const char* kUnknownModelText = "ERROR TYPE";

// The model a setup is written for, from the field: none when the model is
// not known, and any other text stands for the standard model.
inline std::optional<UnitModel> ModelOfTypeText(const std::string& text) {
  if (text == kUnknownModelText) return std::nullopt;
  return text == kSixPairModelText ? UnitModel::SixPair : UnitModel::Standard;
}

inline constexpr int kSettingsPairCount = 6;
// Pairs a unit of the model has: pair 5 (R5/R6) only on the six-pair unit.
constexpr int PairCountOf(UnitModel model) { return model == UnitModel::SixPair ? kSettingsPairCount : 5; }

// Items of the emergency-stop lists.
enum class EmsChoice { ControlByEms, BypassEms };

struct PairSettings {
  // 1-24 as the mode panel numbers them; nullopt when the pair's two bytes
  // name no mode.
  std::optional<int> mode;
  // Position 1 of the function byte. A mode that leaves the choice to the
  // user shows it in the pair's lists; the other modes fix it.
  EmsChoice ems = EmsChoice::ControlByEms;
  std::optional<std::string> interlockDelay;
  std::optional<std::string> firstKeyDelay;
  std::optional<std::string> secondKeyDelay;

  friend bool operator==(const PairSettings&, const PairSettings&) = default;
};

enum class PowerOnMode { Normal, Toggle, InchingAcceleration };
// E.U(Simple) is offered to the user but never read back from a unit.
enum class PowerSwitch { AnyPushbutton, StartPushbuttonOrKey, EuStandard };
enum class F1Function { Normal, Toggle };

struct UnitSettings {
  UnitModel model = UnitModel::Standard;
  // Eight hex digits "0"-"F"; nullopt when a byte is no digit code.
  std::optional<std::string> idCode;

  // Pair 5 is meaningful on the six-pair unit only.
  std::array<PairSettings, kSettingsPairCount> pairs;

  // START key (its emergency-stop choice counts in the Toggle power-on mode
  // only) and F1 key (standard unit only: it shares pair 5's bytes).
  EmsChoice startKeyEms = EmsChoice::ControlByEms;
  std::optional<F1Function> f1Function;
  EmsChoice f1Ems = EmsChoice::ControlByEms;
  std::optional<std::string> f1Delay;

  // Receiver.
  std::optional<PowerOnMode> powerOnMode;
  std::optional<std::string> inchingTime;
  PowerSwitch powerSwitch = PowerSwitch::AnyPushbutton;
  bool remoteSettingDisabled = false;
  bool passivePowerOff = false;  // else the passive action drops the relays only
  std::optional<std::string> passiveEmsTime;
  bool rxAutoOff = false;
  std::optional<std::string> rxAutoOffTime;

  // Transmitter.
  bool continuousTransmission = false;
  bool txAutoOff = false;
  std::optional<std::string> txAutoOffTime;
  bool savePower = false;
  bool txLedOn = false;
  // Read only while the LED is on, as the window does.
  std::optional<std::string> ledOffTime;

  // Special functions.
  bool lowBatteryWarningOff = false;
  bool batteryControl = false;
  std::optional<int> emsTimes;

  friend bool operator==(const UnitSettings&, const UnitSettings&) = default;
};

}  // namespace k9r
