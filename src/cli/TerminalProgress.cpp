/*
 * Draws the progress line by going back to column 0 with a carriage return and erasing to the end
 * of the line with ESC[K. A lastValue_ of -1 means nothing is on screen.
 */
#include "cli/TerminalProgress.h"

#include <unistd.h>

#include <algorithm>

namespace k9r {

TerminalProgress::TerminalProgress(std::string command, std::ostream& err, bool shown)
    : command_(std::move(command)), err_(err), shown_(shown) {}

TerminalProgress::~TerminalProgress() { Finish(); }

void TerminalProgress::Finish() {
  // Only erases when a line was actually drawn. Resetting lastValue_ makes a second call,
  // including the one from the destructor, do nothing.
  if (shown_ && lastValue_ >= 0) err_ << "\r\033[K" << std::flush;
  lastValue_ = -1;
}

void TerminalProgress::SetValue(int value) { value_ = std::clamp(value, 0, 100); }

void TerminalProgress::Update() {
  // Nothing is written when neither the percent nor the step changed, however often the clock
  // calls Update.
  if (!shown_ || (value_ == lastValue_ && step_ == lastStep_)) return;
  lastValue_ = value_;
  lastStep_ = step_;
  std::string percent = std::to_string(lastValue_) + "%";
  // Pads to four characters, so "5%" becomes "  5%" and "100%" stays as it is. The clamp in
  // SetValue keeps the length at four or less.
  percent.insert(0, 4 - percent.size(), ' ');
  // The end of a longer line before is erased.
  err_ << "\r" << command_ << ": " << (lastStep_.empty() ? "" : lastStep_ + " ") << percent << "\033[K" << std::flush;
}

bool StandardErrorIsTerminal() { return ::isatty(STDERR_FILENO) == 1; }

}  // namespace k9r
