// Reading a unit into the editor: the unit read, and the identification
// of the image with the repair of an erased unit. What the editor showed
// before comes back whenever a read ends without a unit to show.
#include "editor/UnitTransfer.h"
#include "editor/UnsavedWork.h"

#include <algorithm>
#include <chrono>

#include "core/ByteMap.h"
#include "core/SetupIdentity.h"
#include "editor/DeviceLink.h"
#include "editor/PortSelector.h"
#include "editor/SetupFileHistory.h"
#include "editor/MainWindow.h"
#include "editor/ModePresets.h"
#include "editor/OwnWords.h"
#include "editor/UnitFunctions.h"
#include "editor/UnitInformation.h"

namespace k9r {

namespace {

constexpr const char* kRestoredText =
    "Warning! Default System Setting Restored!\n"
    "*The system MUST be reset by copier or (\?\?\?\?) software before using again.\n"
    "**The system will not work without reset new IDCode and Function Parameters accordingly.";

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
  lastReadDecoded_ = RunDecode(source) == RunEnd::Decoded;
}

UnitTransfer::RunEnd UnitTransfer::RunDecode(ImageSource source) {
  window_.Functions().TrimPowerSwitchList();
  MarkUnitInformationFields(window_);
  const EditorState before = SaveEditorState();
  const bool readUnit = source != ImageSource::Cells;
  std::optional<Model> modelFlag;
  if (readUnit && !ReadUnit(source, modelFlag, before)) return RunEnd::Stopped;
  const Identified identified = IdentifyImage(modelFlag, source, before);
  if (identified == Identified::Refused) return RunEnd::Stopped;
  lastImageAccepted_ = true;
  // The nested run of a repair has kept what it read.
  if (readUnit && identified == Identified::Known) KeepBackup();
  if (!ShowImageSettings()) return RunEnd::Stopped;
  // The read says it went well once the form shows what it read; a repair
  // has said what it did.
  if (source == ImageSource::Unit && identified == Identified::Known) {
    window_.LinkHost().ShowNotice(LinkNotice{LinkEvent::ReadDone, {}, 0, {}});
  }
  return RunEnd::Decoded;
}

bool UnitTransfer::ReadUnit(ImageSource source, std::optional<Model>& modelFlag, const EditorState& before) {
  UserInterface& ui = window_.Ui();
  ui.SetBusy(true);
  for (int cell = 0; cell < SetupImage::kCellCount; ++cell) window_.Image().SetCellText(cell, "FF");
  window_.ProgressBar1().SetValue(10);

  window_.DisableFormControls();
  const bool afterRepair = source == ImageSource::RepairedUnit;
  const LinkResult read = Link().Read(window_.Ports().LinkDevice(), afterRepair);
  window_.EnableFormControls();
  if (read.image) {
    for (std::size_t i = 0; i < read.image->size(); ++i) {
      window_.Image().SetCellText(bytemap::kFirstUpperCell + static_cast<int>(i), ByteText((*read.image)[i]));
    }
  }
  window_.ProgressBar1().SetValue(afterRepair && read.outcome != LinkOutcome::NoConnection ? 95 : 50);

  if (read.outcome == LinkOutcome::PasswordRefused) {
    window_.Messages().Show(15, "READ_DATA ERROR!!??", "K-9R Message", MessageIcon::Error, MessageButtons::Ok,
                                ui.Translate(read.failure));
    window_.ProgressBar1().SetValue(100);
  }
  if (!read.Succeeded()) {
    ui.SetBusy(false);
    window_.EnableFormControls();
    window_.ProgressBar1().SetValue(0);
    RestoreEditorState(before);
    return false;
  }

  window_.Presets().KeepStoredBypass(true);
  for (const char* name : {"SERIAL_NUMBER_TXT", "TX_DATE", "RX_DATE"}) {
    window_.Controls().Get<TextField>(name).SetText("");
  }
  const UnitInformation& unit = *read.unit;
  ShowSerialNumber(window_, unit.SerialCodeText());
  const std::string serialNumber = window_.Controls().Get<TextField>("SERIAL_NUMBER_TXT").Text();
  if (!serialNumber.starts_with("24")) {
    Refuse(OwnWords(ui,
                    "This unit's serial number %1 does not begin with 24: it is not a unit this program sets up.\n"
                    "Its settings were not taken into the editor, which still shows what it showed before.",
                    {serialNumber}),
           before);
    return false;
  }
  modelFlag = unit.IsSixPairModel() ? Model::SixPair : Model::Standard;
  ApplyLayout(*modelFlag);
  ShowProductionDates(window_, unit.DateText());
  window_.ProgressBar1().SetValue(85);
  return true;
}

UnitTransfer::Identified UnitTransfer::IdentifyImage(const std::optional<Model>& modelFlag, ImageSource source,
                                                   const EditorState& before) {
  const bool unitRead = source != ImageSource::Cells;
  ShowIdCode(window_);
  const std::string id = window_.Controls().Get<TextField>("RC_ID_CODE").Text();
  TextField& modelType = window_.Controls().Get<TextField>("RC_MODETYPES");
  if (!modelFlag && !unitRead && modelType.Text() == kSixPairModelText) {
    ApplyLayout(Model::SixPair);
    return Identified::Known;
  }
  if (IsKnownIdCode(id)) {
    const Model model = modelFlag.value_or(Model::Standard);
    modelType.SetText(model == Model::SixPair ? kSixPairModelText : kStandardModelText);
    ApplyLayout(model);
    return Identified::Known;
  }
  modelType.SetText(kUnknownModelText);
  // Only a block this very read found erased is repaired; a loaded file
  // never writes into a unit.
  if (unitRead && Link().LastResult().BlockErased()) return RepairErasedUnit(source, before);
  window_.ProgressBar1().SetValue(100);
  // Cells that hold no digits show error texts in the ID code field.
  const bool readable = !id.empty() && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
  const UserInterface& ui = window_.Ui();
  const IdCodeRefusal why = RefusalOfIdCode(unitRead, readable ? std::optional(id) : std::nullopt);
  Refuse(OwnWords(ui, why.english, {why.argument}) + "\n" +
             OwnWords(ui, "The settings were not taken into the editor, which still shows what it showed before."),
         before);
  return Identified::Refused;
}

UnitTransfer::Identified UnitTransfer::RepairErasedUnit(ImageSource source, const EditorState& before) {
  if (source == ImageSource::RepairedUnit) {
    Refuse(OwnWords(window_.Ui(),
                    "The unit's settings block is still erased after the default settings were written into it: the "
                    "repair did not succeed.\nCheck the connection and the unit, then read it again."),
           before);
    return Identified::Refused;
  }
  const std::string serialNumber = window_.Controls().Get<TextField>("SERIAL_NUMBER_TXT").Text();
  const auto kept = backups_.LatestSettings(serialNumber, window_.Settings().CodePage());
  const RepairChoice choice = kept ? AskHowToRepair(serialNumber, kept->mainFile) : RepairChoice::Defaults;
  if (choice == RepairChoice::Leave) {
    Refuse(OwnWords(window_.Ui(),
                    "Nothing was written: the settings block of unit %1 stays erased. Its settings are kept in\n%2\n"
                    "Read the unit again to write them back.",
                    {serialNumber, kept->mainFile.string()}),
           before);
    return Identified::Refused;
  }
  window_.DisableFormControls();
  window_.Controls().Get<TextField>("RC_MODETYPES").SetText(kUnknownModelText);
  window_.ProgressBar1().SetValue(50);
  WriteRequest repair = WriteRequestFromCells();
  if (choice == RepairChoice::Backup) {
    repair.image = kept->bytes;
    repair.imageFault.clear();
    // A failed write names the backup it was writing back.
    repair.beforeErase = [&kept](const UnitInformation&, const Bytes&) {
      return WriteGoAhead{true, kept->mainFile.string(), {}, {}};
    };
  } else {
    repair.repairRun = true;
  }
  const LinkResult written = Link().Write(window_.Ports().LinkDevice(), repair);
  window_.ProgressBar1().SetValue(70);
  if (!written.Succeeded()) {
    // The link has said why; a read now would only say it again.
    window_.ProgressBar1().SetValue(100);
    return AbandonRepair(before);
  }

  const RunEnd nested = RunDecode(ImageSource::RepairedUnit);
  window_.ProgressBar1().SetValue(99);
  if (nested != RunEnd::Decoded) {
    // The nested run has said why; the unit's state is unknown, so the
    // editor goes back to what it showed before this read.
    return AbandonRepair(before);
  }
  if (choice == RepairChoice::Backup) {
    window_.Ui().ShowMessage(MessageIcon::Information, OwnWords(window_.Ui(), " K9R Message"),
                             OwnWords(window_.Ui(), "The settings of unit %1 were written back from\n%2",
                                      {serialNumber, kept->mainFile.string()}),
                             MessageButtons::Ok);
  } else {
    window_.Messages().Show(37, kRestoredText, "MORU5-T Message", MessageIcon::Warning, MessageButtons::Ok);
  }
  window_.ProgressBar1().SetValue(100);
  return Identified::Repaired;
}

UnitTransfer::Identified UnitTransfer::AbandonRepair(const EditorState& before) {
  RestoreEditorState(before);
  window_.EnableFormControls();
  window_.Ui().SetBusy(false);
  return Identified::Refused;
}

UnitTransfer::RepairChoice UnitTransfer::AskHowToRepair(const std::string& serialNumber,
                                                        const std::filesystem::path& backup) {
  UserInterface& ui = window_.Ui();
  const std::string title = OwnWords(ui, " K9R Message");
  const MessageAnswer restore = ui.ShowMessage(
      MessageIcon::Question, title,
      OwnWords(ui, "The settings block of unit %1 is erased. Its own settings are kept in\n%2\n\nWrite them back into the unit?",
               {serialNumber, backup.string()}),
      MessageButtons::YesNo);
  if (restore == MessageAnswer::Yes) return RepairChoice::Backup;
  const MessageAnswer defaults = ui.ShowMessage(
      MessageIcon::Warning, title,
      OwnWords(ui,
               "Write the default settings of the unit's model into unit %1 instead?\n"
               "Cancel leaves the unit erased; its own settings stay in the backup.",
               {serialNumber}),
      MessageButtons::OkCancel);
  return defaults == MessageAnswer::Ok ? RepairChoice::Defaults : RepairChoice::Leave;
}

void UnitTransfer::KeepBackup() {
  if (!backups_.Enabled()) return;
  const std::string serialNumber = window_.Controls().Get<TextField>("SERIAL_NUMBER_TXT").Text();
  if (backups_.Keep(window_, serialNumber, std::chrono::system_clock::now())) return;
  window_.Ui().ShowMessage(MessageIcon::Warning, OwnWords(window_.Ui(), " K9R Message"),
                           OwnWords(window_.Ui(),
                                    "The settings read from unit %1 could not be kept as a backup in %2. Save them "
                                    "with File > Save before writing the unit.",
                                    {serialNumber, backups_.Folder().string()}),
                           MessageButtons::Ok);
}

void UnitTransfer::Refuse(const std::string& text, const EditorState& before) {
  window_.Ui().SetBusy(false);
  window_.Ui().ShowMessage(MessageIcon::Warning, OwnWords(window_.Ui(), " K9R Message"), text, MessageButtons::Ok);
  RestoreEditorState(before);
  window_.EnableFormControls();
}

UnitTransfer::EditorState UnitTransfer::SaveEditorState() const { return WindowSnapshot::Take(window_); }

void UnitTransfer::RestoreEditorState(const EditorState& state) { state.Restore(window_); }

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
