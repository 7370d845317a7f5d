#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/SettingsCodec.h"

// The form in which the editor keeps a settings block: every setting the
// bytes name is written the way the editor writes it when the user picks
// it (pair bytes 38 00 of Mode 1 become B8 00, a delay stored as 0D
// becomes 12, an F1 toggle gets both its toggle bits). Bytes that name no
// setting stay as they are, and so do the group flags, which the unit
// reads as stored. Putting a block in canonical form changes what it says
// in one way only: a pair's Mode 13, 14 or 15 gets the inching power-on
// mode it needs, which its preset selects (see InchingModes.h).
namespace k9r {

// Why canonical form rewrites the bytes of one part of the block.
struct CanonicalRule {
  int firstAddress;
  int lastAddress;
  std::string_view rewrites;
};

// Every rule, in address order.
const std::vector<CanonicalRule>& CanonicalRules();

struct CanonicalChange {
  int address;
  std::uint8_t stored;
  std::uint8_t canonical;
  std::string_view rule;  // the CanonicalRule's text

  friend bool operator==(const CanonicalChange&, const CanonicalChange&) = default;
};

struct CanonicalBlock {
  SettingsBytes bytes;
  std::vector<CanonicalChange> changes;  // in address order
  // What the canonical block says.
  UnitSettings settings;
};

CanonicalBlock CanonicalForm(const SettingsBytes& bytes, UnitModel model);

}  // namespace k9r
