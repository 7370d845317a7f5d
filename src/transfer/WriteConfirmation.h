#pragma once

#include <string>

#include "core/Setup.h"
#include "device/UnitLink.h"

namespace k9r {

class LanguageMessages;
class SettingWords;
class UnitBackups;
class UserInterface;

// Why a write stopped before its erase, when it did.
enum class WriteStop { None, NothingToChange, NotConfirmed, OtherUnit, NoBackup };

// Whom a write asks and where it keeps what it replaces.
struct WriteAsking {
  UserInterface& ui;
  const LanguageMessages& messages;
  const SettingWords& words;
  const UnitBackups& backups;
  std::string codePage;  // of the backup's files
};

// What a write asks and checks in its own session before it erases
// anything: that the unit is the one the setup belongs to and keeps its ID
// code; whether to write, with what it changes in the unit; and that what
// the unit holds is kept as a backup first.
class WriteConfirmation {
 public:
  // setup: the setup being written (its serial number, contact fields and
  // remarks); device: the port the unit is on.
  WriteConfirmation(const WriteAsking& asking, Setup setup, std::string device)
      : asking_(asking), setup_(std::move(setup)), device_(std::move(device)) {}

  // Asked by the link in the write's session, before the erase.
  WriteGoAhead BeforeErase(const UnitInformation& unit, const Bytes& current, const Bytes& image);
  WriteStop Stop() const { return stop_; }

 private:
  // What a successful write says of the settings it replaces: where they
  // are kept, or that no backup of the unit exists.
  std::string BackupNote(const std::string& serialNumber) const;

  const WriteAsking& asking_;
  Setup setup_;
  std::string device_;
  WriteStop stop_ = WriteStop::None;
  std::string backup_;  // what the write replaces, kept before its erase
};

}  // namespace k9r
