#include "core/PairSettingsCodec.h"

#include <algorithm>

#include "core/BaseConversion.h"
#include "core/ByteMap.h"
#include "core/PairCodes.h"
#include "core/SetupImage.h"
#include "core/TimeTables.h"

namespace k9r {

namespace {

using paircodes::BypassBit;
using paircodes::DecodeRule;
using paircodes::GroupEffect;

constexpr std::uint8_t kBypassMask = 0x80;
constexpr int kModeFour = 4;
constexpr int kModeNineteen = 19;
constexpr int kRKeyFirstPair = paircodes::kRKeyGroupFirstPair;
constexpr int kRKeySecondPair = kRKeyFirstPair + 1;
constexpr int kThreePairFirstPair = paircodes::kThreePairFirstPair;

bool IsRKeyGroupMode(std::optional<int> mode) {
  return mode == paircodes::kRKeyGroupModeA || mode == paircodes::kRKeyGroupModeB;
}

// The pair a group mode starts at; a single-pair mode starts at its pair.
int FirstPairOf(int mode, int pair) {
  if (mode == paircodes::kThreePairMode) return kThreePairFirstPair;
  if (IsRKeyGroupMode(mode)) return kRKeyFirstPair;
  return pair;
}

// Which of the mode's code bytes the pair stores.
std::size_t CodeIndexOf(int mode, int pair) {
  const int index = std::clamp(pair - FirstPairOf(mode, pair), 0, paircodes::ModeCodeOf(mode).pairCount - 1);
  return static_cast<std::size_t>(index);
}

// A stored code with or without the emergency-stop bypass.
bool IsCode(std::uint8_t stored, int code) { return (stored | kBypassMask) == (code | kBypassMask); }

class PairDecoder {
 public:
  PairDecoder(const SettingsBytes& bytes, UnitSettings& settings) : bytes_(bytes), settings_(settings) {}

  // The window's decoding of one pair from its own bytes: true when it
  // showed a mode, on this pair or on the group the bytes belong to (pair
  // 5's three-pair bytes show the group on pairs 2-4, not on pair 5).
  bool DecodeOwnBytes(int pair) {
    const auto row = paircodes::FindDecodeRow(ByteText(F(pair)), ByteText(S(pair)));
    if (!row) return false;
    switch (row->rule) {
      case DecodeRule::Mode:
        return Show(row->mode, pair);
      case DecodeRule::ModeThenEms:
        Show(row->mode, pair);
        settings_.pairs[static_cast<std::size_t>(pair)].ems = static_cast<EmsChoice>(row->ems);
        return true;
      case DecodeRule::RKeyGroup:
        return RKeyGroupRule(pair);
      case DecodeRule::ThreePairs:
        return StoresThreePairGroup() && Show(paircodes::kThreePairMode, kThreePairFirstPair);
      case DecodeRule::Mode4OrRKeyGroup:
        if ((pair == kRKeyFirstPair || pair == kRKeySecondPair) && S(pair) == 0 && StoresRKeyGroup()) {
          return Show(paircodes::kRKeyGroupModeB, kRKeyFirstPair);
        }
        return Show(kModeFour, pair);
      case DecodeRule::Mode4UnlessRKeySecondHalf:
        // Pair R3/R4 as the second half of a Mode 21 group is shown with
        // pair R1/R2, which has not shown it here.
        if (pair == kRKeySecondPair && S(pair) == 0 && StoresRKeyGroup()) return false;
        return Show(kModeFour, pair);
    }
    return false;
  }

  // Pairs R1/R2 and R3/R4 after the others: a three-pair group that pair
  // South/North has shown, an R-key group, or two pairs of their own.
  void DecodeRKeyPairs() {
    if (StoresThreePairGroup()) {
      Show(paircodes::kThreePairMode, kThreePairFirstPair);
      return;
    }
    DecodeOwnBytes(kRKeyFirstPair);
    if (!IsRKeyGroupMode(Pair(kRKeyFirstPair).mode)) DecodeOwnBytes(kRKeySecondPair);
  }

 private:
  std::uint8_t F(int pair) const { return ByteAt(bytes_, bytemap::PairFunctionAddress(pair)); }
  std::uint8_t S(int pair) const { return ByteAt(bytes_, bytemap::PairOptionAddress(pair)); }
  PairSettings& Pair(int pair) { return settings_.pairs[static_cast<std::size_t>(pair)]; }

  // The mode on every pair it covers from `first` on, each pair with the
  // emergency-stop choice the preset shows for its stored function byte.
  bool Show(int mode, int first) {
    const paircodes::ModeCode& code = paircodes::ModeCodeOf(mode);
    for (int i = 0; i < code.pairCount; ++i) {
      const int pair = first + i;
      const int function = code.function[static_cast<std::size_t>(i)];
      Pair(pair).mode = mode;
      switch (code.bypass) {
        case BypassBit::Clear: Pair(pair).ems = EmsChoice::ControlByEms; break;
        case BypassBit::Set: Pair(pair).ems = EmsChoice::BypassEms; break;
        case BypassBit::Selection:
        case BypassBit::SelectionThenSet:
          // The lists show a bypass for the bypassed code only: Mode 5
          // read from "A1" shows "Control by EMS".
          Pair(pair).ems = F(pair) == (function | kBypassMask) ? EmsChoice::BypassEms : EmsChoice::ControlByEms;
          break;
      }
    }
    return true;
  }

