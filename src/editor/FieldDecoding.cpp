// Setting every control from the image: the block is put in canonical form
// and the settings it holds are shown.
#include "core/ByteMap.h"
#include "core/CanonicalForm.h"
#include "editor/MainWindow.h"
#include "editor/ModePresets.h"
#include "editor/SettingsProjection.h"
#include "editor/UnitTransfer.h"
#include "transfer/UnitReading.h"

namespace k9r {

namespace {

// Every cell of the block holds its byte in canonical form afterwards.
void WriteBlock(SetupImage& image, const SettingsBytes& bytes) {
  for (int address = bytemap::kUpperHalf; address < bytemap::kUpperHalf + bytemap::kUpperHalfSize; ++address) {
    const int cell = ImageCellIndex(address);
    image.SetCellText(cell, DecodedCellText(image.CellText(cell), ByteAt(bytes, address)));
  }
}

}  // namespace

bool UnitTransfer::ShowImageSettings() {
  SetupImage& image = window_.Image();
  const CanonicalBlock canonical = CanonicalForm(image.SettingsBlock(), image.Model());
  // The handlers of the lists being set read the block as they store: they
  // read the canonical one, and what they store counts for nothing.
  WriteBlock(image, canonical.bytes);
  window_.Projection().Show(canonical.settings, canonical.bytes);
  WriteBlock(image, canonical.bytes);

  window_.Presets().KeepStoredBypass(false);
  if (!AcceptPowerOnMode(window_.Ui(), canonical.settings)) {
    window_.EnableFormControls();
    return false;
  }
  window_.ProgressBar1().SetValue(100);
  return true;
}

}  // namespace k9r
