/*
 * Simulates the unit's loader one received byte at a time. Receive waits for a sync and gathers a
 * frame by its length byte; HandleFrame checks it, applies the configured fault and late answer,
 * records it and lets Execute run the command on the unit's memory. Replies are a single ACK or
 * NAK, or a data frame for reads and the version block. The engine keeps whether the password was
 * given, which patch bytes sit in RAM, whether the patch runs and whether flash changed since
 * TakeFlashChanged last asked; EnterLoader resets the sync state, the lock and any half frame.
 */
#include "sim/LoaderEngine.h"

#include <algorithm>
#include <array>
#include <optional>

namespace k9r::sim {

namespace {

// The sync byte opens every frame and is also answered with ACK on its own; NAK refuses a frame or
// a command.
constexpr std::uint8_t kSync = 0x80;
constexpr std::uint8_t kAck = 0x90;
constexpr std::uint8_t kNak = 0xA0;
// The erase keys arrive in the length field of the erase and mass erase frames.
constexpr int kEraseSegmentKey = 0xA502;
constexpr int kEraseMainOrInfoKey = 0xA504;
constexpr int kMassEraseKey = 0xA506;
constexpr int kWrongByteAddress = 0x10A5;
// The loader's version reply is the last 16 bytes of its ROM: chip id,
// then the loader version at 0FFA.
constexpr int kVersionBlockAddress = 0x0FF0;
constexpr int kVersionBlockLength = 16;

// CKL and CKH of the first `length` bytes: the complements of the XOR of
// the even and of the odd bytes.
std::array<std::uint8_t, 2> ChecksumOf(const Bytes& bytes, std::size_t length) {
  // Example: for the bytes 80 10 the even XOR is 80 and the odd one 10, so CKL is 7F and CKH is
  // EF.
  std::array<std::uint8_t, 2> xors{};
  for (std::size_t i = 0; i < length; ++i) xors[i % 2] ^= bytes[i];
  return {static_cast<std::uint8_t>(~xors[0]), static_cast<std::uint8_t>(~xors[1])};
}

bool ChecksumIsRight(const Bytes& frame) {
  // Only reached for frames of ten bytes or more, so the two checksum bytes are always there.
  const auto checksum = ChecksumOf(frame, frame.size() - 2);
  return frame[frame.size() - 2] == checksum[0] && frame[frame.size() - 1] == checksum[1];
}

// 80 00 n n, the data, CKL CKH.
Bytes DataFrame(const Bytes& data) {
  const auto length = static_cast<std::uint8_t>(data.size());
  Bytes frame;
  frame.reserve(data.size() + 6);
  // The checksum covers the header as well as the data, so a reply with n data bytes is n + 6
  // bytes long.
  for (std::uint8_t header : {kSync, std::uint8_t{0x00}, length, length}) frame.push_back(header);
  frame.insert(frame.end(), data.begin(), data.end());
  const auto checksum = ChecksumOf(frame, frame.size());
  frame.insert(frame.end(), checksum.begin(), checksum.end());
  return frame;
}

bool IsFlash(int address) {
  const Region region = RegionOf(address);
  return region == Region::InfoFlash || region == Region::MainFlash;
}

bool TouchesFlash(int address, int length) {
  for (int i = 0; i < length; ++i) {
    // Addresses wrap at 64K, so a block running past FFFF is checked against the bottom of the
    // address space.
    if (IsFlash((address + i) & 0xFFFF)) return true;
  }
  return false;
}

struct AddressRange {
  int first;
  int last;
};

// What an erase with this key and address clears; nullopt when the loader
// refuses it.
std::optional<AddressRange> ErasedRange(int key, int address) {
  const Region region = RegionOf(address);
  const bool info = region == Region::InfoFlash;
  // Only an address in information or main flash can be erased; any other address, or a key that
  // is neither the segment key nor the main-or-info key, is refused.
  if (!info && region != Region::MainFlash) return std::nullopt;
  if (key == kEraseMainOrInfoKey) return info ? AddressRange{kInfoStart, kInfoEnd} : AddressRange{kMainStart, kMainEnd};
  if (key != kEraseSegmentKey) return std::nullopt;
  if (info) {
    // Segment sizes are powers of two: masking rounds the address down to its segment's start, and
    // ORing gives the segment's last byte.
    const int first = address & ~(kInfoSegmentSize - 1);
    return AddressRange{first, first + kInfoSegmentSize - 1};
  }
  // The lowest main segment is cut short by the information memory below it.
  return AddressRange{std::max(kMainStart, address & ~(kMainSegmentSize - 1)), address | (kMainSegmentSize - 1)};
}

}  // namespace

// Runs on each opening of the port: a half-received frame and an earlier password are dropped.
void LoaderEngine::EnterLoader() {
  state_ = State::WaitSync;
  unlocked_ = false;
  pending_.clear();
}

bool LoaderEngine::TakeFlashChanged() {
  // Reads and clears the flag, so each flash change is reported once.
  const bool changed = flashChanged_;
  flashChanged_ = false;
  return changed;
}

Bytes LoaderEngine::Receive(std::uint8_t byte) {
  // Cleared on every byte, so a delay belongs only to the reply of the frame that set it.
  heldBackMs_ = 0;
  if (options_.fault == Fault::NoAnswer || hung_ || vanished_) return {};
  switch (state_) {
    case State::RunningUserCode:
      return {};
    case State::WaitSync:
      // Outside a frame anything but the sync byte is ignored without an answer.
      if (byte != kSync) return {};
      state_ = State::WaitFrame;
      return {kAck};
    case State::WaitFrame:
      break;
  }
  // In a frame the first byte must be another sync; anything else is answered NAK and the engine
  // waits for a sync again.
  if (pending_.empty() && byte != kSync) {
    state_ = State::WaitSync;
    return {kNak};
  }
  // Only a sync right after the opening one counts as a second sync; it is acknowledged and not
  // stored.
  if (pending_.size() == 1 && byte == kSync) return {kAck};  // a second sync, not a frame
  pending_.push_back(byte);
  // A frame is complete at 4 header bytes, the n bytes its third byte announces and 2 checksum
  // bytes: with n = 4, a bare address and length, that is 10 bytes.
  if (pending_.size() < 4 || pending_.size() < 4u + pending_[2] + 2u) return {};
  const Bytes frame = std::move(pending_);
  pending_.clear();
  // Each frame must be preceded by a new sync.
  if (state_ == State::WaitFrame) state_ = State::WaitSync;
  return HandleFrame(frame);
}

Bytes LoaderEngine::HandleFrame(const Bytes& frame) {
  ReceivedFrame received;
  received.command = frame[1];
  // Address and length are little-endian; a shorter frame fills in none of them and is refused
  // below.
  if (frame.size() >= 8) {
    received.address = frame[4] | frame[5] << 8;
    received.length = frame[6] | frame[7] << 8;
    received.data.assign(frame.begin() + 8, frame.end() - 2);
  }
  // The vanish is checked before the checksum, so even a broken frame can unplug the unit, and
  // nothing is answered from then on.
  if (VanishesAt(received)) {
    vanished_ = true;
    return {};
  }
  Bytes reply;
  // The two length bytes must agree, and the frame must carry address and length and a right
  // checksum.
  if (frame[2] != frame[3] || frame.size() < 10 || !ChecksumIsRight(frame)) {
    reply = {kNak};
  } else {
    reply = Execute(received);
  }
  // Stall halves a data reply and then the unit stops answering altogether; a one-byte reply
  // passes untouched.
  if (options_.fault == Fault::Stall && reply.size() > 1) {
    reply.resize(reply.size() / 2);
    hung_ = true;
  }
  received.acknowledged = reply.size() == 1 && reply[0] == kAck;
  const bool late = AnswersLate(received);
  // A settings write makes the next settings read the verify that a late answer at Verify waits
  // for; a settings read ends that.
  if (received.address == kSettingsAddress && (received.command == 0x12 || received.command == 0x14)) {
    readBackDue_ = received.command == 0x12;
  }
  // Every completed frame is recorded, refused ones with acknowledged false, even when its reply
  // is lost below.
  frames_.push_back(std::move(received));
  // A lost late answer has still been executed; only the reply is dropped.
  if (late && options_.lateAnswer.byMs == LateAnswer::kLost) return {};
  if (late) heldBackMs_ = options_.lateAnswer.byMs;
  return reply;
}

Bytes LoaderEngine::Execute(ReceivedFrame& frame) {
  switch (frame.command) {
    case 0x10: {
      const LoaderPassword password = memory_.Password();
      // A wrong password locks the loader again even after an earlier right one; RefusePasswords
      // refuses every password.
      unlocked_ = options_.fault != Fault::RefusePasswords && frame.data.size() == password.size() &&
                  std::equal(frame.data.begin(), frame.data.end(), password.begin());
      return {unlocked_ ? kAck : kNak};
    }
    case 0x18:
      // Mass erase needs no password, only its key, and clears information and main flash
      // together.
      if (frame.length != kMassEraseKey) return {kNak};
      memory_.Erase(kInfoStart, kMainEnd);
      flashChanged_ = true;
      return {kAck};
    default:
      break;
  }
  // Every other command needs the password first.
  if (!unlocked_) return {kNak};
  switch (frame.command) {
    case 0x12: return RefusesOddFlashAccess(frame) ? Bytes{kNak} : WriteBlock(frame);
    case 0x14: return RefusesOddFlashAccess(frame) ? Bytes{kNak} : ReadBlock(frame);
    case 0x16: return Erase(frame);
    case 0x1A: return LoadProgramCounter(frame);
    case 0x1C: return EraseCheck(frame);
    case 0x1E: return LoaderVersionReply();
    default: return {kNak};
  }
}

Bytes LoaderEngine::WriteBlock(const ReceivedFrame& frame) {
  // The length field must match the data the frame carries.
  if (frame.length != static_cast<int>(frame.data.size())) return {kNak};
  // Loader 1.10 cannot program flash correctly until TI's patch runs.
  if (TouchesFlash(frame.address, frame.length) && PatchNeeded() && !patchRunning_) return {kNak};
  std::size_t length = frame.data.size();
  // GlitchedWrite hits only the first write to the settings address: half its bytes are programmed
  // and it is answered NAK.
  const bool glitch = options_.fault == Fault::GlitchedWrite && !writeGlitched_ && frame.address == kSettingsAddress;
  if (glitch) {
    writeGlitched_ = true;
    length /= 2;
  }
  // Kept for VanishAtVerify, which vanishes only on a settings read after a settings write.
  settingsWritten_ = settingsWritten_ || frame.address == kSettingsAddress;
  for (std::size_t i = 0; i < length; ++i) {
    const int address = (frame.address + static_cast<int>(i)) & 0xFFFF;
    const std::uint8_t value = frame.data[i];
    if (IsFlash(address)) {
      memory_.Set(address, memory_.At(address) & value);  // programming only clears bits
      flashChanged_ = true;
    } else if (RegionOf(address) == Region::Ram) {
      memory_.Set(address, value);
      // RAM writes inside the patch area mark their offsets; LoadProgramCounter starts the patch
      // only when every offset is marked.
      const int offset = address - kLoaderPatchAddress;
      if (offset >= 0 && offset < kLoaderPatchLength) patchBytesWritten_.set(static_cast<std::size_t>(offset));
    }
  }
  return {glitch ? kNak : kAck};
}

// Each vanish fault picks the frame whose arrival unplugs the unit.
bool LoaderEngine::VanishesAt(const ReceivedFrame& frame) const {
  const bool settings = frame.address == kSettingsAddress;
  switch (options_.fault) {
    case Fault::VanishAtPassword: return frame.command == 0x10;
    case Fault::VanishAtErase: return frame.command == 0x16 || frame.command == 0x18;
    case Fault::VanishAtWrite: return frame.command == 0x12 && settings;
    case Fault::VanishAtVerify: return frame.command == 0x14 && settings && settingsWritten_;
    default: return false;
  }
}

bool LoaderEngine::AnswersLate(const ReceivedFrame& frame) const {
  const bool settings = frame.address == kSettingsAddress;
  switch (options_.lateAnswer.step) {
    case AnsweredStep::None: return false;
    case AnsweredStep::Erase: return frame.command == 0x16 || frame.command == 0x18;
    case AnsweredStep::Write: return frame.command == 0x12 && settings;
    case AnsweredStep::Verify: return frame.command == 0x14 && settings && readBackDue_;
  }
  return false;
}

bool LoaderEngine::RefusesOddFlashAccess(const ReceivedFrame& frame) const {
  // Applies only with wordAccess set and from loader version 0130 on; other loaders take odd
  // accesses.
  if (!options_.wordAccess || memory_.LoaderVersion() < 0x0130) return false;
  const bool odd = ((frame.address | frame.length) & 1) != 0;
  // An odd address or an odd length is enough, as long as some byte of the block lies in flash.
  return odd && TouchesFlash(frame.address, frame.length & 0xFF);
}

Bytes LoaderEngine::ReadBlock(const ReceivedFrame& frame) const {
  // Only the low byte of the length field counts: a request for 0180 bytes reads 80.
  const int length = frame.length & 0xFF;
  Bytes data = memory_.Range(frame.address, length);
  const int wrong = kWrongByteAddress - frame.address;
  // WrongReadBack flips bit 0 of the byte at kWrongByteAddress whenever the read covers it.
  if (options_.fault == Fault::WrongReadBack && wrong >= 0 && wrong < length) data[static_cast<std::size_t>(wrong)] ^= 0x01;
  Bytes reply = DataFrame(data);
  // Line noise flips a bit after the loader made the checksum.
  const int damaged = std::max(frame.address, kSerialAddress);
  // Flips bit 4 of the first byte read at or above kSerialAddress, if it lies in the read and not
  // above kModelAddress; the index skips the four header bytes.
  if (options_.fault == Fault::DamagedInfo && damaged < frame.address + length && damaged <= kModelAddress) {
    reply[4 + static_cast<std::size_t>(damaged - frame.address)] ^= 0x10;
  }
  // ShortReply keeps the header and half the data, and drops the checksum.
  if (options_.fault == Fault::ShortReply) reply.resize(4 + static_cast<std::size_t>(length) / 2);
  return reply;
}

Bytes LoaderEngine::Erase(const ReceivedFrame& frame) {
  const std::optional<AddressRange> range = ErasedRange(frame.length, frame.address);
  if (!range || options_.fault == Fault::RefuseErase) return {kNak};
  // The range is erased before the check below, so a NAK from that check still leaves it erased.
  memory_.Erase(range->first, range->last);
  flashChanged_ = true;
  // With eraseCheck set, loaders from version 0160 on answer NAK to an information erase that left
  // any information memory unerased, such as erasing one segment while another still holds data.
  if (options_.eraseCheck && memory_.LoaderVersion() >= 0x0160 && RegionOf(frame.address) == Region::InfoFlash &&
      !memory_.IsErased(kInfoStart, kInfoEnd)) {
    return {kNak};
  }
  return {kAck};
}

Bytes LoaderEngine::EraseCheck(const ReceivedFrame& frame) const {
  // NAK when this memory's loader lacks the command, as for the version reply.
  if (!KnowsVersionAndEraseCheck()) return {kNak};
  const Bytes range = memory_.Range(frame.address, frame.length);
  // Erased means every byte in the range is FF.
  const bool erased = std::all_of(range.begin(), range.end(), [](std::uint8_t value) { return value == 0xFF; });
  return {erased ? kAck : kNak};
}

Bytes LoaderEngine::LoaderVersionReply() const {
  if (!KnowsVersionAndEraseCheck()) return {kNak};
  // The 16 bytes at 0FF0 go back as a data frame of 22 bytes.
  return DataFrame(memory_.Range(kVersionBlockAddress, kVersionBlockLength));
}

Bytes LoaderEngine::LoadProgramCounter(const ReceivedFrame& frame) {
  // A jump to the patch address starts the patch only when this loader needs it and every patch
  // byte has been written; the loader then keeps answering.
  if (frame.address == kLoaderPatchAddress && PatchNeeded() && patchBytesWritten_.all()) {
    // The patch hooks itself into the loader and hands back control.
    patchRunning_ = true;
    return {kAck};
  }
  // Any other jump leaves the loader: Receive ignores every byte until EnterLoader.
  state_ = State::RunningUserCode;
  return {kAck};
}

}  // namespace k9r::sim
