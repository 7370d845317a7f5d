/*
 * Decides whether a loaded setup is taken and as which model, words the refusal when it is not,
 * and puts the settings block in canonical form. TakeLoadedSetup decodes the ID code from the
 * block and picks the model from the model text or that code. It then sets the model, writes the
 * standard model's text and rewrites the block's cells through PutInCanonicalForm.
 */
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
  // Without a decoded code, %1 is the address range of the code's cells, first to last, each in
  // four hex digits.
  const std::string cells =
      AddressText(bytemap::kIdCode) + "-" + AddressText(bytemap::kIdCode + bytemap::kIdCodeSize - 1);
  return {unitRead ? "This unit's ID code cannot be read: its cells %1 hold no valid digits."
                   : "The ID code cannot be read: its cells %1 hold no valid digits.",
          cells};
}

std::optional<UnitModel> ModelOfLoadedSetup(std::string_view modelText, std::string_view idCode) {
  // The six-pair text is checked first, so that model is taken whatever the ID code says.
  if (modelText == kSixPairModelText) return UnitModel::SixPair;
  if (IsKnownIdCode(idCode)) return UnitModel::Standard;
  return std::nullopt;
}

std::optional<std::string> TakeLoadedSetup(Setup& setup) {
  const std::optional<std::string> idCode = DecodeSettings(setup.SettingsBlock()).settings.idCode;
  const std::optional<UnitModel> model = ModelOfLoadedSetup(setup.Text(kModelTypeField), idCode.value_or(""));
  if (!model) {
    const IdCodeRefusal why = RefusalOfIdCode(false, idCode);
    return FillArguments(why.english, {why.argument});
  }
  setup.model = *model;
  if (*model == UnitModel::Standard) setup.SetText(kModelTypeField, kStandardModelText);
  PutInCanonicalForm(setup);
  return std::nullopt;
}

UnitSettings PutInCanonicalForm(Setup& setup) {
  CanonicalBlock canonical = CanonicalForm(setup.SettingsBlock(), setup.model);
  for (std::size_t i = 0; i < canonical.bytes.size(); ++i) {
    std::string& cell = setup.cells[Setup::kFirstBlockCell + i];
    // DecodedCellText writes two upper-case digits unless the cell holds non-hex text that still
    // reads as the canonical byte.
    cell = DecodedCellText(cell, canonical.bytes[i]);
  }
  return std::move(canonical.settings);
}

bool IsSetupFirstIdCell(std::string_view text) { return text == "00" || text == "33"; }

bool HoldsSetup(const Setup& setup) {
  return IsSetupFirstIdCell(setup.cells[static_cast<std::size_t>(Setup::kFirstBlockCell)]);
}

}  // namespace k9r
