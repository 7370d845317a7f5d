/*
 * Turns a reply's byte count into the time each byte reaches the host. The reply first waits
 * latency plus random jitter, is split into pieces that each wait a further random amount, and
 * every byte is passed through the line's Carry. PieceStarts and RandomWaitUs draw from one seeded
 * generator, so the order of the calls fixes the results.
 */
#include "sim/ReplyTiming.h"

#include <algorithm>

namespace k9r::sim {

namespace {

constexpr std::uint32_t kMostPieces = 4;

}  // namespace

ReplyLine::ReplyLine(const ReplyTiming& timing, std::uint64_t byteTimeUs)
    : timing_(timing), line_(byteTimeUs), random_(timing.seed) {}

std::vector<std::uint64_t> ReplyLine::Schedule(std::size_t byteCount, std::uint64_t madeUs) {
  std::uint64_t earliestUs = madeUs + static_cast<std::uint64_t>(std::max(timing_.latencyMs, 0)) * 1000 + RandomWaitUs();
  const std::vector<bool> pieceStarts = PieceStarts(byteCount);
  std::vector<std::uint64_t> arrivals;
  arrivals.reserve(byteCount);
  for (std::size_t i = 0; i < byteCount; ++i) {
    // Piece starts are never at index 0, so arrivals.back() always exists here; a later piece
    // waits from its predecessor's arrival.
    if (pieceStarts[i]) earliestUs = arrivals.back() + RandomWaitUs();
    arrivals.push_back(line_.Carry(earliestUs));
  }
  return arrivals;
}

std::uint64_t ReplyLine::RandomWaitUs() {
  if (timing_.jitterMs <= 0) return 0;
  // Taken by hand rather than through a distribution, whose results differ
  // between standard libraries: a seed means the same run everywhere.
  return random_() % (static_cast<std::uint64_t>(timing_.jitterMs) * 1000 + 1);
}

std::vector<bool> ReplyLine::PieceStarts(std::size_t byteCount) {
  std::vector<bool> starts(byteCount, false);
  if (timing_.jitterMs <= 0 || byteCount < 2) return starts;
  // For example, 1 + 7 % 4 gives 4 pieces, and a 3-byte reply caps that at 3.
  const std::size_t pieces = std::min<std::size_t>(1 + random_() % kMostPieces, byteCount);
  for (std::size_t made = 1; made < pieces;) {
    // Duplicate draws are retried. The loop ends because pieces never exceeds byteCount, so
    // pieces-1 starts fit in the byteCount-1 positions.
    const std::size_t start = 1 + random_() % (byteCount - 1);
    if (starts[start]) continue;
    starts[start] = true;
    ++made;
  }
  return starts;
}

}  // namespace k9r::sim
