/*
 * Puts what a print script starts from into a script runner's window, or reads a unit into a Setup
 * with no window at all. LoadPrintSource prefers the setup file over the unit and leaves the
 * window untouched when neither is given. ReadUnit and ReadUnitSetup both disconnect before they
 * judge the read. ShowPrintSource adds the "nothing to print" line when loading fails.
 */
#include "cli/PrintSource.h"

#include <ostream>

#include "cli/ScriptRunner.h"
#include "cli/UnitReport.h"
#include "cli/UnitSession.h"
#include "editor/SetupFileCommands.h"
#include "editor/UnitTransfer.h"

namespace k9r {

namespace {

// The unit is disconnected before the decode is checked, so the port closes even when the bytes
// read do not decode.
bool ReadUnit(ScriptRunner& runner, const UnitChoice& unit, std::ostream& err) {
  if (!ConnectUnit(runner, unit, err)) return false;
  runner.Window().Transfer().ReadSetupData();
  DisconnectUnit(runner, unit, err);
  return runner.Window().Transfer().LastReadDecoded();
}

}  // namespace

bool LoadPrintSource(ScriptRunner& runner, const PrintSource& source, std::ostream& err) {
  bool shown = true;
  // With neither a file nor a chosen unit, shown stays true and the window keeps the state it
  // started in.
  if (!source.setupFile.empty()) {
    shown = LoadSetupFiles(runner.Window(), source.setupFile);
  } else if (source.unit.Chosen()) {
    shown = ReadUnit(runner, source.unit, err);
  }
  if (!shown) PrintMessages(err, runner.Ui());
  return shown;
}

std::optional<Setup> ReadUnitSetup(const UnitChoice& unit, ProgramSettings settings, const std::string& languageFile,
                                   std::ostream& err) {
  const auto session = UnitSession::Connect(unit, settings, languageFile, err);
  if (!session) return std::nullopt;
  const UnitRead read = session->ReadSetup();
  // The disconnect comes before the decode check, so a failed read still releases the port or
  // saves the demo memory.
  session->Disconnect(err);
  if (!read.decoded) {
    PrintMessages(err, session->Ui());
    return std::nullopt;
  }
  return read.setup;
}

bool ShowPrintSource(ScriptRunner& runner, const PrintSource& source, std::ostream& err) {
  if (LoadPrintSource(runner, source, err)) return true;
  err << "k9r print: nothing to print, the window shows no setup\n";
  return false;
}

}  // namespace k9r
