// Writing the editor's image into a unit: the two checks of the upper half
// of the image, and the hand-over to the link, which asks the question in
// its session.
#include "core/ByteMap.h"
#include "core/SetupImage.h"
#include "editor/DeviceLink.h"
#include "editor/MainWindow.h"
#include "editor/PortSelector.h"
#include "editor/UnitTransfer.h"
#include "editor/UnsavedWork.h"

namespace k9r {

namespace {

// A cell typed by hand may hold fewer or more than two digits: an empty one
// counts as 00, one digit gets a leading 0, three are cut to two.
std::string NormalisedCell(const std::string& text) {
  switch (text.size()) {
    case 0: return "00";
    case 1: return "0" + text;
    case 3: return text.substr(0, 2);
    default: return text;
  }
}

}  // namespace

WriteRequest UnitTransfer::WriteRequestFromCells() const {
  WriteRequest request;
  request.model = ModelOfTypeText(window_.Controls().Get<TextField>("RC_MODETYPES").Text());
  for (int cell = bytemap::kFirstUpperCell; cell < SetupImage::kCellCount; ++cell) {
    const std::string text = window_.Image().CellText(cell);
    const std::string normalised = NormalisedCell(text);
    if (!IsHexByteText(normalised) || normalised.size() != 2) {
      if (request.imageFault.empty()) {
        request.imageFault = "cell " + AddressText(0x1000 + cell) + " holds \"" + text + "\", which is no byte";
      }
      continue;
    }
    request.image.push_back(static_cast<std::uint8_t>(ParseHex(normalised)));
  }
  return request;
}

void UnitTransfer::WriteSetupData() {
  UserInterface& ui = window_.Ui();
  ProgressBar& progress = window_.ProgressBar1();
  Button& readButton = window_.Controls().Get<Button>("READ_SETUP_DATA");
  Button& writeButton = window_.Controls().Get<Button>("WRITE_SETUP_DATA");
  progress.SetValue(0);
  // The question comes once the unit is known, with what the write changes
  // in it; what makes a write impossible is said before that.
  if (ui.Busy()) {
    window_.RefreshSetupButtons();
    window_.EnableFormControls();
    return;
  }
  if (!HoldsSetup(window_.Image())) {
    window_.Messages().Show(10, "SETUP-DATA must be loaded,Please", " K9R Message", MessageIcon::Warning,
                                MessageButtons::Ok);
    ui.SetBusy(false);
    progress.SetValue(100);
    return;
  }
  for (int cell = bytemap::kFirstUpperCell; cell < SetupImage::kCellCount; ++cell) {
    if (window_.Image().CellText(cell).size() != 2) {
      ui.ShowMessage(MessageIcon::Information, ui.Translate("MORU5-T Message"),
                     ui.Translate("WRITE SETUP_DATA CHECK IS INCORRECT!!! "), MessageButtons::Ok);
      progress.SetValue(100);
      return;
    }
  }

  ui.SetBusy(true);
  readButton.SetEnabled(false);
  writeButton.SetEnabled(false);
  window_.DisableFormControls();
  progress.SetValue(20);
  const std::string device = window_.Ports().LinkDevice();
  WriteRequest request = WriteRequestFromCells();
  request.beforeErase = [this, &device, &request](const UnitInformation& unit, const Bytes& current) {
    return ConfirmBeforeErase(device, unit, current, request.image);
  };
  lastWriteBackup_.clear();
  lastWriteStop_ = WriteStop::None;
  Link().Write(device, request);
  // Answered No, the write leaves nothing behind, not even its progress.
  progress.SetValue(Link().LastResult().outcome == LinkOutcome::Cancelled ? 0 : 100);
  readButton.SetEnabled(true);
  window_.RefreshSetupButtons();
  window_.EnableFormControls();
  ui.SetBusy(false);
  // The unit now holds the settings: reading it back loses nothing.
  if (Link().LastResult().Succeeded() || lastWriteStop_ == WriteStop::NothingToChange) {
    window_.Unsaved().MarkSettingsSaved();
  }
}

}  // namespace k9r
