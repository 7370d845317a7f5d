/*
 * Implements `k9r backups`: the arguments choose a serial number, the demo folder or the unit
 * folder, and `--changes`; UnitBackups lists what that folder holds, and the list is then filtered
 * to the serial number. Without `--changes` each backup is printed on one line with an aligned
 * kind column. With `--changes`, PrintChanges reverses the newest-first list and loads each backup
 * through LoadSettings as a setup file. SettingChangeLines then compares each loadable backup with
 * the last loadable one before it.
 */
#include "cli/BackupsCommand.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cli/LoadedSettings.h"
#include "cli/SettingChanges.h"
#include "cli/UsageError.h"
#include "sim/DemoUnit.h"
#include "transfer/UnitBackups.h"

namespace k9r {

namespace {

constexpr const char* kUsage =
    "usage: k9r backups [SERIAL] [--changes] [--demo] [--lang FILE] [--codepage NAME] [--settings DIR]\n"
    "Lists the backups kept of every unit read (in ~/.local/share/k9r-setup/backups), newest first: the\n"
    "unit's serial number, when it was kept, whether before a write, and the file. SERIAL lists only\n"
    "that unit's. A read that finds a unit as its newest backup holds it keeps no new one, so the\n"
    "backups of a unit are its history; nothing is deleted automatically.\n"
    "--changes (with SERIAL) prints that history oldest first, each backup with what changed in its\n"
    "settings since the one before it, in the window's words (of the language file FILE) as k9r diff\n"
    "prints them.\n"
    "--demo lists the demo unit's backups instead.\n";

// Only the beforeWrite flag picks the word, so every other backup is shown as "read".
std::string KindText(const UnitBackups::KeptBackup& backup) { return backup.beforeWrite ? "before a write" : "read"; }

void PrintList(std::ostream& out, const std::vector<UnitBackups::KeptBackup>& backups) {
  for (const UnitBackups::KeptBackup& backup : backups) {
    std::string kind = KindText(backup);
    // Pads the kind to 14 characters, the length of "before a write", so "read" gets ten spaces
    // and the file column lines up; a longer kind would be left as it is.
    kind.resize(std::max<std::size_t>(kind.size(), 14), ' ');
    out << backup.serialNumber << "  " << backup.takenAt << "  " << kind << "  " << backup.mainFile.string() << "\n";
  }
}

// Each backup, oldest first, with what changed since the one before it.
int PrintChanges(std::ostream& out, std::ostream& err, std::vector<UnitBackups::KeptBackup> backups,
                 const LoadOptions& options) {
  // The list arrives newest first and is taken by value, so reversing this copy gives oldest first
  // without touching the caller's vector.
  std::reverse(backups.begin(), backups.end());
  std::optional<LoadedSettings> previous;
  for (const UnitBackups::KeptBackup& backup : backups) {
    out << backup.takenAt << "  " << KindText(backup) << "  " << backup.mainFile.string() << "\n";
    // Each backup is loaded as a setup file source with an empty unit choice; LoadSettings puts
    // its own reasons on err.
    auto loaded = LoadSettings(PrintSource{backup.mainFile.string(), {}}, options, "backups", err);
    if (!loaded) {
      out << "  (cannot be loaded)\n";
      // previous is left as it was, so the next backup is compared with the last one that did
      // load, not with this one.
      continue;
    }
    if (!previous) {
      out << "  the first backup kept\n";
    } else {
      const std::vector<std::string> changes = SettingChangeLines(*previous, *loaded);
      if (changes.empty()) out << "  no setting changed\n";
      for (const std::string& change : changes) out << "  " << change << "\n";
    }
    previous = std::move(loaded);
  }
  // Returns 0 even when some backups could not be loaded; those are marked in the output instead.
  return 0;
}

}  // namespace

int RunBackupsCommand(int argc, char** argv, std::ostream& out, std::ostream& err) {
  std::string serialNumber;
  bool changes = false;
  bool demo = false;
  LoadOptions options;
  // Starts at 2 because argv[1] is the command word itself.
  for (int i = 2; i < argc; ++i) {
    const std::string argument = argv[i];
    // Help is honoured only when it is reached before an unknown option, because the loop returns
    // at the first bad argument.
    if (argument == "--help" || argument == "-h") {
      out << kUsage;
      return 0;
    }
    if (argument == "--changes") {
      changes = true;
    } else if (argument == "--demo") {
      demo = true;
    } else if (options.Take(argc, argv, i)) {
    } else if (!argument.starts_with("-") && serialNumber.empty()) {
      serialNumber = argument;
    } else {
      return UsageError(err, "k9r backups", "unknown or incomplete option " + argument);
    }
  }
  if (changes && serialNumber.empty()) return UsageError(err, "k9r backups", "--changes needs the unit's SERIAL");

  const UnitBackups kept(demo ? std::filesystem::path(sim::DemoBackupFolder()) : UnitBackupFolder());
  std::vector<UnitBackups::KeptBackup> backups = kept.List(serialNumber);
  if (!serialNumber.empty()) {
    // Keeps only the backups whose serial number matches exactly, whatever List returned for that
    // serial number.
    std::erase_if(backups, [&](const UnitBackups::KeptBackup& backup) { return backup.serialNumber != serialNumber; });
  }
  if (backups.empty()) {
    err << "k9r backups: no backups " << (serialNumber.empty() ? "" : "of unit " + serialNumber + " ")
        << "in " << kept.Folder().string() << "\n";
    // An empty result, in total or for that unit, gives exit status 1 and names the folder that
    // was searched.
    return 1;
  }
  if (changes) return PrintChanges(out, err, std::move(backups), options);
  PrintList(out, backups);
  return 0;
}

}  // namespace k9r
