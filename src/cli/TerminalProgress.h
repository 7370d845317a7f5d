#pragma once

#include <ostream>
#include <string>

namespace k9r {

// A read or write's progress on a terminal: one line on standard error
// that names the step and the percent, "k9r write: erasing  30%", rewritten
// in place as the progress moves or its step changes and cleared when the
// operation ends. Shown only where someone watches (a terminal) and not
// asked to be quiet.
class TerminalProgress {
 public:
  // command begins the line: "k9r write".
  TerminalProgress(std::string command, std::ostream& err, bool shown);
  ~TerminalProgress();
  TerminalProgress(const TerminalProgress&) = delete;
  TerminalProgress& operator=(const TerminalProgress&) = delete;

  // Where the operation stands (0-100), and what it does now ("erasing").
  void SetValue(int value);
  void SetStep(std::string step) { step_ = std::move(step); }
  // Rewrites the line when the progress has moved or its step changed
  // since the last call.
  void Update();
  // Erases the line, so that what follows starts at the left margin.
  void Finish();

 private:
  std::string command_;
  std::ostream& err_;
  bool shown_;
  int value_ = 0;
  std::string step_;
  int lastValue_ = -1;
  std::string lastStep_;
};

// Whether standard error is a terminal.
bool StandardErrorIsTerminal();

}  // namespace k9r