  bool RKeyGroupFlagSet() const {
    return bytemap::BitAt(ByteAt(bytes_, bytemap::kGroupFlags), bytemap::kGroupRKeyPairsBit) == 1;
  }

  // The R-key group mode whose second pair R3/R4 stores, or 0.
  int RKeyModeOfSecondPair() const {
    for (int mode : {paircodes::kRKeyGroupModeA, paircodes::kRKeyGroupModeB}) {
      const paircodes::ModeCode& code = paircodes::ModeCodeOf(mode);
      if (IsCode(F(kRKeySecondPair), code.function[1]) && S(kRKeySecondPair) == code.option[1]) return mode;
    }
    return 0;
  }

  // F "26" or "A6" with S "40": Mode 19, or on pair R1/R2 with the group
  // flag set the first pair of an R-key group.
  bool RKeyGroupRule(int pair) {
    if (pair != kRKeyFirstPair || !RKeyGroupFlagSet()) return Show(kModeNineteen, pair);
    if (const int groupMode = RKeyModeOfSecondPair()) return Show(groupMode, kRKeyFirstPair);
    // A bypassed first half without its second half matches nothing.
    if (F(pair) & kBypassMask) return false;
    return Show(kModeNineteen, pair);
  }

  // Pair R1/R2 stores the first half of an R-key group and the flag is set.
  bool StoresRKeyGroup() const {
    const paircodes::ModeCode& code = paircodes::ModeCodeOf(paircodes::kRKeyGroupModeB);
    return IsCode(F(kRKeyFirstPair), code.function[0]) && S(kRKeyFirstPair) == code.option[0] && RKeyGroupFlagSet();
  }

  bool StoresThreePairGroup() const {
    const paircodes::ModeCode& code = paircodes::ModeCodeOf(paircodes::kThreePairMode);
    for (int i = 0; i < code.pairCount; ++i) {
      const auto index = static_cast<std::size_t>(i);
      const int pair = kThreePairFirstPair + i;
      if (!IsCode(F(pair), code.function[index]) || S(pair) != code.option[index]) return false;
    }
    return true;
  }

