#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/UnitSettings.h"

#include "files/ImageLine.h"
#include "files/SetupFileStore.h"

namespace k9r {

class MainWindow;

// The Save As and Load commands: a setup as a main file (*.K9S) with its
// three companions. Both ask for the main file, then work as the two below.
// SaveSetupAs is true when the setup was saved; its dialog suggests
// SERIAL-DATE.K9S.
bool SaveSetupAs(MainWindow& window);
void OpenSetup(MainWindow& window);
// Save: writes the file the setup came from or was last saved to, or asks
// for one as Save As does. True when the setup was saved.
bool SaveSetup(MainWindow& window);
// Loads a setup named without the dialog (File > Recent, a file dropped on
// the window), after asking to save changes; a file that is gone is said
// so. True when it was loaded.
bool OpenSetupFile(MainWindow& window, const std::filesystem::path& mainFile);

// The same without the file dialog (scripts and the command line); every
// message is shown as in the window. True when the files were written or
// loaded whole.
bool SaveSetupFiles(MainWindow& window, const std::filesystem::path& mainFile);
// Writes the four files without a word to the user: false when any of them
// could not be written.
bool WriteSetupFiles(MainWindow& window, const std::filesystem::path& mainFile,
                     WriteOrder order = WriteOrder::MainFileFirst);

bool LoadSetupFiles(MainWindow& window, const std::filesystem::path& mainFile);

// The settings block a setup file holds and the model it is for, read
// without touching the window; nullopt when the main file or the image
// cannot be read or the image is no settings block.
struct SetupFileSettings {
  std::vector<std::uint8_t> block;
  UnitModel model = UnitModel::Standard;
};
std::optional<SetupFileSettings> ReadSetupFileSettings(MainWindow& window, const std::filesystem::path& mainFile);

// File > Backups: the kept backups of every unit, newest first and the
// connected unit's first, to load one into the window.
void LoadBackup(MainWindow& window);

// Registers Save, Save As, Load, File > Recent and Backups as the window's
// commands.
void InstallSetupFileCommands(MainWindow& window);

}  // namespace k9r
