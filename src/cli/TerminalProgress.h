#pragma once

#include <ostream>
#include <string>

namespace k9r {

class ProgressBar;

// A read or write's progress on a terminal: one line on standard error,
// "k9r read: reading the unit  40%", rewritten in place as the window's
// progress bar moves and cleared when the operation ends. Shown only where
// someone watches (a terminal) and not asked to be quiet.
class TerminalProgress {
 public:
  TerminalProgress(const ProgressBar& bar, std::string line, std::ostream& err, bool shown);
  ~TerminalProgress();
  TerminalProgress(const TerminalProgress&) = delete;
  TerminalProgress& operator=(const TerminalProgress&) = delete;

  // Rewrites the line when the bar has moved since the last call.
  void Update();
  // Erases the line, so that what follows starts at the left margin.
  void Finish();

 private:
  const ProgressBar& bar_;
  std::string line_;
  std::ostream& err_;
  bool shown_;
  int lastValue_ = -1;
};

// Whether standard error is a terminal.
bool StandardErrorIsTerminal();

}  // namespace k9r
