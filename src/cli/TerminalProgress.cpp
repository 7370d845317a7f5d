#include "cli/TerminalProgress.h"

#include <unistd.h>

#include "editor/Controls.h"

namespace k9r {

TerminalProgress::TerminalProgress(const ProgressBar& bar, std::string command, std::ostream& err, bool shown)
    : bar_(bar), command_(std::move(command)), err_(err), shown_(shown) {}

TerminalProgress::~TerminalProgress() { Finish(); }

void TerminalProgress::Finish() {
  if (shown_ && lastValue_ >= 0) err_ << "\r\033[K" << std::flush;
  lastValue_ = -1;
}

void TerminalProgress::Update() {
  if (!shown_ || (bar_.Value() == lastValue_ && bar_.Step() == lastStep_)) return;
  lastValue_ = bar_.Value();
  lastStep_ = bar_.Step();
  std::string percent = std::to_string(lastValue_) + "%";
  percent.insert(0, 4 - percent.size(), ' ');
  // The end of a longer line before is erased.
  err_ << "\r" << command_ << ": " << (lastStep_.empty() ? "" : lastStep_ + " ") << percent << "\033[K" << std::flush;
}

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

}  // namespace k9r
