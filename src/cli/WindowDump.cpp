/*
 * Prints and produces the window-based results of the command line. A ScriptRunner supplies a
 * hidden MainWindow, which is given the settings and started before the unit is connected. The
 * window's own Read fills it, while a clock hook copies the window's progress bar onto the
 * terminal. The unit is disconnected before the dump is printed from the window's model, so the
 * disconnect's messages come first. PrintWindowReport serves both the plain report and the JSON
 * dump of a window.
 */
#include "cli/WindowDump.h"

#include <ostream>

#include "cli/ScriptRunner.h"
#include "cli/TerminalProgress.h"
#include "cli/UnitReport.h"
#include "editor/ControlText.h"
#include "editor/DeviceLink.h"
#include "editor/MainWindow.h"
#include "editor/ModelDump.h"
#include "editor/SetupFileCommands.h"
#include "editor/UnitTransfer.h"
#include "editor/WindowSetup.h"

namespace k9r {

// The setup comes from the window; json picks between the plain unit report and the full model
// dump.
void PrintWindowReport(std::ostream& out, MainWindow& window, const ScriptedUserInterface& ui, bool decoded, bool json,
                       const std::optional<std::vector<std::uint8_t>>& unitBytes) {
  Setup setup = SetupOfWindow(window);
  // The ID code is taken as the RC_ID_CODE control shows it, overriding what SetupOfWindow put
  // there, so the report shows what the user sees.
  setup.SetText("RC_ID_CODE", ControlText(window.Controls(), "RC_ID_CODE"));
  if (!json) {
    PrintUnitReport(out, setup, ui, decoded, unitBytes);
    return;
  }
  nlohmann::ordered_json dump = DumpModel(window, ui.Records());
  // The unit's raw bytes join the dump only when the read decoded and an image exists; a failed
  // read prints the model alone.
  if (decoded && unitBytes) AddUnitBytes(dump, setup, *unitBytes);
  out << dump.dump(2) << "\n";
}

int ReadIntoWindowForDump(const UnitChoice& unit, ProgramSettings settings, const std::string& saveFile, bool quiet,
                          std::ostream& out, std::ostream& err) {
  ScriptRunner runner;
  MainWindow& window = runner.Window();
  window.SetSettings(std::move(settings));
  // StartUp runs before the unit is connected, so the window is in its started state when the link
  // opens; a failed connection returns 1 before anything is read.
  window.StartUp();
  if (!ConnectUnit(runner, unit, err)) return 1;
  // The bar is drawn only when not quiet and standard error is a terminal, so redirected output
  // and logs stay free of progress lines.
  TerminalProgress progress("k9r read", err, !quiet && StandardErrorIsTerminal());
  const ProgressBar& bar = window.Controls().Get<ProgressBar>("ProgressBar1");
  // On every real pump during the read, the window bar's value and step are copied to the terminal
  // and redrawn.
  runner.RunClock().OnRealPump([&progress, &bar] {
    progress.SetValue(bar.Value());
    progress.SetStep(bar.Step());
    progress.Update();
  });
  window.Transfer().ReadSetupData();
  progress.Finish();
  // Whether the last read decoded decides success; with no save file, decoding alone makes the
  // exit code 0.
  const bool decoded = window.Transfer().LastReadDecoded();
  bool succeeded = decoded;
  if (!saveFile.empty()) {
    // A file is saved only from a decoded read, so a failed read never overwrites the file with an
    // empty window.
    if (decoded) {
      succeeded = SaveSetupFiles(window, saveFile);
    } else {
      err << "k9r read: nothing was read, " << saveFile << " is not written\n";
      succeeded = false;
    }
  }
  // The hook is cleared before the disconnect so later pumps do not redraw the finished progress,
  // and the clock keeps no callback that refers to progress and bar once they go out of scope.
  runner.RunClock().OnRealPump({});
  DisconnectUnit(runner, unit, err);
  // The dump is printed even after a failed read, always as JSON, with the link's last image as
  // the unit bytes.
  PrintWindowReport(out, window, runner.Ui(), decoded, true, window.Link().LastResult().image);
  return succeeded ? 0 : 1;
}

}  // namespace k9r
