/*
 * Decides, inside the write's session and before anything is erased, whether a setup may go into
 * the unit on the link. BeforeErase runs its checks in order and returns at the first one that
 * stops the write: the unit already holds the image, the serial number or ID code belongs to
 * another unit, the user declines the list of changes, or what the unit holds cannot be kept as a
 * backup. Every stopping path records its reason in stop_ for Stop(). The path held in backup_ is
 * what BackupNote reports after a successful write.
 */
#include "transfer/WriteConfirmation.h"

#include <algorithm>
#include <chrono>

#include "core/ByteMap.h"
#include "core/DigitCode.h"
#include "core/OwnWords.h"
#include "core/SetupImage.h"
#include "transfer/LanguageMessages.h"
#include "transfer/UnitBackups.h"
#include "words/SettingsInWords.h"

namespace k9r {

namespace {

// The ID code of a settings block: one digit per code byte, "?" for a byte
// that is none.
std::string IdCodeOf(const Bytes& block) {
  // Reads the first kIdCodeSize bytes with at(), so a block shorter than that throws. Each byte
  // without a digit becomes '?', so two blocks whose code bytes all lack digits give equal
  // strings.
  std::string id;
  for (int i = 0; i < bytemap::kIdCodeSize; ++i) {
    const auto digit = DigitOfCodeByteText(ByteText(block.at(static_cast<std::size_t>(i))));
    id += digit.value_or('?');
  }
  return id;
}

// An empty block also counts as erased, because all_of holds when there are no elements.
bool IsErasedBlock(const Bytes& block) {
  return std::all_of(block.begin(), block.end(), [](std::uint8_t byte) { return byte == 0xFF; });
}

}  // namespace

WriteGoAhead WriteConfirmation::BeforeErase(const UnitInformation& unit, const Bytes& current, const Bytes& image) {
  // A unit without a readable serial is named by the "unreadable serial number" words in messages.
  // Its backups are looked up and kept under "unknown".
  const std::optional<std::string> serialNumber = SerialNumberOf(unit);
  UserInterface& ui = asking_.ui;
  const UnitBackups& backups = asking_.backups;
  const std::string& device = device_;
  const std::string title = OwnWords(ui, " K9R Message");
  const std::string unitSerial = serialNumber.value_or(OwnWords(ui, "with an unreadable serial number"));
  // A unit that holds every byte of the setup already is neither erased
  // nor programmed.
  if (current == image) {
    ui.ShowMessage(MessageIcon::Information, title,
                   OwnWords(ui, "Unit %1 holds this setup already: nothing was written.", {unitSerial}),
                   MessageButtons::Ok);
    stop_ = WriteStop::NothingToChange;
    return {false, {}, {}, {}};
  }
  // Which unit is written is settled before what is written into it.
  const std::string setupSerial = setup_.Text("SERIAL_NUMBER_TXT");
  const std::string unitId = IdCodeOf(current);
  const std::string setupId = IdCodeOf(image);
  // A setup without a serial number is checked by ID code only. Otherwise any difference counts,
  // including an unreadable unit serial, since unitSerial then holds those words.
  const bool otherUnit = !setupSerial.empty() && setupSerial != unitSerial;
  if (otherUnit || unitId != setupId) {
    std::string text =
        otherUnit ? OwnWords(ui, "This setup belongs to unit %1 (ID code %2), but the unit on %3 is unit %4 (ID code %5).",
                             {setupSerial, setupId, device, unitSerial, unitId})
                  : OwnWords(ui, "Unit %1 has the ID code %2; this setup has %3.", {unitSerial, unitId, setupId});
    // The pairing warning is added whenever the ID codes differ, so a setup from another unit with
    // another code shows both texts.
    if (unitId != setupId) {
      text += "\n" + OwnWords(ui,
                              "Writing it gives unit %1 the ID code %2, which pairs it with the transmitter or "
                              "receiver of that code instead of its own.",
                              {unitSerial, setupId});
    }
    text += "\n\n" + OwnWords(ui, "Write this setup into unit %1 anyway?", {unitSerial});
    const MessageAnswer answer = ui.ShowMessage(MessageIcon::Warning, title, text, MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes) {
      stop_ = WriteStop::OtherUnit;
      return {false, {}, {}, {}};
    }
  }

  // The change list compares the bytes the unit holds with the image, and the model is taken from
  // the unit, not from the setup.
  const std::vector<std::string> changes =
      ChangesInWords(asking_.words, current, image, unit.IsSixPairModel() ? UnitModel::SixPair : UnitModel::Standard);
  std::string changeList;
  for (const std::string& change : changes) changeList += "\n  " + change;
  const std::string detail = OwnWords(ui, "What this write changes in unit %1:", {unitSerial}) + changeList;
  // This is language message 9 with its built-in English text, and the change list goes with it as
  // detail. Any answer but Yes stops the write.
  if (asking_.messages.Show(9, "Do you want to Write DATA to R/C ???`", " K9R Message", MessageIcon::Question,
                                  MessageButtons::YesNo, detail) != MessageAnswer::Yes) {
    stop_ = WriteStop::NotConfirmed;
    return {false, {}, {}, {}};
  }
  WriteGoAhead goAhead;
  for (const std::string& change : changes) goAhead.notes.push_back("change: " + change);

  // Cleared first so that a path from an earlier call never reaches BackupNote. With backups
  // disabled, the write goes on with the change notes and no backup.
  backup_.clear();
  if (!backups.Enabled()) return goAhead;
  if (IsErasedBlock(current)) {
    // An erased block is no setting of the unit's: what may be needed to
    // put its settings back is its newest backup that holds settings.
    const auto kept = backups.LatestSettings(serialNumber.value_or("unknown"), asking_.codePage);
    backup_ = kept ? kept->mainFile.string() : std::string();
    goAhead.backup = backup_;
    goAhead.afterSuccess = BackupNote(serialNumber.value_or("unknown"));
    goAhead.notes.push_back(kept ? "the settings block is erased: no backup is taken of it; the unit's newest "
                                   "backup is " + backup_
                                 : "the settings block is erased, and no backup of the unit holds settings");
    return goAhead;
  }
  UnitSetupContent replaced;
  replaced.serialNumber = serialNumber.value_or("unknown");
  replaced.productionDate = ProductionDateText(unit.DateText());
  replaced.modelType = unit.IsSixPairModel() ? kSixPairModelText : kStandardModelText;
  // Copies only as many cells as both the content and the unit's block hold.
  for (std::size_t i = 0; i < replaced.cells.size() && i < current.size(); ++i) replaced.cells[i] = ByteText(current[i]);
  // On success, the kept file's path becomes both the go-ahead's backup and the note shown after
  // the write.
  if (const auto kept = backups.KeepBeforeWrite(setup_, replaced, asking_.codePage, std::chrono::system_clock::now())) {
    backup_ = kept->string();
    goAhead.backup = backup_;
    goAhead.afterSuccess = BackupNote(replaced.serialNumber);
    return goAhead;
  }
  // Without the backup nothing could put back what the erase takes: the
  // write stops here, before anything is erased.
  ui.ShowMessage(MessageIcon::Error, title,
                 OwnWords(ui,
                          "The setup was not written: the settings unit %1 holds could not be kept as a backup in %2 "
                          "(is the disk full or the folder read-only?).\nNothing was erased or written: the unit on "
                          "%3 is unchanged. Make room there, then write again.",
                          {replaced.serialNumber, backups.Folder().string(), device}),
                 MessageButtons::Ok);
  // Unlike the other stops, which return an empty go-ahead, this one keeps the change notes and
  // clears proceed.
  stop_ = WriteStop::NoBackup;
  goAhead.proceed = false;
  return goAhead;
}

// Prefers the backup this write kept or pointed to; failing that, it names the unit's latest
// backup, and otherwise it says that none exists.
std::string WriteConfirmation::BackupNote(const std::string& serialNumber) const {
  const UserInterface& ui = asking_.ui;
  if (!backup_.empty()) {
    return OwnWords(ui,
                    "The settings unit %1 held before this write are kept in\n%2\n"
                    "Load that file and write it to put them back.",
                    {serialNumber, backup_});
  }
  const auto latest = asking_.backups.Latest(serialNumber);
  return latest ? OwnWords(ui,
                           "The settings unit %1 held when it was last read are kept in\n%2\n"
                           "Load that file and write it to put them back.",
                           {serialNumber, latest->string()})
                : OwnWords(ui, "No backup of unit %1 exists: it has not been read by this program.", {serialNumber});
}

}  // namespace k9r
