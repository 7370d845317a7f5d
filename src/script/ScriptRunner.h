#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ScriptedUserInterface.h"
#include "device/TermiosSerialPort.h"
#include "editor/MainWindow.h"
#include "files/FileLock.h"
#include "script/ScriptClock.h"
#include "script/ScriptTokens.h"
#include "sim/DemoUnit.h"

namespace k9r {

// Runs a k9r script: one action a line against the headless main window,
// with a scripted user answering its questions.
class ScriptRunner {
 public:
  ScriptRunner();

  // Runs every line; returns the exit status (0, or 2 for a bad line, whose
  // error goes to err naming the line).
  int Run(std::istream& script, std::ostream& out, std::ostream& err);

  MainWindow& Window() { return window_; }
  ScriptedUserInterface& Ui() { return ui_; }
  ScriptClock& RunClock() { return clock_; }

  // From now on the device link works on the serial port NAME in real time
  // (the action port, with the product data files found where the program
  // looks for them), or on a demo unit with this memory on virtual time
  // (the action demo).
  void UsePort(const std::string& name, ProductData productData);
  void UseDemoUnit(const sim::UnitMemory& memory);
  // The demo unit in use; nullptr while the link works on a port.
  const sim::InProcessDemoUnit* DemoUnit() const { return demoUnit_.get(); }
  // Keeps the lock of the demo unit's memory file until the runner goes.
  void HoldMemoryLock(FileLock lock) { memoryLock_ = std::move(lock); }

 private:
  void RunLine(const std::vector<ScriptToken>& tokens, std::ostream& out);
  // One action of the user: the edit history makes it one step to undo.
  void RunUserAction(const std::vector<ScriptToken>& tokens);
  // undo and redo.
  void MoveThroughHistory(const std::vector<ScriptToken>& tokens);
  void Select(const std::vector<ScriptToken>& tokens);
  void ChooseMode(const std::vector<ScriptToken>& tokens);
  void Click(const std::string& name);
  void Answer(const std::vector<ScriptToken>& tokens);
  void TypeIntoCell(const std::string& address, const std::string& text);
  void SetCells(const std::string& address, const std::string& digits);
  void DemoAction(const std::vector<ScriptToken>& tokens);

  Control& UsableControl(const std::string& name);

  ScriptedUserInterface ui_;
  ScriptClock clock_;
  MainWindow window_;
  TermiosSerialPort realPort_;
  std::unique_ptr<sim::InProcessDemoUnit> demoUnit_;
  std::optional<FileLock> memoryLock_;
};

}  // namespace k9r
