/*
 * Runs the simulated unit behind an in-memory port on virtual time. Write queues each byte with
 * the time it has crossed the paced line to the unit. Deliver, hooked to every pump of the clock,
 * feeds the bytes now due to the engine and queues its replies with arrival times from the reply
 * line. Read, BytesWaiting and DiscardInput see only reply bytes whose time has come, and Open
 * clears both queues and puts the engine back into its loader.
 */
#include "sim/FakeSerialPort.h"

#include <algorithm>

namespace k9r::sim {

FakeSerialPort::FakeSerialPort(VirtualClock& clock, LoaderEngine& engine, std::string device,
                               const ReplyTiming& timing)
    : clock_(clock), engine_(engine), device_(std::move(device)), toHostLine_(timing) {
  // Without this hook the engine never sees a written byte: bytes move only when the clock is
  // pumped.
  clock_.OnPump([this] { Deliver(); });
}

bool FakeSerialPort::Open(const std::string& device, const LineSettings& /*settings*/) {
  // A vanished unit cannot be opened even under its own device name.
  if (device != device_ || engine_.Vanished()) {
    lastError_ = {2, "cannot open " + device + ": No such file or directory"};
    return false;
  }
  if (inUse_) {
    lastError_ = {16, device + " is in use: Device or resource busy"};
    return false;
  }
  open_ = true;
  ++openCount_;
  toUnit_.clear();
  toHost_.clear();
  engine_.EnterLoader();
  return true;
}

bool FakeSerialPort::SetDtr(bool on) {
  if (!open_) return false;
  lineChanges_.push_back({true, on});
  return true;
}

bool FakeSerialPort::SetRts(bool on) {
  if (!open_) return false;
  lineChanges_.push_back({false, on});
  return true;
}

void FakeSerialPort::DiscardInput() {
  const std::uint64_t now = NowUs();
  // Only bytes already due are dropped; reply bytes still on the line arrive afterwards.
  std::erase_if(toHost_, [now](const TimedByte& byte) { return byte.dueUs <= now; });
}

std::size_t FakeSerialPort::BytesWaiting() {
  const std::uint64_t now = NowUs();
  return static_cast<std::size_t>(
      std::count_if(toHost_.begin(), toHost_.end(), [now](const TimedByte& byte) { return byte.dueUs <= now; }));
}

Bytes FakeSerialPort::Read(std::size_t maxBytes) {
  Bytes bytes;
  const std::uint64_t now = NowUs();
  // Stops at the first byte not yet due, so replies come out in queue order.
  while (open_ && !toHost_.empty() && toHost_.front().dueUs <= now && bytes.size() < maxBytes) {
    bytes.push_back(toHost_.front().value);
    toHost_.pop_front();
  }
  return bytes;
}

bool FakeSerialPort::Write(const Bytes& bytes) {
  if (!open_) {
    lastError_ = {9, "the port is not open: Bad file descriptor"};
    return false;
  }
  if (engine_.Vanished()) {
    lastError_ = {5, "cannot write to the port: Input/output error"};
    return false;
  }
  // Each byte starts no earlier than now and after the byte before it; at 1145 µs a byte, three
  // bytes written at time 0 are due at 1145, 2290 and 3435 µs.
  for (std::uint8_t value : bytes) toUnit_.push_back({toUnitLine_.Carry(NowUs()), value});
  return true;
}

void FakeSerialPort::Deliver() {
  const std::uint64_t now = NowUs();
  while (open_ && !toUnit_.empty() && toUnit_.front().dueUs <= now) {
    const std::uint8_t value = toUnit_.front().value;
    toUnit_.pop_front();
    Bytes reply = engine_.Receive(value);
    if (replyFilter_ && !reply.empty()) reply = replyFilter_(engine_, std::move(reply));
    // A late answer of the engine pushes the start of the reply back by its held-back
    // milliseconds; the reply is timed from this pump, not from the moment the byte was due.
    const std::uint64_t madeUs = now + static_cast<std::uint64_t>(engine_.AnswerHeldBackMs()) * 1000;
    const std::vector<std::uint64_t> arrivals = toHostLine_.Schedule(reply.size(), madeUs);
    for (std::size_t i = 0; i < reply.size(); ++i) toHost_.push_back({arrivals[i], reply[i]});
  }
}

}  // namespace k9r::sim
