// Reading a unit into a setup: the unit read, and the identification of
// its settings block with the repair of an erased one. A read that ends
// without a unit to show leaves the setup shown before.
#include "transfer/UnitReading.h"

#include <chrono>
#include <span>

#include "core/ByteMap.h"
#include "core/DigitCode.h"
#include "core/OwnWords.h"
#include "core/SetupIdentity.h"
#include "core/SetupImage.h"
#include "core/UserInterface.h"
#include "device/LinkHost.h"
#include "transfer/LanguageMessages.h"
#include "transfer/LinkMessages.h"
#include "transfer/SetupRefusal.h"
#include "transfer/UnitBackups.h"
#include "transfer/UnitInformationText.h"
#include "transfer/UnitWriting.h"

namespace k9r {

namespace {

constexpr const char* kRestoredText =
    "Warning! Default System Setting Restored!\n"
    "*The system MUST be reset by copier or (\?\?\?\?) software before using again.\n"
    "**The system will not work without reset new IDCode and Function Parameters accordingly.";

std::span<const std::string> BlockCells(const Setup& setup) {
  return std::span<const std::string>(setup.cells).subspan(Setup::kFirstBlockCell);
}

}  // namespace

bool AcceptPowerOnMode(UserInterface& ui, const UnitSettings& settings) {
  // Busy is cleared whether or not the mode is accepted.
  ui.SetBusy(false);
  if (settings.powerOnMode) return true;
  ui.ShowMessage(MessageIcon::Error, " K9R Message", "1090H ==POWER ON MODE ERROR==", MessageButtons::Ok);
  return false;
}

bool ShowInCanonicalForm(UserInterface& ui, LinkHost& host, Setup& setup) {
  // PutInCanonicalForm changes setup in place. A refused power-on mode leaves the progress where
  // it was.
  if (!AcceptPowerOnMode(ui, PutInCanonicalForm(setup))) return false;
  host.SetProgress(100);
  return true;
}

UnitRead UnitReading::Read(const Setup& before) {
  shown_ = false;
  // read.setup starts as the setup before, and RunRead changes it only once its run gets as far as
  // showing.
  UnitRead read{false, false, before, {}};
  read.decoded = RunRead(false, read.setup) == RunEnd::Decoded;
  read.shown = shown_;
  // The last link operation, which after a failed repair is that repair's write.
  read.link = last_;
  return read;
}

UnitReading::RunEnd UnitReading::RunRead(bool afterRepair, Setup& shown) {
  // Works on a copy, so a run that stops before showing leaves the caller's setup as it was.
  Setup setup = shown;
  if (!ReadUnit(afterRepair, setup)) return RunEnd::Stopped;
  const Identified identified = Identify(afterRepair, setup);
  if (identified == Identified::Refused) return RunEnd::Stopped;
  // The nested run of a repair has kept what it read.
  if (identified == Identified::Known) KeepBackup(setup);
  // In a repair, the nested run shows the repaired setup first. The outer run then shows it again
  // here after RepairErasedUnit returns, and it sets shown_ true last.
  const bool showable = show_(setup);
  // What the nested read of a repair showed is shown again by the read
  // that repaired.
  shown_ = !afterRepair;
  // Set even when showing failed, so Read still gives back the setup as read.
  shown = setup;
  if (!showable) return RunEnd::Stopped;
  // The read says it went well once the setup shows; a repair has said
  // what it did.
  if (!afterRepair && identified == Identified::Known) {
    ShowLinkNotice(session_.ui, session_.messages, LinkNotice{LinkEvent::ReadDone, {}, 0, {}});
  }
  return RunEnd::Decoded;
}

bool UnitReading::ReadUnit(bool afterRepair, Setup& setup) {
  UserInterface& ui = session_.ui;
  ui.SetBusy(true);
  // Every cell starts as FF, so cells that the link's image does not cover stay FF.
  setup.cells.fill("FF");
  session_.host.SetProgress(10);

  last_ = session_.link.Read(afterRepair);
  const LinkResult& read = last_;
  if (read.image) {
    for (std::size_t i = 0; i < read.image->size(); ++i) {
      setup.cells[Setup::kFirstBlockCell + i] = ByteText((*read.image)[i]);
    }
  }
  // Only a nested read that did not end with NoConnection goes to 95; every other read goes to 50.
  session_.host.SetProgress(afterRepair && read.outcome != LinkOutcome::NoConnection ? 95 : 50);

  if (read.outcome == LinkOutcome::PasswordRefused) {
    session_.messages.Show(15, "READ_DATA ERROR!!??", "K-9R Message", MessageIcon::Error, MessageButtons::Ok,
                           ui.Translate(read.failure));
    session_.host.SetProgress(100);
  }
  // A failed read clears busy and progress and gives false, so RunRead stops with the shown setup
  // untouched.
  if (!read.Succeeded()) {
    ui.SetBusy(false);
    session_.host.SetProgress(0);
    return false;
  }

  const UnitInformation& unit = *read.unit;
  const std::string serialNumber = SerialNumberText(ui, unit.SerialCodeText());
  setup.SetText("SERIAL_NUMBER_TXT", serialNumber);
  // A bad code byte puts the error text at the front of the serial number, so this check refuses
  // it too. Any serial number kept as a backup therefore begins with 24.
  if (!serialNumber.starts_with("24")) {
    Refuse(OwnWords(ui,
                    "This unit's serial number %1 does not begin with 24: it is not a unit this program sets up.\n"
                    "Its settings were not taken into the editor, which still shows what it showed before.",
                    {serialNumber}));
    return false;
  }
  setup.model = unit.IsSixPairModel() ? UnitModel::SixPair : UnitModel::Standard;
  const std::string date = ProductionDateText(unit.DateText());
  setup.SetText("TX_DATE", date);
  setup.SetText("RX_DATE", date);
  session_.host.SetProgress(85);
  return true;
}

UnitReading::Identified UnitReading::Identify(bool afterRepair, Setup& setup) {
  // The ID code is the first kIdCodeSize cells of the block.
  const std::string id = IdCodeText(session_.ui, BlockCells(setup).first(bytemap::kIdCodeSize));
  setup.SetText("RC_ID_CODE", id);
  if (IsKnownIdCode(id)) {
    setup.SetText(kModelTypeField, setup.model == UnitModel::SixPair ? kSixPairModelText : kStandardModelText);
    return Identified::Known;
  }
  setup.SetText(kModelTypeField, kUnknownModelText);
  // Only a block this very read found erased is repaired.
  if (last_.BlockErased()) return RepairErasedUnit(afterRepair, setup);
  // Any other unknown ID code ends the read with progress 100 and a refusal that says it was read
  // from a unit.
  session_.host.SetProgress(100);
  RefuseIdCode(session_.ui, true, id);
  return Identified::Refused;
}

UnitReading::Identified UnitReading::RepairErasedUnit(bool afterRepair, Setup& setup) {
  UserInterface& ui = session_.ui;
  // A nested read that still finds the block erased ends the repair here, so a repair never loops.
  if (afterRepair) {
    Refuse(OwnWords(ui,
                    "The unit's settings block is still erased after the default settings were written into it: the "
                    "repair did not succeed.\nCheck the connection and the unit, then read it again."));
    return Identified::Refused;
  }
  const std::string serialNumber = setup.Text("SERIAL_NUMBER_TXT");
  const auto kept = session_.backups.LatestSettings(serialNumber, session_.codePage);
  // With no backup holding settings, the defaults are written without asking.
  const RepairChoice choice = kept ? AskHowToRepair(serialNumber, kept->mainFile.string()) : RepairChoice::Defaults;
  // Leave can only come from AskHowToRepair, which runs only with a backup, so kept is set
  // whenever it is used below.
  if (choice == RepairChoice::Leave) {
    Refuse(OwnWords(ui,
                    "Nothing was written: the settings block of unit %1 stays erased. Its settings are kept in\n%2\n"
                    "Read the unit again to write them back.",
                    {serialNumber, kept->mainFile.string()}));
    return Identified::Refused;
  }
  session_.host.SetProgress(50);
  // Built from the erased block and the unknown-model text that Identify set. A backup repair then
  // swaps in the kept bytes and clears any fault found in those cells.
  WriteRequest repair = WriteRequestOf(BlockCells(setup), setup.Text(kModelTypeField));
  if (choice == RepairChoice::Backup) {
    repair.image = kept->bytes;
    repair.imageFault.clear();
    // A failed write names the backup it was writing back.
    repair.beforeErase = [&kept](const UnitInformation&, const Bytes&) {
      return WriteGoAhead{true, kept->mainFile.string(), {}, {}};
    };
  } else {
    // The defaults path keeps the image built from the erased cells and sets repairRun.
    repair.repairRun = true;
  }
  last_ = session_.link.Write(repair);
  session_.host.SetProgress(70);
  if (!last_.Succeeded()) {
    // The link has said why; a read now would only say it again.
    session_.host.SetProgress(100);
    ui.SetBusy(false);
    return Identified::Refused;
  }

  // The nested run reads into this setup and keeps its backup. On success, the outer RunRead shows
  // and returns what the unit now holds.
  const RunEnd nested = RunRead(true, setup);
  session_.host.SetProgress(99);
  if (nested != RunEnd::Decoded) {
    // The nested run has said why; the unit's state is unknown, so the
    // setup before this read stays.
    ui.SetBusy(false);
    return Identified::Refused;
  }
  if (choice == RepairChoice::Backup) {
    ui.ShowMessage(MessageIcon::Information, OwnWords(ui, " K9R Message"),
                   OwnWords(ui, "The settings of unit %1 were written back from\n%2",
                            {serialNumber, kept->mainFile.string()}),
                   MessageButtons::Ok);
  } else {
    session_.messages.Show(37, kRestoredText, "MORU5-T Message", MessageIcon::Warning, MessageButtons::Ok);
  }
  session_.host.SetProgress(100);
  // Repaired keeps the outer run from keeping a second backup and from saying that the read went
  // well.
  return Identified::Repaired;
}

UnitReading::RepairChoice UnitReading::AskHowToRepair(const std::string& serialNumber, const std::string& backup) {
  UserInterface& ui = session_.ui;
  const std::string title = OwnWords(ui, " K9R Message");
  const MessageAnswer restore = ui.ShowMessage(
      MessageIcon::Question, title,
      OwnWords(ui, "The settings block of unit %1 is erased. Its own settings are kept in\n%2\n\nWrite them back into the unit?",
               {serialNumber, backup}),
      MessageButtons::YesNo);
  // Yes writes the backup back; any other answer leads to a second question.
  if (restore == MessageAnswer::Yes) return RepairChoice::Backup;
  const MessageAnswer defaults = ui.ShowMessage(
      MessageIcon::Warning, title,
      OwnWords(ui,
               "Write the default settings of the unit's model into unit %1 instead?\n"
               "Cancel leaves the unit erased; its own settings stay in the backup.",
               {serialNumber}),
      MessageButtons::OkCancel);
  // Ok writes the defaults; Cancel or any other answer leaves the block erased.
  return defaults == MessageAnswer::Ok ? RepairChoice::Defaults : RepairChoice::Leave;
}

void UnitReading::KeepBackup(const Setup& setup) {
  const UnitBackups& backups = session_.backups;
  // A disabled store keeps nothing and says nothing.
  if (!backups.Enabled()) return;
  const std::string serialNumber = setup.Text("SERIAL_NUMBER_TXT");
  // Keep also succeeds when it finds the unit just as its newest backup holds it, so only a real
  // failure to write gives this warning.
  if (backups.Keep(setup, serialNumber, session_.codePage, std::chrono::system_clock::now())) return;
  UserInterface& ui = session_.ui;
  ui.ShowMessage(MessageIcon::Warning, OwnWords(ui, " K9R Message"),
                 OwnWords(ui,
                          "The settings read from unit %1 could not be kept as a backup in %2. Save them "
                          "with File > Save before writing the unit.",
                          {serialNumber, backups.Folder().string()}),
                 MessageButtons::Ok);
}

// Every refusal of a read goes through RefuseSetup.
void UnitReading::Refuse(const std::string& text) { RefuseSetup(session_.ui, text); }

}  // namespace k9r
