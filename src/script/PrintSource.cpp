/*
 * Fills the runner's window from a print source: a setup file is loaded if one is named, otherwise
 * a chosen unit is connected, read and disconnected. On failure the window's messages go to err.
 */
#include "script/PrintSource.h"

#include <ostream>

#include "editor/SetupFileCommands.h"
#include "editor/UnitTransfer.h"
#include "script/ScriptRunner.h"
#include "script/UnitReport.h"

namespace k9r {

namespace {

bool ReadUnit(ScriptRunner& runner, const UnitChoice& unit, std::ostream& err) {
  if (!ConnectUnit(runner, unit, err)) return false;
  runner.Window().Transfer().ReadSetupData();
  DisconnectUnit(runner, unit, err);
  // The decode result is read after the port is closed, so a failed decode still disconnects the
  // unit and writes the demo memory back.
  return runner.Window().Transfer().LastReadDecoded();
}

}  // namespace

bool LoadPrintSource(ScriptRunner& runner, const PrintSource& source, std::ostream& err) {
  // With neither a file nor a chosen unit, the window stays as it starts and counts as shown.
  bool shown = true;
  if (!source.setupFile.empty()) {
    shown = LoadSetupFiles(runner.Window(), source.setupFile);
  } else if (source.unit.Chosen()) {
    shown = ReadUnit(runner, source.unit, err);
  }
  if (!shown) PrintMessages(err, runner.Ui());
  return shown;
}

bool ShowPrintSource(ScriptRunner& runner, const PrintSource& source, std::ostream& err) {
  if (LoadPrintSource(runner, source, err)) return true;
  err << "k9r print: nothing to print, the window shows no setup\n";
  return false;
}

}  // namespace k9r
