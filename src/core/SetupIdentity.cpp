#include "core/SetupIdentity.h"

#include "core/ByteMap.h"
#include "core/CanonicalForm.h"
#include "core/SetupImage.h"

namespace k9r {

namespace {

constexpr const char* kModelField = "RC_MODETYPES";

}  // namespace

bool IsKnownIdCode(std::string_view idCode) { return idCode.starts_with("24") || idCode.starts_with("00"); }

std::string IdCodeRefusal(std::string_view subject, const std::optional<std::string>& idCode) {
  if (idCode) {
    return std::string(subject) + " " + *idCode + " is of no known type (a known ID code begins with 24 or 00).";
  }
  return std::string(subject) + " cannot be read: its cells " + AddressText(bytemap::kIdCode) + "-" +
         AddressText(bytemap::kIdCode + bytemap::kIdCodeSize - 1) + " hold no valid digits.";
}

std::optional<std::string> TakeLoadedSetup(Setup& setup) {
  if (setup.Text(kModelField) == kSixPairModelText) {
    setup.model = UnitModel::SixPair;
  } else {
    const std::optional<std::string> idCode = DecodeSettings(setup.SettingsBlock()).settings.idCode;
    if (!idCode || !IsKnownIdCode(*idCode)) return IdCodeRefusal("The ID code", idCode);
    setup.SetText(kModelField, kStandardModelText);
    setup.model = UnitModel::Standard;
  }
  const SettingsBytes canonical = CanonicalForm(setup.SettingsBlock(), setup.model).bytes;
  for (std::size_t i = 0; i < canonical.size(); ++i) setup.cells[Setup::kFirstBlockCell + i] = ByteText(canonical[i]);
  return std::nullopt;
}

}  // namespace k9r
