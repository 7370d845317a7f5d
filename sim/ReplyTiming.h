#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "sim/LinePacing.h"

namespace k9r::sim {

// How late and how unevenly the unit answers, as a slow or busy unit (or a
// USB adapter that buffers) would.
struct ReplyTiming {
  // Every reply waits this long before its first byte goes on the line.
  int latencyMs = 0;
  // Every reply waits a further random 0..jitterMs, and comes in 1 to 4
  // pieces, each later piece again after a random 0..jitterMs.
  int jitterMs = 0;
  // The same seed gives the same waits and pieces.
  std::uint32_t seed = 1;
};

// The unit's sending direction with its reply timing, in microseconds on
// whatever clock the port runs on: the one place where waits and pieces are
// drawn, for the in-memory port and the pseudo-terminal alike.
class ReplyLine {
 public:
  explicit ReplyLine(const ReplyTiming& timing = {}, std::uint64_t byteTimeUs = kByteTimeUs);

  // For a reply of byteCount bytes the unit made at madeUs: when each of
  // its bytes has completely reached the host, in order.
  std::vector<std::uint64_t> Schedule(std::size_t byteCount, std::uint64_t madeUs);

 private:
  std::uint64_t RandomWaitUs();
  // True at each byte that begins a later piece.
  std::vector<bool> PieceStarts(std::size_t byteCount);

  ReplyTiming timing_;
  LineDirection line_;
  std::mt19937 random_;
};

}  // namespace k9r::sim
