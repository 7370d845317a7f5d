#pragma once

#include <atomic>
#include <functional>
#include <iosfwd>
#include <string>

#include "sim/LoaderEngine.h"
#include "sim/ReplyTiming.h"

namespace k9r::sim {

// Serves a LoaderEngine on a pseudo-terminal. A pseudo-terminal carries no
// DTR/RTS, so the unit sits in its loader from the start, and the host
// closing the terminal and opening it again counts as a new entry into the
// loader (locked again).
class PtyUnitServer {
 public:
  PtyUnitServer() = default;
  ~PtyUnitServer();
  PtyUnitServer(const PtyUnitServer&) = delete;
  PtyUnitServer& operator=(const PtyUnitServer&) = delete;

  // Opens the terminal pair; false with a reason in error.
  bool Open(std::string& error);
  // The path the host opens (/dev/pts/N).
  const std::string& TerminalPath() const { return terminalPath_; }

  // Answers until stop turns true. With pace, bytes cross at 9600 baud both
  // ways: the unit takes each byte only once it would have arrived, and its
  // replies leave no faster than the line allows. timing delays and breaks
  // up the replies (on real time, with or without pace). afterFlashChange
  // runs whenever the unit's flash memory changed. A unit that vanishes
  // closes the terminal and ends the serving.
  void Serve(LoaderEngine& engine, bool pace, const ReplyTiming& timing, std::ostream* trace,
             const std::function<void()>& afterFlashChange, const std::atomic<bool>& stop);

 private:
  int master_ = -1;
  std::string terminalPath_;
};

}  // namespace k9r::sim
