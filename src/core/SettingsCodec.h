#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/UnitSettings.h"

// The settings block 0x1080-0x10FF read as UnitSettings and written back.
// Both directions read the same tables (pair codes, time tables, digit
// codes), and decoding reads the bytes as the window's decoding shows them.
namespace k9r {

using SettingsBytes = std::array<std::uint8_t, 128>;

// A byte, or the first byte of a group of bytes, that no table knows.
struct DecodeProblem {
  int address;
  std::uint8_t byte;
  std::string why;

  friend bool operator==(const DecodeProblem&, const DecodeProblem&) = default;
};

struct DecodedSettings {
  UnitSettings settings;
  std::vector<DecodeProblem> problems;
};

// The model decides whether 0x10AA holds pair R5/R6 or the F1 key.
DecodedSettings DecodeSettings(const SettingsBytes& bytes, UnitModel model = UnitModel::Standard);

// Writes each field the settings know in the form the window stores it,
// and leaves every other bit as the base has it: the uninterpreted bytes,
// the per-key delays and each field the settings leave unknown. The group
// flags of 0x10CE follow the groups as the window's presets set and clear
// them, compared with what the base holds.
SettingsBytes EncodeSettings(const UnitSettings& settings, SettingsBytes base);

// The byte at a device address of the block.
inline std::uint8_t& ByteAt(SettingsBytes& bytes, int address) { return bytes.at(static_cast<std::size_t>(address - 0x1080)); }
inline std::uint8_t ByteAt(const SettingsBytes& bytes, int address) { return bytes.at(static_cast<std::size_t>(address - 0x1080)); }

}  // namespace k9r
