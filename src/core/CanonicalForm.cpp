/*
 * Puts a settings block into the form in which the editor writes it, and explains each byte that
 * changes. The block is decoded, given the inching power-on mode if a pair's mode needs it, and
 * encoded again. Then a few bits and the group flags are copied back from the stored block.
 * Finally every upper-half byte is compared with the stored one. Each byte that differs is listed
 * with the text of the rule covering its address. kRules holds those texts by address range and is
 * also handed out whole by CanonicalRules.
 */
#include "core/CanonicalForm.h"

#include "core/ByteMap.h"
#include "core/InchingModes.h"

namespace k9r {

namespace {

using namespace bytemap;

// Each rule covers an inclusive address range; RuleOf takes the first range that contains an
// address, so the table's order decides any overlap.
const std::vector<CanonicalRule> kRules = {
    {kIdCode, kIdCode + kIdCodeSize - 1, "the ID code's digits are written with their own code bytes"},
    {kPowerOnMode, kPowerOnMode,
     "the power-on mode is written as its list writes it, and as Inching / Acceleration where a pair's Mode 13, "
     "14 or 15 needs it; outside the Toggle mode the START key's bypass bit keeps what the unit holds"},
    {kSwitchOptions, kSwitchOptions,
     "the power switch, transmit mode, auto-off, low-battery and passive-action bits are written as their "
     "lists write them; a unit that does not send continuously keeps its passive-action bit"},
    {kUnitOptions, kUnitOptions,
     "the LED, save-power, receiver auto-off, remote-setting and battery bits are written as their lists "
     "write them; the remote-setting copy bit follows its bit"},
    {kEmsTimes, kEmsTimes, "the EMS times are written as their count"},
    {kRxAutoOffCount, kRxAutoOffCount + kAutoOffCountSize - 1, "the receiver auto-off time is written as its row"},
    {kTxAutoOffCount, kTxAutoOffCount + kAutoOffCountSize - 1, "the transmitter auto-off time is written as its row"},
    {kLedOffTime, kLedOffTime + kLedOffTimeSize - 1, "the LED off-time is written as its row"},
    {kPairFunctionBase, PairOptionAddress(kPairCount - 1),
     "a pair's function and option bytes are written as its mode's preset writes them, with the pair's "
     "emergency-stop choice; the F1 key's toggle bits are both set or both clear"},
    {kInterlockDelayBase, kPassiveEmsTime,
     "a time is written as the byte of the item it shows; a byte that names no item keeps its byte"},
    {kGroupFlags, kGroupFlags, "the group flags keep what the unit holds; the pairs show the groups"},
};

// Positions count from the most significant bit: position 1 gives mask 0x80, position 8 gives
// 0x01. When keep is true the stored bit replaces the written one, and the other seven bits stay
// as written.
void KeepBit(const SettingsBytes& stored, SettingsBytes& canonical, int address, int position, bool keep) {
  if (!keep) return;
  const auto mask = static_cast<std::uint8_t>(1u << (8 - position));
  std::uint8_t& byte = ByteAt(canonical, address);
  byte = static_cast<std::uint8_t>((byte & ~mask) | (ByteAt(stored, address) & mask));
}

// Bits that read as a setting of the window and still keep what the unit
// holds: the passive-action bit shows Relay-Off while the unit does not
// send continuously; the START key's bypass bit shows only in the Toggle
// power-on mode.
void KeepWhatTheUnitReads(const SettingsBytes& stored, const UnitSettings& settings, SettingsBytes& canonical) {
  // The group flags are copied whole, so the flags never appear among the changes.
  ByteAt(canonical, kGroupFlags) = ByteAt(stored, kGroupFlags);
  // The passive-action bit is kept whenever the unit does not send continuously.
  KeepBit(stored, canonical, kSwitchOptions, kSwitchPassivePowerOffBit, !settings.continuousTransmission);
  // The bypass bit is kept whenever the power-on mode is not Toggle; an unknown mode also compares
  // unequal to Toggle, so it keeps the bit as well.
  KeepBit(stored, canonical, kPowerOnMode, kPowerOnStartBypassesEmsBit, settings.powerOnMode != PowerOnMode::Toggle);
}

// Returns an empty view for an address that no rule covers.
std::string_view RuleOf(int address) {
  for (const CanonicalRule& rule : kRules) {
    if (address >= rule.firstAddress && address <= rule.lastAddress) return rule.rewrites;
  }
  return {};
}

}  // namespace

const std::vector<CanonicalRule>& CanonicalRules() { return kRules; }

// The order matters: inching is required before encoding so the rewritten block carries it, and
// the kept bits are copied back after encoding so that they never show as changes.
CanonicalBlock CanonicalForm(const SettingsBytes& bytes, UnitModel model) {
  UnitSettings settings = DecodeSettings(bytes, model).settings;
  RequireInchingPowerOn(settings);
  CanonicalBlock canonical{EncodeSettings(settings, bytes), {}, settings};
  KeepWhatTheUnitReads(bytes, settings, canonical.bytes);
  // Addresses are compared in ascending order, so the changes come out in address order; only the
  // upper half is compared.
  for (int address = kUpperHalf; address < kUpperHalf + kUpperHalfSize; ++address) {
    const std::uint8_t stored = ByteAt(bytes, address);
    const std::uint8_t written = ByteAt(canonical.bytes, address);
    if (stored != written) canonical.changes.push_back({address, stored, written, RuleOf(address)});
  }
  return canonical;
}

}  // namespace k9r
