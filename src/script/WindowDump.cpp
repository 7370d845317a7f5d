/*
 * Runs the decode and read commands through a ScriptRunner's main window and prints the whole
 * window as a JSON dump. Decode loads the setup files and dumps the window whatever the outcome.
 * Read connects the unit, forwards the progress bar while reading, saves on request, disconnects,
 * and then dumps the window; the unit's bytes are added only when the read decoded. Each command
 * returns 0 on success and 1 otherwise.
 */
#include "script/WindowDump.h"

#include <ostream>

#include "editor/DeviceLink.h"
#include "editor/MainWindow.h"
#include "editor/ModelDump.h"
#include "editor/SetupFileCommands.h"
#include "editor/UnitTransfer.h"
#include "editor/WindowSetup.h"
#include "script/ScriptRunner.h"
#include "script/UnitReport.h"

namespace k9r {

namespace {

// The window the script runner drives, printed as the script action dump
// prints it; after a read, with the unit's bytes and what the decoding
// changed of them.
void PrintWindowDump(std::ostream& out, ScriptRunner& runner, const std::vector<std::uint8_t>* unitBytes) {
  // The dump holds the window's model together with the message boxes the script's interface
  // recorded.
  nlohmann::ordered_json dump = DumpModel(runner.Window(), runner.Ui().Records());
  if (unitBytes) AddUnitBytes(dump, runner.Window().EditedSetup(), *unitBytes);
  out << dump.dump(2) << "\n";
}

}  // namespace

int DecodeIntoWindowForDump(const std::string& mainFile, ProgramSettings settings, std::ostream& out) {
  ScriptRunner runner;
  runner.Window().SetSettings(std::move(settings));
  runner.Window().StartUp();
  const bool loaded = LoadSetupFiles(runner.Window(), mainFile);
  PrintWindowDump(out, runner, nullptr);
  // A failed load still prints the dump, whose recorded messages say why; only the exit code marks
  // the failure.
  return loaded ? 0 : 1;
}

int ReadIntoWindowForDump(const UnitChoice& unit, ProgramSettings settings, const std::string& saveFile,
                          const ReadProgress& progress, std::ostream& out, std::ostream& err) {
  ScriptRunner runner;
  MainWindow& window = runner.Window();
  window.SetSettings(std::move(settings));
  window.StartUp();
  // A failed connection returns before any dump is printed; the reason has already gone to err.
  if (!ConnectUnit(runner, unit, err)) return 1;
  const ProgressBar& bar = window.Controls().Get<ProgressBar>("ProgressBar1");
  // On each real-time pump, the bar's current value and step are passed to the progress callback.
  runner.RunClock().OnRealPump([&progress, &bar] { progress.moved(bar.Value(), bar.Step()); });
  window.Transfer().ReadSetupData();
  progress.ended();
  const bool decoded = window.Transfer().LastReadDecoded();
  bool succeeded = decoded;
  // A save is tried only after a decoded read. Without one, nothing is written and the command
  // fails even though it printed a dump.
  if (!saveFile.empty()) {
    if (decoded) {
      succeeded = SaveSetupFiles(window, saveFile);
    } else {
      err << "k9r read: nothing was read, " << saveFile << " is not written\n";
      succeeded = false;
    }
  }
  // Clears the pump callback so no progress is reported once the read and the save are over.
  runner.RunClock().OnRealPump({});
  DisconnectUnit(runner, unit, err);
  // Taken from the link's last result and used only when the read decoded.
  const auto& unitBytes = window.Link().LastResult().image;
  PrintWindowDump(out, runner, decoded && unitBytes ? &*unitBytes : nullptr);
  return succeeded ? 0 : 1;
}

}  // namespace k9r
