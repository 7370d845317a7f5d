/*
 * Connects the runner to the chosen unit. A real unit uses its port and product files on real
 * time. The demo unit has its memory file locked and loaded, and the memory is saved again on
 * disconnect.
 */
#include "script/UnitConnection.h"

#include <ostream>

#include "editor/DeviceLink.h"
#include "editor/UnitTransfer.h"
#include "script/ScriptRunner.h"
#include "sim/DemoUnit.h"

namespace k9r {

bool ConnectUnit(ScriptRunner& runner, const UnitChoice& unit, std::ostream& err) {
  if (!unit.demo) {
    runner.UsePort(unit.port, LoadProductData(unit.productFiles));
    return true;
  }
  std::string error;
  auto lock = sim::LockMemoryFile(sim::DemoMemoryFile(), error);
  if (!lock) {
    err << "k9r: the demo unit cannot start: " << error << "\n";
    return false;
  }
  // The lock goes to the runner before the load, so it stays held for the runner's life even when
  // loading fails.
  runner.HoldMemoryLock(std::move(*lock));
  const auto memory = sim::LoadDemoMemory(sim::DemoMemoryFile(), error);
  if (!memory) {
    err << "k9r: the demo unit's memory is not usable: " << error << "\n";
    return false;
  }
  runner.UseDemoUnit(*memory);
  runner.Window().Transfer().SetBackupFolder(sim::DemoBackupFolder());
  return true;
}

void DisconnectUnit(ScriptRunner& runner, const UnitChoice& unit, std::ostream& err) {
  // The port is closed for both kinds; only the demo memory is then written back, and a failed
  // save is only reported.
  runner.Window().Link().Unit().ClosePort();
  if (!unit.demo) return;
  std::string error;
  // DemoUnit() is nullptr unless ConnectUnit set up the demo unit, so this needs a successful demo
  // connect.
  if (!sim::SaveDemoMemory(runner.DemoUnit()->Engine().Memory(), sim::DemoMemoryFile(), error)) {
    err << "k9r: demo unit: " << error << "\n";
  }
}

}  // namespace k9r
