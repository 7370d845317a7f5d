#include "transfer/SetupFileLoading.h"

#include <span>

#include "core/ByteMap.h"
#include "core/SetupIdentity.h"
#include "files/SetupFileStore.h"
#include "transfer/SetupFileMessages.h"
#include "transfer/SetupRefusal.h"
#include "transfer/UnitInformationText.h"
#include "transfer/UnitReading.h"

namespace k9r {

namespace {

// The ID code shown from the setup's cells, and the model it names: the
// six-pair model when the setup says so, else the standard model for a
// known ID code. False, having said why, for any other ID code.
bool IdentifyLoadedSetup(UserInterface& ui, Setup& setup) {
  const auto idCells = std::span(setup.cells).subspan(Setup::kFirstBlockCell, bytemap::kIdCodeSize);
  const std::string id = IdCodeText(ui, idCells);
  setup.SetText("RC_ID_CODE", id);
  if (HasBadDigit(id)) setup.SetText("SERIAL_NUMBER_TXT", kSerialNumberError);
  const std::optional<UnitModel> model = ModelOfLoadedSetup(setup.Text(kModelTypeField), id);
  if (!model) {
    RefuseIdCode(ui, false, id);
    return false;
  }
  setup.model = *model;
  if (*model == UnitModel::Standard) setup.SetText(kModelTypeField, kStandardModelText);
  return true;
}

}  // namespace

std::optional<Setup> LoadSetupForEditing(UserInterface& ui, const LanguageMessages& messages,
                                         const std::filesystem::path& mainFile, const std::string& codePage) {
  SetupFileLoad loaded = LoadSetupFile(mainFile, codePage);
  if (!loaded.setup) {
    TellSetupFileOutcome(ui, messages,
                         loaded.failure == SetupLoadFailure::CompanionMissing ? SetupFileOutcome::CompanionMissing
                                                                              : SetupFileOutcome::LoadFailed);
    return std::nullopt;
  }
  Setup& setup = *loaded.setup;
  if (!IdentifyLoadedSetup(ui, setup)) {
    TellSetupFileOutcome(ui, messages, SetupFileOutcome::LoadFailed);
    return std::nullopt;
  }
  // A power-on mode no unit holds is said, and the rest of the setup is
  // still taken: the editor shows it, and the user picks the mode.
  AcceptPowerOnMode(ui, PutInCanonicalForm(setup));
  TellSetupFileOutcome(ui, messages, SetupFileOutcome::Loaded, loaded.notes);
  return std::move(loaded.setup);
}

}  // namespace k9r
