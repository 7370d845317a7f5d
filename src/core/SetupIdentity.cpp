#include "core/SetupIdentity.h"

#include "core/ByteMap.h"
#include "core/CanonicalForm.h"
#include "core/Setup.h"
#include "core/SetupImage.h"
#include "core/TextArguments.h"

namespace k9r {

bool IsKnownIdCode(std::string_view idCode) { return idCode.starts_with("24") || idCode.starts_with("00"); }

IdCodeRefusal RefusalOfIdCode(bool unitRead, const std::optional<std::string>& idCode) {
  if (idCode) {
    return {unitRead ? "This unit's ID code %1 is of no known type (a known ID code begins with 24 or 00)."
                     : "The ID code %1 is of no known type (a known ID code begins with 24 or 00).",
            *idCode};
  }
  const std::string cells =
      AddressText(bytemap::kIdCode) + "-" + AddressText(bytemap::kIdCode + bytemap::kIdCodeSize - 1);
  return {unitRead ? "This unit's ID code cannot be read: its cells %1 hold no valid digits."
                   : "The ID code cannot be read: its cells %1 hold no valid digits.",
          cells};
}

std::optional<std::string> TakeLoadedSetup(Setup& setup) {
  if (setup.Text(kModelTypeField) == kSixPairModelText) {
    setup.model = UnitModel::SixPair;
  } else {
    const std::optional<std::string> idCode = DecodeSettings(setup.SettingsBlock()).settings.idCode;
    if (!idCode || !IsKnownIdCode(*idCode)) {
      const IdCodeRefusal why = RefusalOfIdCode(false, idCode);
      return FillArguments(why.english, {why.argument});
    }
    setup.SetText(kModelTypeField, kStandardModelText);
    setup.model = UnitModel::Standard;
  }
  const SettingsBytes canonical = CanonicalForm(setup.SettingsBlock(), setup.model).bytes;
  for (std::size_t i = 0; i < canonical.size(); ++i) setup.cells[Setup::kFirstBlockCell + i] = ByteText(canonical[i]);
  return std::nullopt;
}

bool IsSetupFirstIdCell(std::string_view text) { return text == "00" || text == "33"; }

bool HoldsSetup(const Setup& setup) {
  return IsSetupFirstIdCell(setup.cells[static_cast<std::size_t>(Setup::kFirstBlockCell)]);
}

}  // namespace k9r
