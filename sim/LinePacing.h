#pragma once

#include <algorithm>
#include <cstdint>

namespace k9r::sim {

// A byte on the wire at 9600 baud, 8E1: start, 8 data, parity, stop.
inline constexpr int kBitsPerByte = 11;
inline constexpr int kBaud = 9600;
inline constexpr std::uint64_t kByteTimeUs = 1'000'000ull * kBitsPerByte / kBaud;

// One direction of the line: a byte goes out once the one before it is
// through, so bytes keep their order and never come faster than the baud
// rate allows.
class LineDirection {
 public:
  // byteTimeUs 0 is a line without pacing: bytes cross at once.
  explicit LineDirection(std::uint64_t byteTimeUs = kByteTimeUs) : byteTimeUs_(byteTimeUs) {}

  // When a byte that may start at earliestUs has completely crossed.
  std::uint64_t Carry(std::uint64_t earliestUs) {
    freeUs_ = std::max(freeUs_, earliestUs) + byteTimeUs_;
    return freeUs_;
  }

 private:
  std::uint64_t byteTimeUs_;
  std::uint64_t freeUs_ = 0;
};

}  // namespace k9r::sim
