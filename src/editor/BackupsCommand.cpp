// File > Backups: choosing one of the kept backups and loading it.
#include "core/OwnWords.h"
#include "device/LinkResult.h"
#include "editor/DeviceLink.h"
#include "editor/MainWindow.h"
#include "editor/SetupFileCommands.h"
#include "editor/SetupFileHistory.h"
#include "editor/UnitTransfer.h"
#include "editor/UnsavedWork.h"
#include "transfer/UnitBackups.h"

namespace k9r {

// Lists the kept backups, with the connected unit's listed ahead of the others, and loads the one
// the user picks in place of the current setup.
void LoadBackup(MainWindow& window) {
  UserInterface& ui = window.Ui();
  const UnitBackups& backups = window.Transfer().Backups();
  const LinkResult& last = window.Link().LastResult();
  // The serial number of the unit from the last link result; empty when no unit was read, so every
  // backup is listed alike.
  const std::string connected = SerialNumberOf(last.unit).value_or("");
  const std::vector<UnitBackups::KeptBackup> kept = backups.List(connected);
  // The message says whether backups are kept at all, and if so, in which folder.
  if (kept.empty()) {
    ui.ShowMessage(MessageIcon::Information, OwnWords(ui, " K9R Message"),
                   backups.Enabled() ? OwnWords(ui, "No backups are kept yet in %1.", {backups.Folder().string()})
                                     : OwnWords(ui, "This run keeps no backups."),
                   MessageButtons::Ok);
    return;
  }
  // Unsaved work is asked about only when there is a backup to choose.
  if (!window.Unsaved().MayReplace()) return;
  std::vector<std::string> items;
  for (const UnitBackups::KeptBackup& backup : kept) {
    items.push_back(backup.serialNumber + "   " + backup.takenAt + "   " +
                    OwnWords(ui, backup.beforeWrite ? "before a write" : "read"));
  }
  const std::string prompt = connected.empty()
                                 ? OwnWords(ui, "Load which backup? Newest first.")
                                 : OwnWords(ui, "Load which backup? Newest first, unit %1's before others.", {connected});
  const auto chosen = ui.ChooseItem(prompt, OwnWords(ui, " K9R Message"), items);
  // The index maps into kept because items was built in the same order; a cancel or a failed load
  // leaves the current file as it was.
  if (!chosen || !LoadSetupFiles(window, kept[static_cast<std::size_t>(*chosen)].mainFile)) return;
  // A backup is kept as it was taken: Save asks where to keep the setup.
  window.Files().ForgetCurrent();
}

}  // namespace k9r
