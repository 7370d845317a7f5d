#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ByteChanges.h"
#include "core/SettingFields.h"
#include "core/SettingsCodec.h"
#include "core/Setup.h"
#include "words/SettingWords.h"

namespace k9r {

// The settings as the window names them for a reader: `k9r show` prints
// them, `k9r diff` and a write's question list what changes, and the
// settings report lays them out on paper.
struct WordedSetting {
  std::string caption;
  std::string value;
};

struct WordedGroup {
  std::string heading;
  std::vector<WordedSetting> settings;
};

// The settings block of a setup, read by the codec for the setup's model.
DecodedSettings DecodeSetup(const Setup& setup);

// "R/C INFORMATION", "    R1 /  R2" as "R1 / R2", "RECEIVER FUNCTION" ...
std::string GroupHeading(const SettingWords& words, SettingGroup group, int pair);
// "Power-On Mode", "1st Key", "2nd Key Acc. Delay" ...: the caption of the
// field's label, single-spaced, without the colon after it. A pair's mode
// decides how its second key's delay is named.
std::string CaptionOf(const SettingWords& words, const SettingField& field, const UnitSettings& settings);
// The item the field names with its unit ("0.5 sec"), or the field's own
// text; "unknown" when the bytes do not give the setting.
std::string ValueOf(const SettingWords& words, const SettingField& field);
// A label's caption, single-spaced, without the colon after it.
std::string LabelCaption(const SettingWords& words, std::string_view label);

// The unit information (the ID code as the codec reads it, the rest as the
// setup holds it), then each group of settings in the window's order,
// leaving out what the window hides as the others stand, and what
// `applies` says does not apply. A group without a shown setting is left
// out.
using SettingApplies = std::function<bool(const SettingField& field)>;
std::vector<WordedGroup> SettingsInWords(const SettingWords& words, const Setup& setup, const UnitSettings& settings,
                                         const SettingApplies& applies = {});

// The bytes that name no setting, each as "ADDRESS BYTE" with the reason;
// no settings when every byte was understood.
WordedGroup UndecodedBytes(const DecodedSettings& decoded);

// What a write of `image` changes in a unit that holds `current`, one line
// a setting ("R1 / R2, Pair / Mode: Mode 1 → Mode 4"), then the lines of
// the other bytes that change (ByteChangeLines). With addresses, each
// setting's line ends with the bytes that hold it (AddressesInWords).
enum class WithAddresses { No, Yes };
std::vector<std::string> ChangesInWords(const SettingWords& words, const std::vector<std::uint8_t>& current,
                                        const std::vector<std::uint8_t>& image, UnitModel model,
                                        WithAddresses addresses = WithAddresses::No);
// What a setting's line adds to say why it changes: ", which Mode 14 on
// Up / Down needs" after a power-on mode that a pair's mode made inching;
// empty for any other change.
std::string WhyTheChange(const SettingWords& words, const SettingDifference& difference, const UnitSettings& after);
// "Byte 10C5, which names no setting: 12 → 77" for each such byte, and one
// line for all the bytes that hold a setting that stays the same in
// another form: "5 bytes are written in this program's form; their
// settings stay the same: 10A0, 10A2, ...".
std::vector<std::string> ByteChangeLines(const SettingWords& words, const std::vector<ByteChange>& changes);
// " (1095, 1096)"; empty for no address.
std::string AddressesInWords(const std::vector<int>& addresses);

}  // namespace k9r
