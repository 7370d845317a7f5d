/*
 * Reads the 128-byte settings block into UnitSettings and writes UnitSettings back over a base
 * block. Decoding runs one decoder per byte area; each fills its settings and appends a
 * DecodeProblem for any byte or byte group that no table or rule accepts, leaving that setting
 * unset. The problems are then sorted by address. Encoding first decodes the base and hands the
 * result to the pair encoder, then each encoder writes only the fields the settings know, through
 * SetBit and WriteBytes, so every other bit keeps the base's value. ByteAt maps a device address
 * to the array and throws std::out_of_range outside it.
 */
#include "core/SettingsCodec.h"

#include <algorithm>
#include <span>

#include "core/ByteMap.h"
#include "core/DigitCode.h"
#include "core/EmsTimesCounts.h"
#include "core/PairSettingsCodec.h"
#include "core/SetupImage.h"
#include "core/TimeTables.h"

namespace k9r {

namespace {

using namespace bytemap;

// True when BitAt reports 1 for that position of the byte.
bool Bit(const SettingsBytes& bytes, int address, int position) { return BitAt(ByteAt(bytes, address), position) == 1; }

void SetBit(SettingsBytes& bytes, int address, int position, bool set) {
  // Positions count from the top bit: position 1 gives 0x80 and position 8 gives 0x01.
  const auto mask = static_cast<std::uint8_t>(1u << (8 - position));
  std::uint8_t& byte = ByteAt(bytes, address);
  // Only the masked bit changes; the rest of the byte keeps its value.
  byte = set ? static_cast<std::uint8_t>(byte | mask) : static_cast<std::uint8_t>(byte & ~mask);
}

// Concatenates ByteText of each byte; the time tables look byte groups up by this joined text.
std::string Joined(const SettingsBytes& bytes, int address, int count) {
  std::string text;
  for (int at = address; at < address + count; ++at) text += ByteText(ByteAt(bytes, at));
  return text;
}

void WriteBytes(SettingsBytes& bytes, int address, std::span<const std::uint8_t> values) {
  for (std::size_t i = 0; i < values.size(); ++i) ByteAt(bytes, address + static_cast<int>(i)) = values[i];
}

// ---- ID code

void DecodeIdCode(const SettingsBytes& bytes, UnitSettings& settings, std::vector<DecodeProblem>& problems) {
  std::string id;
  // Each byte must be a digit code; a byte that is not adds a problem at its own address, so one
  // bad ID can add several problems.
  for (int address = kIdCode; address < kIdCode + kIdCodeSize; ++address) {
    const std::uint8_t byte = ByteAt(bytes, address);
    if (const auto digit = DigitOfCodeByteText(ByteText(byte))) {
      id += *digit;
    } else {
      problems.push_back({address, byte, ByteText(byte) + " is no digit code of the ID code"});
    }
  }
  // The ID is kept only when every byte decoded; one bad byte leaves idCode unset.
  if (id.size() == static_cast<std::size_t>(kIdCodeSize)) settings.idCode = id;
}

// '7' gives 7 and 'C' gives 12.
int DigitValue(char digit) { return digit <= '9' ? digit - '0' : digit - 'A' + 10; }

void EncodeIdCode(const UnitSettings& settings, SettingsBytes& bytes) {
  // An unknown ID, or one of the wrong length, leaves the ID bytes as the base has them.
  if (!settings.idCode || settings.idCode->size() != static_cast<std::size_t>(kIdCodeSize)) return;
  for (int i = 0; i < kIdCodeSize; ++i) {
    ByteAt(bytes, kIdCode + i) = static_cast<std::uint8_t>(CodeByteOfDigit(DigitValue((*settings.idCode)[static_cast<std::size_t>(i)])));
  }
}

// ---- Receiver, transmitter and special functions

constexpr std::uint8_t kPowerOnBypassMask = 0x80;
void DecodePowerOnMode(const SettingsBytes& bytes, UnitSettings& settings, std::vector<DecodeProblem>& problems) {
  const std::uint8_t byte = ByteAt(bytes, kPowerOnMode);
  // The mode is the byte without its top bit: 0x81 gives mode 1 with the bypass bit set.
  const std::uint8_t mode = byte & static_cast<std::uint8_t>(~kPowerOnBypassMask);
  // A mode above 2 adds a problem and leaves both the power-on mode and the START key's EMS choice
  // unset.
  if (mode > 2) {
    problems.push_back({kPowerOnMode, byte, ByteText(byte) + " is no power-on mode"});
    return;
  }
  settings.powerOnMode = static_cast<PowerOnMode>(mode);
  // The START key's list shows the bypass in the Toggle mode only.
  const bool toggle = settings.powerOnMode == PowerOnMode::Toggle;
  // A bypass bit outside the Toggle mode reads as control by EMS.
  settings.startKeyEms = toggle && (byte & kPowerOnBypassMask) ? EmsChoice::BypassEms : EmsChoice::ControlByEms;
}

void EncodePowerOnMode(const UnitSettings& settings, SettingsBytes& bytes) {
  // An unknown mode leaves the whole byte, bypass bit included, as the base has it.
  if (!settings.powerOnMode) return;
  const bool bypass = settings.powerOnMode == PowerOnMode::Toggle && settings.startKeyEms == EmsChoice::BypassEms;
  // The byte holds nothing else: a mode written over a byte that named
  // none leaves no stray bit that would name none again.
  ByteAt(bytes, kPowerOnMode) =
      static_cast<std::uint8_t>(static_cast<int>(*settings.powerOnMode) | (bypass ? kPowerOnBypassMask : 0));
}

// A time whose list lacks the decoded item leaves the list, and the byte,
// as they are.
std::optional<std::string> DecodeListedTime(const SettingsBytes& bytes, int address,
                                            std::optional<std::string_view> decoded,
                                            std::span<const std::string_view> items, const char* what,
                                            std::vector<DecodeProblem>& problems) {
  // A decoded text is accepted only when it is one of the list's items; a text not in the list and
  // a byte the table cannot decode both add a problem and return nothing.
  if (decoded && std::find(items.begin(), items.end(), *decoded) != items.end()) return std::string(*decoded);
  const std::uint8_t byte = ByteAt(bytes, address);
  problems.push_back({address, byte, std::string("no ") + what + " is stored as " + ByteText(byte)});
  return std::nullopt;
}

std::array<std::uint8_t, kAutoOffCountSize> AutoOffCount(const SettingsBytes& bytes, int address) {
  std::array<std::uint8_t, kAutoOffCountSize> count{};
  for (std::size_t i = 0; i < count.size(); ++i) count[i] = ByteAt(bytes, address + static_cast<int>(i));
  return count;
}

std::optional<std::string> DecodeAutoOffTime(const SettingsBytes& bytes, int address,
                                             std::span<const timetables::AutoOffRow> rows,
                                             const timetables::AutoOffScale& scale, const char* what,
                                             std::vector<DecodeProblem>& problems) {
  // First looks the count bytes up among the rows by their joined text.
  const int row = timetables::FindAutoOffRow(rows, Joined(bytes, address, kAutoOffCountSize));
  if (row >= 0) return std::string(rows[static_cast<std::size_t>(row)].text);
  // A time a row names in other bytes (the receiver's "10 min") stays
  // unknown: writing the row would change what the unit counts.
  const auto time = timetables::AutoOffTimeOfCount(scale, AutoOffCount(bytes, address));
  const auto namedByRow = [&](const timetables::AutoOffRow& other) { return other.text == *time; };
  // The lambda runs only when a time was computed, since the && stops first; a computed time is
  // kept only if no row bears the same text.
  if (time && std::ranges::none_of(rows, namedByRow)) return time;
  // The problem records the first byte's address and value and quotes every count byte.
  problems.push_back({address, ByteAt(bytes, address),
                      std::string("no ") + what + " is stored as " + Joined(bytes, address, kAutoOffCountSize)});
  return std::nullopt;
}

void EncodeAutoOffTime(const std::optional<std::string>& text, int address, std::span<const timetables::AutoOffRow> rows,
                       const timetables::AutoOffScale& scale, SettingsBytes& bytes) {
  // An unknown time leaves the count bytes untouched.
  if (!text) return;
  for (const auto& row : rows) {
    if (row.text == *text) {
      WriteBytes(bytes, address, row.bytes);
      return;
    }
  }
  // A time no row names is written as a count from the scale; if it has none, the bytes stay as
  // they are.
  if (const auto count = timetables::CountOfAutoOffTime(scale, *text)) WriteBytes(bytes, address, *count);
}

void DecodeSwitchOptions(const SettingsBytes& bytes, UnitSettings& settings, std::vector<DecodeProblem>& problems) {
  // With the EU bit set the start-key bit is not read at all.
  if (Bit(bytes, kSwitchOptions, kSwitchPowerModeEuBit)) {
    // The E.U(Standard) switch shows whatever the start-key bit says.
    settings.powerSwitch = PowerSwitch::EuStandard;
  } else {
    settings.powerSwitch = Bit(bytes, kSwitchOptions, kSwitchStartKeyPowerOnBit) ? PowerSwitch::StartPushbuttonOrKey
                                                                                  : PowerSwitch::AnyPushbutton;
  }
  // Either of the two continuous bits means continuous transmission.
  settings.continuousTransmission =
      Bit(bytes, kSwitchOptions, kSwitchContinuousAutoOffBit) || Bit(bytes, kSwitchOptions, kSwitchContinuousNoAutoOffBit);
  settings.txAutoOff = Bit(bytes, kSwitchOptions, kSwitchTxAutoOffBit);
  settings.txAutoOffTime = DecodeAutoOffTime(bytes, kTxAutoOffCount, timetables::TxAutoOffRows(),
                                             timetables::kTxAutoOffScale, "transmitter auto-off time", problems);
  settings.lowBatteryWarningOff = Bit(bytes, kSwitchOptions, kSwitchLowBatteryWarningOffBit);
  // Power-Off is refused while the transmitter does not send continuously.
  settings.passivePowerOff = Bit(bytes, kSwitchOptions, kSwitchPassivePowerOffBit) && settings.continuousTransmission;
}

void EncodeSwitchOptions(const UnitSettings& settings, SettingsBytes& bytes) {
  const bool eu = settings.powerSwitch == PowerSwitch::EuStandard;
  SetBit(bytes, kSwitchOptions, kSwitchPowerModeEuBit, eu);
  // With EU Standard the start-key bit keeps the base's value, since decoding ignores it then.
  if (!eu) SetBit(bytes, kSwitchOptions, kSwitchStartKeyPowerOnBit, settings.powerSwitch == PowerSwitch::StartPushbuttonOrKey);
  // Continuous transmission keeps one of its two bits: the timer's, or the
  // one without the timer for the Not-Execute time. With a timer no row
  // names, a unit that sends continuously keeps the bits it has.
  const bool continuousAsStored = settings.continuousTransmission && !settings.txAutoOffTime &&
                                  (Bit(bytes, kSwitchOptions, kSwitchContinuousAutoOffBit) ||
                                   Bit(bytes, kSwitchOptions, kSwitchContinuousNoAutoOffBit));
  // continuousAsStored reads the base's bits before any write below; when it holds, both
  // continuous bits stay as the base has them.
  if (!continuousAsStored) {
    // For example, continuous with "Not-Execute" clears the auto-off bit and sets the no-auto-off
    // bit; not continuous clears both.
    const bool timerOff = settings.txAutoOffTime == "Not-Execute";
    SetBit(bytes, kSwitchOptions, kSwitchContinuousAutoOffBit, settings.continuousTransmission && !timerOff);
    SetBit(bytes, kSwitchOptions, kSwitchContinuousNoAutoOffBit, settings.continuousTransmission && timerOff);
  }
  SetBit(bytes, kSwitchOptions, kSwitchTxAutoOffBit, settings.txAutoOff);
  EncodeAutoOffTime(settings.txAutoOffTime, kTxAutoOffCount, timetables::TxAutoOffRows(), timetables::kTxAutoOffScale,
                    bytes);
  SetBit(bytes, kSwitchOptions, kSwitchLowBatteryWarningOffBit, settings.lowBatteryWarningOff);
  // Written as given; the rule that power-off needs continuous transmission is applied only when
  // decoding.
  SetBit(bytes, kSwitchOptions, kSwitchPassivePowerOffBit, settings.passivePowerOff);
}

void DecodeUnitOptions(const SettingsBytes& bytes, UnitSettings& settings, std::vector<DecodeProblem>& problems) {
  settings.txLedOn = Bit(bytes, kUnitOptions, kUnitTxLedOnBit);
  // The off-time bytes are read only with the LED on; otherwise the off time stays unset and adds
  // no problem.
  if (settings.txLedOn) {
    const int row = timetables::FindLedOffTimeRow(Joined(bytes, kLedOffTime, kLedOffTimeSize));
    if (row >= 0) {
      settings.ledOffTime = std::string(timetables::LedOffTimeRows()[static_cast<std::size_t>(row)].text);
    } else {
      problems.push_back({kLedOffTime, ByteAt(bytes, kLedOffTime),
                          "no LED off-time is stored as " + Joined(bytes, kLedOffTime, kLedOffTimeSize)});
    }
  }
  settings.savePower = Bit(bytes, kUnitOptions, kUnitSavePowerBit);
  settings.rxAutoOff = Bit(bytes, kUnitOptions, kUnitRxAutoOffBit);
  settings.rxAutoOffTime =
      DecodeAutoOffTime(bytes, kRxAutoOffCount, timetables::RxAutoOffRows(), timetables::kRxAutoOffScale,
                        "receiver auto-off time", problems);
  settings.remoteSettingDisabled = Bit(bytes, kUnitOptions, kUnitRemoteSetDisabledBit);
  settings.batteryControl = Bit(bytes, kUnitOptions, kUnitBatteryControlBit);
}

void EncodeUnitOptions(const UnitSettings& settings, SettingsBytes& bytes) {
  SetBit(bytes, kUnitOptions, kUnitTxLedOnBit, settings.txLedOn);
  if (settings.txLedOn && settings.ledOffTime) {
    for (const auto& row : timetables::LedOffTimeRows()) {
      // A time that no row names writes nothing, and with the LED off the bytes keep the base's
      // values.
      if (row.text == *settings.ledOffTime) WriteBytes(bytes, kLedOffTime, row.bytes);
    }
  }
  SetBit(bytes, kUnitOptions, kUnitSavePowerBit, settings.savePower);
  SetBit(bytes, kUnitOptions, kUnitRxAutoOffBit, settings.rxAutoOff);
  EncodeAutoOffTime(settings.rxAutoOffTime, kRxAutoOffCount, timetables::RxAutoOffRows(), timetables::kRxAutoOffScale,
                    bytes);
  SetBit(bytes, kUnitOptions, kUnitRemoteSetDisabledBit, settings.remoteSettingDisabled);
  // The remote-setting flag is written into two bits kept equal; decoding reads only the first.
  SetBit(bytes, kUnitOptions, kUnitRemoteSetDisabledCopyBit, settings.remoteSettingDisabled);
  SetBit(bytes, kUnitOptions, kUnitBatteryControlBit, settings.batteryControl);
}

void DecodeEmsTimes(const SettingsBytes& bytes, UnitSettings& settings, std::vector<DecodeProblem>& problems) {
  const std::uint8_t byte = ByteAt(bytes, kEmsTimes);
  // Only counts listed in kEmsTimesCounts are accepted; any other byte leaves emsTimes unset.
  if (std::find(kEmsTimesCounts.begin(), kEmsTimesCounts.end(), byte) != kEmsTimesCounts.end()) {
    settings.emsTimes = byte;
  } else {
    problems.push_back({kEmsTimes, byte, ByteText(byte) + " is no EMS-times count"});
  }
}

}  // namespace

DecodedSettings DecodeSettings(const SettingsBytes& bytes, UnitModel model) {
  DecodedSettings decoded;
  UnitSettings& settings = decoded.settings;
  std::vector<DecodeProblem>& problems = decoded.problems;
  settings.model = model;
  DecodeIdCode(bytes, settings, problems);
  DecodePowerOnMode(bytes, settings, problems);
  DecodeSwitchOptions(bytes, settings, problems);
  DecodeUnitOptions(bytes, settings, problems);
  DecodeEmsTimes(bytes, settings, problems);
  // Pairs are decoded for every model; the F1 key only for Standard, where 0x10AA holds it.
  DecodePairs(bytes, settings, problems);
  if (model == UnitModel::Standard) DecodeF1Key(bytes, settings, problems);
  settings.inchingTime = DecodeListedTime(bytes, kInchingTime, timetables::DecodeInchingTime(ByteText(ByteAt(bytes, kInchingTime))),
                                          timetables::InchingTimeItems(), "inching time", problems);
  settings.passiveEmsTime =
      DecodeListedTime(bytes, kPassiveEmsTime, timetables::DecodePassiveEmsTime(ByteText(ByteAt(bytes, kPassiveEmsTime))),
                       timetables::PassiveEmsTimeItems(), "passive EMS time", problems);
  // Problems at the same address may come out in any order, since std::sort is not stable.
  std::sort(problems.begin(), problems.end(),
            [](const DecodeProblem& a, const DecodeProblem& b) { return a.address < b.address; });
  return decoded;
}

SettingsBytes EncodeSettings(const UnitSettings& settings, SettingsBytes base) {
  // The base is decoded before any write, so the pair encoder sees the base's own settings.
  const UnitSettings before = DecodeSettings(base, settings.model).settings;
  EncodeIdCode(settings, base);
  EncodePowerOnMode(settings, base);
  EncodeSwitchOptions(settings, base);
  EncodeUnitOptions(settings, base);
  // A known count is written as given, without checking it against kEmsTimesCounts.
  if (settings.emsTimes) ByteAt(base, kEmsTimes) = static_cast<std::uint8_t>(*settings.emsTimes);
  EncodePairs(settings, before, base);
  if (settings.model == UnitModel::Standard) EncodeF1Key(settings, base);
  EncodeTime(settings.inchingTime, kInchingTime, base);
  EncodeTime(settings.passiveEmsTime, kPassiveEmsTime, base);
  return base;
}

}  // namespace k9r
