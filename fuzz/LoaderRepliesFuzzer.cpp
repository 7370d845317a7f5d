// The unit's replies to every loader command, made up by the fuzzer and fed
// to a loader session through a port in memory. Whatever comes back, each
// command gives the data it asked for or an error that says what went wrong.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "core/Clock.h"
#include "device/ByteLog.h"
#include "device/LoaderSession.h"

namespace {

// After each frame the host sends, the port has the next reply waiting: a
// length byte from the input and that many bytes after it.
class ReplyPort : public k9r::SerialPort {
 public:
  ReplyPort(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool Open(const std::string&, const k9r::LineSettings&) override { return open_ = true; }
  void Close() override { open_ = false; }
  bool IsOpen() const override { return open_; }
  bool SetDtr(bool) override { return true; }
  bool SetRts(bool) override { return true; }
  void DiscardInput() override { waiting_.clear(); }
  void DiscardOutput() override {}
  std::size_t BytesWaiting() override { return waiting_.size(); }
  k9r::Bytes Read(std::size_t maxBytes) override {
    const std::size_t count = std::min(maxBytes, waiting_.size());
    k9r::Bytes taken(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(count));
    waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(count));
    return taken;
  }
  void WaitForInput(int) override {}
  bool Write(const k9r::Bytes&) override {
    if (next_ >= size_) return true;
    const std::size_t length = std::min<std::size_t>(data_[next_], size_ - next_ - 1);
    waiting_.insert(waiting_.end(), data_ + next_ + 1, data_ + next_ + 1 + length);
    next_ += 1 + length;
    return true;
  }
  k9r::PortError LastError() const override { return {}; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t next_ = 0;
  bool open_ = false;
  k9r::Bytes waiting_;
};

void RequireDescribed(const k9r::LoaderError& error) {
  k9r::fuzz::Require(!error.Describe().empty(), "a loader error describes itself");
}

void RequireStatus(const k9r::LoaderStatus& status) {
  if (!status) RequireDescribed(status.Error());
}

void RequireBytes(const k9r::LoaderResult<k9r::Bytes>& result, std::size_t length) {
  if (!result) return RequireDescribed(result.Error());
  k9r::fuzz::Require(result->size() == length, "a read gives exactly the bytes asked for");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ReplyPort replies(data, size);
  k9r::VirtualClock clock;
  k9r::ByteLog log;
  k9r::LoggingSerialPort port(replies, clock, log);
  // Short deadlines: a silent unit costs virtual milliseconds, each a pump.
  k9r::LoaderSession session(port, clock, {.firstByteMs = 20, .gapMs = 5, .eraseMs = 5, .writeMs = 5});

  RequireStatus(session.Enter("fuzz"));
  RequireStatus(session.Password(k9r::LoaderPassword{}));
  RequireBytes(session.LoaderVersionBytes(), 2);
  RequireBytes(session.TransmitBlock(0x1080, 128, "read"), 128);
  RequireBytes(session.ReadMemory(0x1081, 3, "read"), 3);
  RequireStatus(session.EraseSegment(0x1080));
  RequireStatus(session.EraseCheck(0x1080, 128));
  RequireStatus(session.ReceiveBlock(0x1080, k9r::Bytes(16, 0x5A), "write"));
  RequireStatus(session.MassErase());
  RequireStatus(session.LoadProgramCounter(0x0220));
  return 0;
}
