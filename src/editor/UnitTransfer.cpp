// Reading a unit into the editor through the transfer service, and the
// identification of a loaded setup's cells. What the editor showed before
// comes back whenever a read ends without a unit to show.
#include "editor/UnitTransfer.h"
#include "editor/UnsavedWork.h"

#include "core/SetupIdentity.h"
#include "editor/DeviceLink.h"
#include "editor/MainWindow.h"
#include "editor/ModePresets.h"
#include "editor/SetupFileHistory.h"
#include "editor/UnitFunctions.h"
#include "editor/UnitInformation.h"
#include "editor/WindowTransferLink.h"
#include "transfer/SetupRefusal.h"
#include "transfer/TransferSession.h"
#include "transfer/UnitReading.h"

namespace k9r {

namespace {

constexpr const char* kUnitInformationFields[] = {"RC_ID_CODE", "SERIAL_NUMBER_TXT", "TX_DATE", "RX_DATE",
                                                  "RC_MODETYPES"};

}  // namespace

UnitTransfer::UnitTransfer(MainWindow& window) : window_(window) {
  window.SetCommandAction(Command::ReadSetupData, [this] { ReadSetupData(); });
  window.SetCommandAction(Command::WriteSetupData, [this] { WriteSetupData(); });
  window.SetLoadedImageDecoder([this] {
    DecodeCells();
    return lastImageAccepted_;
  });
}

DeviceLink& UnitTransfer::Link() const { return window_.Link(); }

TransferSession UnitTransfer::Session(TransferLink& link, LinkHost& host) const {
  return {window_.Ui(), window_.Messages(), host, link, backups_, window_.Settings().CodePage()};
}

void UnitTransfer::ReadSetupData() {
  if (!window_.Unsaved().MayReplace()) return;
  window_.Unsaved().SetReplacing(true);
  TakeImage(ImageSource::Unit);
  window_.Unsaved().SetReplacing(false);
  if (!lastReadDecoded_) return;
  window_.Unsaved().MarkSaved();
  // The setup is the unit's now: Save asks where to keep it.
  window_.Files().ForgetCurrent();
}

bool UnitTransfer::DecodeCells() {
  TakeImage(ImageSource::Cells);
  return lastReadDecoded_;
}

void UnitTransfer::TakeImage(ImageSource source) {
  lastImageAccepted_ = false;
  window_.Functions().TrimPowerSwitchList();
  MarkUnitInformationFields(window_);
  const RunEnd end = source == ImageSource::Unit ? ReadUnit() : DecodeShownCells();
  lastReadDecoded_ = end == RunEnd::Decoded;
}

UnitTransfer::RunEnd UnitTransfer::ReadUnit() {
  const WindowSnapshot before = WindowSnapshot::Take(window_);
  WindowTransferLink link(window_);
  MainWindowLinkHost host = window_.LinkHost();
  TransferSession session = Session(link, host);
  UnitReading reading(session, [this](Setup& setup) { return ShowReadSetup(setup); });
  const UnitRead read = reading.Read(window_.EditedSetup());
  if (!read.shown) {
    // The read said why it ended; the editor goes back to what it showed.
    before.Restore(window_);
    window_.EnableFormControls();
  }
  return read.decoded ? RunEnd::Decoded : RunEnd::Stopped;
}

bool UnitTransfer::ShowReadSetup(Setup& setup) {
  lastImageAccepted_ = true;
  for (int cell = 0; cell < SetupImage::kCellCount; ++cell) {
    window_.Image().SetCellText(cell, setup.cells[static_cast<std::size_t>(cell)]);
  }
  for (const char* field : kUnitInformationFields) {
    window_.Controls().Get<TextField>(field).SetText(setup.Text(field));
  }
  ApplyLayout(setup.model == UnitModel::SixPair ? Model::SixPair : Model::Standard);
  // The settings shown are the unit's own: the bypass it stores stays.
  window_.Presets().KeepStoredBypass(true);
  const bool shown = ShowImageSettings();
  // Showing the settings may have put the block in canonical form.
  setup.cells = window_.EditedSetup().cells;
  return shown;
}

UnitTransfer::RunEnd UnitTransfer::DecodeShownCells() {
  const WindowSnapshot before = WindowSnapshot::Take(window_);
  if (IdentifyCells(before) == Identified::Refused) return RunEnd::Stopped;
  lastImageAccepted_ = true;
  return ShowImageSettings() ? RunEnd::Decoded : RunEnd::Stopped;
}

UnitTransfer::Identified UnitTransfer::IdentifyCells(const WindowSnapshot& before) {
  ShowIdCode(window_);
  const std::string id = window_.Controls().Get<TextField>("RC_ID_CODE").Text();
  TextField& modelType = window_.Controls().Get<TextField>("RC_MODETYPES");
  const std::optional<UnitModel> model = ModelOfLoadedSetup(modelType.Text(), id);
  if (model == UnitModel::SixPair) {
    ApplyLayout(Model::SixPair);
    return Identified::Known;
  }
  if (model) {
    modelType.SetText(kStandardModelText);
    ApplyLayout(Model::Standard);
    return Identified::Known;
  }
  modelType.SetText(kUnknownModelText);
  window_.ProgressBar1().SetValue(100);
  RefuseIdCode(window_.Ui(), false, id);
  before.Restore(window_);
  window_.EnableFormControls();
  return Identified::Refused;
}

void UnitTransfer::ApplyLayout(Model model) {
  // The standard unit's F1 key, then pair 5 of the six-pair unit, then the
  // two front views, in this order.
  struct LayoutControl {
    const char* name;
    bool onStandardUnit;
  };
  static constexpr LayoutControl kLayout[] = {
      {"Label1(87)", true},          {"F1_MODE", true},     {"ACCDELAY_DOWN_F1", true},
      {"Label1(64)", true},          {"TIME_ACCDELAY_DN_F1", true}, {"Label1(70)", true},
      {"PAIR5_FRAME", false},        {"Picture1", true},    {"Picture2", false},
  };
  const bool standard = model == Model::Standard;
  for (const LayoutControl& control : kLayout) {
    window_.Controls().Get<Control>(control.name).SetVisible(control.onStandardUnit == standard);
  }
}

}  // namespace k9r