  const SettingsBytes& bytes_;
  UnitSettings& settings_;
};

void AddPairProblem(const SettingsBytes& bytes, int pair, std::vector<DecodeProblem>& problems) {
  const int address = bytemap::PairFunctionAddress(pair);
  problems.push_back({address, ByteAt(bytes, address),
                      "function and option bytes " + ByteText(ByteAt(bytes, address)) + " " +
                          ByteText(ByteAt(bytes, address + 1)) + " name no mode of this pair"});
}

std::uint8_t WithBit(std::uint8_t byte, int position, bool set) {
  const auto mask = static_cast<std::uint8_t>(1u << (8 - position));
  return set ? static_cast<std::uint8_t>(byte | mask) : static_cast<std::uint8_t>(byte & ~mask);
}

bool BreaksGroups(std::optional<int> mode) {
  return mode && paircodes::ModeCodeOf(*mode).group == GroupEffect::BreaksGroups;
}

// The flags of 0x10CE as the window's presets leave them: a group sets its
// flag; a preset that breaks groups on R1/R2 or R3/R4 clears the R-key
// flag, and breaking the three-pair group clears its flag. A pair whose
// mode stays as the base has it changes no flag.
std::uint8_t EncodeGroupFlags(const UnitSettings& settings, const UnitSettings& base, std::uint8_t flags) {
  const auto newlyBreaks = [&](int pair) {
    const auto index = static_cast<std::size_t>(pair);
    return settings.pairs[index].mode != base.pairs[index].mode && BreaksGroups(settings.pairs[index].mode);
  };
  if (IsRKeyGroupMode(settings.pairs[kRKeyFirstPair].mode)) {
    flags = WithBit(flags, bytemap::kGroupRKeyPairsBit, true);
  } else if (newlyBreaks(kRKeyFirstPair) || newlyBreaks(kRKeySecondPair)) {
    flags = WithBit(flags, bytemap::kGroupRKeyPairsBit, false);
  }
  const bool threePairs = settings.pairs[kThreePairFirstPair].mode == paircodes::kThreePairMode;
  const bool threePairsBefore = base.pairs[kThreePairFirstPair].mode == paircodes::kThreePairMode;
  if (threePairs || threePairsBefore) flags = WithBit(flags, bytemap::kGroupThreePairsBit, threePairs);
  return flags;
}

}  // namespace

bool ModeOffersEmsChoice(int mode) {
  const BypassBit bypass = paircodes::ModeCodeOf(mode).bypass;
  return bypass == BypassBit::Selection || bypass == BypassBit::SelectionThenSet;
}

std::optional<std::string> DecodeDelay(const SettingsBytes& bytes, int address, std::vector<DecodeProblem>& problems) {
  const std::uint8_t byte = ByteAt(bytes, address);
  if (const auto text = timetables::DecodeKnownDelayTime(ByteText(byte))) return std::string(*text);
  problems.push_back({address, byte, "no delay time is stored as " + ByteText(byte)});
  return std::nullopt;
}

void EncodeTime(const std::optional<std::string>& text, int address, SettingsBytes& bytes) {
  if (!text) return;
  if (const auto byte = timetables::TimeByteOf(*text)) ByteAt(bytes, address) = *byte;
}

void DecodePairs(const SettingsBytes& bytes, UnitSettings& settings, std::vector<DecodeProblem>& problems) {
  PairDecoder decoder(bytes, settings);
  for (int pair : {0, 1, 2}) decoder.DecodeOwnBytes(pair);
  if (settings.model == UnitModel::SixPair) decoder.DecodeOwnBytes(5);
  decoder.DecodeRKeyPairs();
  // A pair no rule showed keeps what the window showed before: here, nothing.
  for (int pair = 0; pair < PairCountOf(settings.model); ++pair) {
    if (!settings.pairs[static_cast<std::size_t>(pair)].mode) AddPairProblem(bytes, pair, problems);
  }

  for (int pair = 0; pair < PairCountOf(settings.model); ++pair) {
    PairSettings& shown = settings.pairs[static_cast<std::size_t>(pair)];
    shown.interlockDelay = DecodeDelay(bytes, bytemap::InterlockDelayAddress(pair), problems);
    shown.firstKeyDelay = DecodeDelay(bytes, bytemap::FirstKeyAccDelayAddress(pair), problems);
    shown.secondKeyDelay = DecodeDelay(bytes, bytemap::SecondKeyAccDelayAddress(pair), problems);
  }
}

void EncodePairs(const UnitSettings& settings, const UnitSettings& base, SettingsBytes& bytes) {
  for (int pair = 0; pair < PairCountOf(settings.model); ++pair) {
    const PairSettings& wanted = settings.pairs[static_cast<std::size_t>(pair)];
    EncodeTime(wanted.interlockDelay, bytemap::InterlockDelayAddress(pair), bytes);
    EncodeTime(wanted.firstKeyDelay, bytemap::FirstKeyAccDelayAddress(pair), bytes);
    EncodeTime(wanted.secondKeyDelay, bytemap::SecondKeyAccDelayAddress(pair), bytes);
    if (!wanted.mode) continue;
    const paircodes::ModeCode& code = paircodes::ModeCodeOf(*wanted.mode);
    const std::size_t index = CodeIndexOf(*wanted.mode, pair);
    bool bypass = wanted.ems == EmsChoice::BypassEms;
    if (code.bypass == BypassBit::Set) bypass = true;
    if (code.bypass == BypassBit::Clear) bypass = false;
    ByteAt(bytes, bytemap::PairFunctionAddress(pair)) =
        static_cast<std::uint8_t>((code.function[index] & ~kBypassMask) | (bypass ? kBypassMask : 0));
    ByteAt(bytes, bytemap::PairOptionAddress(pair)) = static_cast<std::uint8_t>(code.option[index]);
  }
  std::uint8_t& flags = ByteAt(bytes, bytemap::kGroupFlags);
  flags = EncodeGroupFlags(settings, base, flags);
}

void DecodeF1Key(const SettingsBytes& bytes, UnitSettings& settings, std::vector<DecodeProblem>& problems) {
  const std::uint8_t byte = ByteAt(bytes, bytemap::kF1Function);
  const std::string bits = BitPattern(byte);
  const auto bitAt = [&](int position) { return bits[static_cast<std::size_t>(position - 1)]; };
  const std::string key{bitAt(bytemap::kF1EmsBypassBit), bitAt(bytemap::kF1ToggleBitA), bitAt(bytemap::kF1ToggleBitB)};
  if (const auto row = paircodes::FindF1KeyRow(key)) {
    settings.f1Function = static_cast<F1Function>(row->mode);
    settings.f1Ems = static_cast<EmsChoice>(row->ems);
  } else {
    problems.push_back({bytemap::kF1Function, byte, "the F1 key's bits " + key + " name no F1 setting"});
  }
  settings.f1Delay = DecodeDelay(bytes, bytemap::kF1Delay, problems);
}

void EncodeF1Key(const UnitSettings& settings, SettingsBytes& bytes) {
  EncodeTime(settings.f1Delay, bytemap::kF1Delay, bytes);
  if (!settings.f1Function) return;
  const std::string_view key =
      paircodes::F1KeyOf(static_cast<int>(*settings.f1Function), static_cast<int>(settings.f1Ems));
  std::uint8_t& byte = ByteAt(bytes, bytemap::kF1Function);
  byte = WithBit(byte, bytemap::kF1EmsBypassBit, key[0] == '1');
  byte = WithBit(byte, bytemap::kF1ToggleBitA, key[1] == '1');
  byte = WithBit(byte, bytemap::kF1ToggleBitB, key[2] == '1');
}

}  // namespace k9r
