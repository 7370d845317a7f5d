/*
 * Speaks the unit's serial bootstrap loader protocol over a logging port. Enter resets the unit
 * into the loader and synchronises. Each command then goes through SendCommand or TransmitBlock,
 * which synchronise again when needed, frame and checksum the request, and wait for an acknowledge
 * byte or a data frame. Every wait for the unit's bytes goes through Collect. After a failed
 * exchange the line is marked in doubt, and DrainStaleInput then waits for silence before the next
 * synchronisation, so that a late reply is not taken for the new one.
 */
#include "device/LoaderSession.h"

#include <algorithm>

#include "core/SetupImage.h"
#include "device/BslFrame.h"

namespace k9r {

namespace {

// The erase command's length field carries a key instead of a length. The key chooses between one
// segment and a whole main or information memory. A mass erase uses its own command.
constexpr int kEraseSegmentKey = 0xA502;
constexpr int kEraseMainOrInfoKey = 0xA504;
constexpr int kMassEraseKey = 0xA506;
constexpr int kLoaderVersionAddress = 0x0FFA;
constexpr int kVectorTableAddress = 0xFFE0;
// WireTimeMs uses this to turn a byte count into the time those bytes take to leave the line.
constexpr int kBitsPerByte = 11;  // start, 8 data, even parity, stop
constexpr std::uint32_t kLongestTurnMs = 50;
constexpr int kPollSliceMs = 10;  // the window's events are handled at least this often
// DrainStaleInput's settle wait gives up after collecting this many bytes, even if the line never
// falls silent.
constexpr std::size_t kMostStaleBytes = 4096;  // a line that babbles longer than this is not waited out

// The loader entry: TEST (RTS) pulses while RESET (DTR) is low, then RESET
// is released with TEST high. These pin times are the only fixed waits of
// the link: the loader cannot say when it has seen a line change.
struct LineStep {
  bool isDtr;
  bool on;
};
constexpr LineStep kEntrySequence[] = {{true, false}, {false, false}, {false, true}, {false, false},
                                      {true, true},  {false, true},  {false, false}, {false, true}};
constexpr int kReopenPauseMs = 20;
constexpr int kPowerUpMs = 200;
constexpr int kPinStepMs = 10;
constexpr int kLoaderStartMs = 200;

std::string RangeText(int address, int length) {
  // Gives an inclusive range: 1080 with 128 bytes gives 1080-10FF.
  return AddressText(address) + "-" + AddressText(address + length - 1);
}

// HDR CMD L1 L2 AL AH LL LH, the data, CKL CKH.
Bytes CommandFrame(std::uint8_t command, int address, int lengthField, const Bytes& data) {
  // Both length bytes count the four address and length bytes plus the data, so a read with no
  // data starts 80 14 04 04.
  const auto frameLength = static_cast<std::uint8_t>(4 + data.size());
  Bytes frame{kBslSync, command, frameLength, frameLength};
  for (int field : {address & 0xFF, address >> 8 & 0xFF, lengthField & 0xFF, lengthField >> 8 & 0xFF}) {
    frame.push_back(static_cast<std::uint8_t>(field));
  }
  frame.insert(frame.end(), data.begin(), data.end());
  AppendChecksum(frame);
  return frame;
}

bool ChecksumIsRight(const Bytes& frame) {
  // Computes the checksum again over everything but the last two bytes and compares the result.
  // Callers pass at least six bytes, so the subtraction stays in range.
  Bytes body(frame.begin(), frame.end() - 2);
  AppendChecksum(body);
  return std::equal(body.end() - 2, body.end(), frame.end() - 2);
}

}  // namespace

LoaderSession::LoaderSession(LoggingSerialPort& port, Clock& clock, LoaderDeadlines deadlines)
    : port_(port), clock_(clock), deadlines_(deadlines) {}

LoaderSession::~LoaderSession() { Close(); }

void LoaderSession::Close() {
  // Does nothing when the port is not open, so the destructor may run after an explicit Close.
  if (!port_.IsOpen()) return;
  // Lowers DTR, the RESET line of the entry sequence, before the port is closed.
  port_.SetDtr(false);
  port_.Close();
}

LoaderStatus LoaderSession::Enter(const std::string& device) {
  device_ = device;
  // Closing first turns Enter into a reopen when the port is already open, with a pause between
  // the two.
  port_.Close();
  WaitMilliseconds(clock_, kReopenPauseMs);
  if (!port_.Open(device, LineSettings{})) return PortFailure("");
  // RTS starts high and DTR low, and both are held through the power-up wait.
  port_.SetRts(true);
  port_.SetDtr(false);
  WaitMilliseconds(clock_, kPowerUpMs);
  for (std::size_t step = 0; step < std::size(kEntrySequence); ++step) {
    const LineStep& line = kEntrySequence[step];
    line.isDtr ? port_.SetDtr(line.on) : port_.SetRts(line.on);
    // Each pin change is held for the step time. The last one waits the longer start time before
    // synchronisation begins.
    WaitMilliseconds(clock_, step + 1 < std::size(kEntrySequence) ? kPinStepMs : kLoaderStartMs);
  }
  port_.DiscardOutput();
  port_.DiscardInput();
  return Synchronise();
}

LoaderStatus LoaderSession::Synchronise() {
  DrainStaleInput();
  if (!port_.Write({kBslSync})) return PortFailure("synchronisation");
  // The deadline is the first-byte bound plus the time the single sync byte takes on the line.
  LoaderStatus acknowledged = AwaitAcknowledge("synchronisation", deadlines_.firstByteMs + WireTimeMs(1));
  // A refused or missing acknowledge leaves the session unsynchronised, so the next command
  // synchronises again first.
  synchronised_ = acknowledged.Ok();
  return acknowledged;
}

LoaderStatus LoaderSession::Password(const LoaderPassword& password) {
  return SendCommand(kCmdPassword, kVectorTableAddress, kPasswordLength, Bytes(password.begin(), password.end()),
                     "password", 0);
}

LoaderStatus LoaderSession::ReceiveBlock(int address, const Bytes& data, const std::string& step) {
  // Writing a block into flash adds the write allowance to the acknowledge deadline.
  return SendCommand(kCmdWriteBlock, address, static_cast<int>(data.size()), data, step, deadlines_.writeMs);
}

LoaderResult<Bytes> LoaderSession::TransmitBlock(int address, int length, const std::string& step) {
  const Bytes frame = CommandFrame(kCmdReadBlock, address, length, {});
  if (LoaderStatus sent = SendAfterSync(frame, step); !sent) return sent.Error();
  // The request carries no data; its length field asks for that many bytes back.
  return AwaitDataFrame(length, step, deadlines_.firstByteMs + WireTimeMs(frame.size()));
}

LoaderResult<Bytes> LoaderSession::ReadMemory(int address, int length, const std::string& step) {
  const int first = address & ~1;
  // Widens the read to whole words: 1081 with 2 bytes reads 1080-1083 and returns the bytes at
  // offsets 1 and 2.
  const int last = (address + length - 1) | 1;
  LoaderResult<Bytes> words = TransmitBlock(first, last - first + 1, step);
  if (!words) return words;
  const auto begin = words->begin() + (address - first);
  return Bytes(begin, begin + length);
}

LoaderStatus LoaderSession::EraseSegment(int address) {
  return SendCommand(kCmdEraseSegment, address, kEraseSegmentKey, {},
                     "erase of the segment at " + AddressText(address), deadlines_.eraseMs);
}

LoaderStatus LoaderSession::MassErase() {
  return SendCommand(kCmdMassErase, 0, kMassEraseKey, {}, "mass erase", deadlines_.eraseMs);
}

LoaderStatus LoaderSession::EraseMainOrInfo(int address) {
  return SendCommand(kCmdEraseSegment, address, kEraseMainOrInfoKey, {},
                     "erase of the memory at " + AddressText(address), deadlines_.eraseMs);
}

LoaderStatus LoaderSession::EraseCheck(int address, int length) {
  // Here the length field holds the range's length, and no flash time is added.
  return SendCommand(kCmdEraseCheck, address, length, {}, "erase check of " + RangeText(address, length), 0);
}

LoaderStatus LoaderSession::LoadProgramCounter(int address) {
  return SendCommand(kCmdLoadPc, address, 0, {}, "start of the code at " + AddressText(address), 0);
}

LoaderResult<Bytes> LoaderSession::LoaderVersionBytes() {
  return ReadMemory(kLoaderVersionAddress, 2, "read of the loader version");
}

LoaderStatus LoaderSession::SendCommand(std::uint8_t command, int address, int lengthField, const Bytes& data,
                                        const std::string& step, int extraMs) {
  const Bytes frame = CommandFrame(command, address, lengthField, data);
  if (LoaderStatus sent = SendAfterSync(frame, step); !sent) return sent;
  return AwaitAcknowledge(step, deadlines_.firstByteMs + WireTimeMs(frame.size()) + extraMs);
}

LoaderStatus LoaderSession::SendAfterSync(const Bytes& frame, const std::string& step) {
  // synchronised_ is true only between an acknowledged synchronisation and the next frame.
  if (!synchronised_) {
    if (LoaderStatus synced = Synchronise(); !synced) {
      LoaderError error = synced.Error();
      // The step then names both, as in "synchronisation before the password".
      error.step += " before the " + step;
      return error;
    }
  }
  // The loader takes one frame after each synchronisation: the header of
  // a frame and the synchronisation byte are both 80H.
  synchronised_ = false;
  if (!port_.Write(frame)) return PortFailure(step);
  return std::monostate{};
}

LoaderStatus LoaderSession::AwaitAcknowledge(const std::string& step, int waitMs) {
  const Bytes reply = Collect(1, waitMs);
  if (reply.empty()) return InDoubt(Silence(step));
  // A NAK is a definite answer from the loader, so the line is not put in doubt.
  if (reply[0] == kBslNak) return LoaderError{LoaderFailure::Refused, step, reply[0], {}};
  // Any other byte is no answer of the loader's to this frame.
  if (reply[0] != kBslAck) return InDoubt(LoaderError{LoaderFailure::Refused, step, reply[0], {}});
  return std::monostate{};
}

LoaderResult<Bytes> LoaderSession::AwaitDataFrame(int length, const std::string& step, int waitMs) {
  Bytes frame = Collect(1, waitMs);
  if (frame.empty()) return InDoubt(Silence(step));
  if (frame[0] == kBslNak) return LoaderError{LoaderFailure::Refused, step, frame[0], {}};
  // A reply frame starts with 80H, the same byte as the synchronisation.
  if (frame[0] != kBslSync) return InDoubt(LoaderError{LoaderFailure::Refused, step, frame[0], {}});
  // Four header bytes, the data and two checksum bytes: a read of 2 bytes expects 8.
  const auto wanted = static_cast<std::size_t>(length) + 6;
  // Once the first byte has come, the rest of the frame runs under the gap deadline only.
  const Bytes rest = Collect(wanted - 1, deadlines_.gapMs);
  frame.insert(frame.end(), rest.begin(), rest.end());
  if (frame.size() >= 4 && (frame[2] != length || frame[3] != length)) {
    return InDoubt(LoaderError{LoaderFailure::BadChecksum, step, 0,
                               "its header announces " + std::to_string(frame[2]) + " bytes, not " +
                                   std::to_string(length)});
  }
  if (frame.size() < wanted) {
    // A reply cut short by a port that went away counts as vanished, and the line is not put in
    // doubt.
    if (port_.Vanished()) return Silence(step);
    return InDoubt(LoaderError{LoaderFailure::ShortReply, step, 0,
                               std::to_string(frame.size()) + " of " + std::to_string(wanted) + " bytes"});
  }
  if (!ChecksumIsRight(frame)) return InDoubt(LoaderError{LoaderFailure::BadChecksum, step, 0, "wrong checksum"});
  // Strips the four header bytes and the two checksum bytes, leaving exactly length bytes.
  return Bytes(frame.begin() + 4, frame.end() - 2);
}

Bytes LoaderSession::Collect(std::size_t count, int firstMs) {
  Bytes bytes;
  std::uint32_t last = clock_.NowMs();
  std::uint32_t waited = 0;
  // The first byte may take firstMs. After each arrival the bound becomes the gap deadline and the
  // waited time starts again from zero.
  auto limit = static_cast<std::uint32_t>(firstMs);
  while (bytes.size() < count) {
    const Bytes part = port_.Read(count - bytes.size());
    const std::uint32_t now = clock_.NowMs();
    // A step far longer than one turn of this loop means the program (or the
    // whole machine) was not running: the unit could not answer meanwhile,
    // so that time does not count against it.
    waited += std::min(static_cast<std::uint32_t>(now - last), kLongestTurnMs);
    last = now;
    if (!part.empty()) {
      bytes.insert(bytes.end(), part.begin(), part.end());
      waited = 0;
      limit = static_cast<std::uint32_t>(deadlines_.gapMs);
      continue;
    }
    // Gives up when the bound is passed with nothing new, or when the port has gone, and the
    // caller judges the short result. With firstMs at 1500 and 10 ms turns, about 150 empty turns
    // pass first.
    if (waited > limit || port_.Vanished()) break;
    port_.WaitForInput(kPollSliceMs);
    // Runs only after an empty read, so a steady stream of bytes is read without pausing.
    clock_.Pump();
  }
  return bytes;
}

void LoaderSession::DrainStaleInput() {
  Bytes stale;
  if (lineInDoubt_) {
    port_.Note("waiting for the line to settle before the next command");
    // Collect waits settleMs for a first byte and the gap deadline between later ones. It returns
    // once the line has been silent that long, or once 4096 bytes have come.
    stale = Collect(kMostStaleBytes, deadlines_.settleMs);
    lineInDoubt_ = false;
  }
  for (Bytes part = port_.Read(1024); !part.empty(); part = port_.Read(1024)) {
    stale.insert(stale.end(), part.begin(), part.end());
  }
  if (!stale.empty()) port_.Note("late bytes set aside before the next command: " + SpacedHex(stale));
}

LoaderError LoaderSession::InDoubt(LoaderError error) {
  // A vanished port can send no late bytes, so it gets no settle wait.
  if (error.failure != LoaderFailure::PortVanished) lineInDoubt_ = true;
  return error;
}

int LoaderSession::WireTimeMs(std::size_t byteCount) const {
  // Rounds the line time up to whole milliseconds. At 9600 baud, for instance, an 8-byte frame
  // gives 88000 / 9600, rounded up to 10 ms.
  return static_cast<int>((byteCount * kBitsPerByte * 1000 + LineSettings{}.baud - 1) / LineSettings{}.baud);
}

LoaderError LoaderSession::PortFailure(const std::string& step) {
  if (port_.Vanished()) return LoaderError{LoaderFailure::PortVanished, step, 0, port_.LastError().description};
  return LoaderError{LoaderFailure::PortError, step, 0, port_.LastError().description};
}

LoaderError LoaderSession::Silence(const std::string& step) const {
  return LoaderError{port_.Vanished() ? LoaderFailure::PortVanished : LoaderFailure::NoAnswer, step, 0, {}};
}

}  // namespace k9r
