#pragma once

#include <functional>
#include <optional>

#include "core/Setup.h"
#include "core/UnitSettings.h"
#include "device/LinkResult.h"
#include "transfer/TransferSession.h"

namespace k9r {

// How a read ended.
struct UnitRead {
  // Whether the setup read was shown whole.
  bool decoded = false;
  // Whether it was shown at all: a read that ended before leaves the setup
  // shown before it.
  bool shown = false;
  // The unit's setup as shown; when the read stopped before it was shown,
  // the setup as the read left it or, when nothing of the unit is to be
  // shown, the setup before.
  Setup setup;
  // The last link operation of the read (a repair writes, then reads again).
  LinkResult link;
};

// Shows a setup read from a unit (puts its settings block in canonical
// form, in place); false, having said why, when the settings cannot be
// shown.
using ShowReadSetup = std::function<bool(Setup& setup)>;

// Ends the showing of a setup read: false, having said so, when its
// power-on mode byte is one no unit holds.
bool AcceptPowerOnMode(UserInterface& ui, const UnitSettings& settings);

// Shows a setup read without a window: puts its settings block in
// canonical form, as the window shows it, and checks it as the window does.
bool ShowInCanonicalForm(UserInterface& ui, LinkHost& host, Setup& setup);

// Reading a unit into a setup: the read, the check of its serial number and
// ID code, the repair of an erased settings block (from the unit's newest
// backup or with its model's defaults, as the user chooses), the backup of
// what was read, and the messages of every step, in the order the user
// sees them.
class UnitReading {
 public:
  UnitReading(TransferSession& session, ShowReadSetup show) : session_(session), show_(std::move(show)) {}

  // before: the setup shown before the read, whose contact fields and
  // remarks the setup read keeps.
  UnitRead Read(const Setup& before);

 private:
  enum class RunEnd { Decoded, Stopped };
  enum class Identified { Known, Repaired, Refused };
  enum class RepairChoice { Backup, Defaults, Leave };

  RunEnd RunRead(bool afterRepair, Setup& setup);
  bool ReadUnit(bool afterRepair, Setup& setup);
  Identified Identify(bool afterRepair, Setup& setup);
  Identified RepairErasedUnit(bool afterRepair, Setup& setup);
  RepairChoice AskHowToRepair(const std::string& serialNumber, const std::string& backup);
  void KeepBackup(const Setup& setup);
  void Refuse(const std::string& text);

  TransferSession& session_;
  ShowReadSetup show_;
  LinkResult last_;
  bool shown_ = false;
};

}  // namespace k9r
