#include "cli/PrintSource.h"

#include <ostream>

#include "cli/ScriptRunner.h"
#include "cli/UnitReport.h"
#include "device/RW.h"
#include "editor/SetupFileCommands.h"
#include "editor/UnitTransfer.h"
#include "sim/DemoUnit.h"

namespace k9r {

namespace {

// The demo unit of the window and of `k9r read --demo`, whose memory a read
// may change (an erased unit is repaired), so it is kept afterwards.
bool ReadDemoUnit(ScriptRunner& runner, std::ostream& err) {
  const std::string memoryFile = sim::DemoMemoryFile();
  std::string error;
  const auto memory = sim::LoadDemoMemory(memoryFile, error);
  if (!memory) {
    err << "k9r print: the demo unit's memory is not usable: " << error << "\n";
    return false;
  }
  runner.UseDemoUnit(*memory);
  runner.Window().Transfer().SetBackupFolder(sim::DemoBackupFolder());
  runner.Window().Transfer().READ_SETUP_DATA_Click();
  if (!sim::SaveDemoMemory(runner.DemoUnit()->Engine().Memory(), memoryFile, error)) {
    err << "k9r print: demo unit: " << error << "\n";
  }
  return runner.Window().Transfer().LastReadDecoded();
}

bool ReadUnitOnPort(ScriptRunner& runner, const std::string& port) {
  runner.UsePort(port);
  runner.Window().Transfer().READ_SETUP_DATA_Click();
  runner.Window().Rw().MSComm1().Close();
  return runner.Window().Transfer().LastReadDecoded();
}

}  // namespace

bool ShowPrintSource(ScriptRunner& runner, const PrintSource& source, std::ostream& err) {
  bool shown = true;
  if (!source.setupFile.empty()) {
    shown = LoadSetupFiles(runner.Window(), source.setupFile);
  } else if (source.demo) {
    shown = ReadDemoUnit(runner, err);
  } else if (!source.port.empty()) {
    shown = ReadUnitOnPort(runner, source.port);
  }
  if (!shown) {
    PrintMessages(err, runner.Ui());
    err << "k9r print: nothing to print, the window shows no setup\n";
  }
  return shown;
}

}  // namespace k9r
