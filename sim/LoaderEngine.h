#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "sim/UnitMemory.h"

namespace k9r::sim {

// Faults a technician meets in the field, on demand.
enum class Fault {
  None,
  NoAnswer,         // the unit is not there or not in its loader
  RefusePasswords,  // every password is refused
  RefuseErase,      // erase (segment, or main or information memory) is refused and nothing is erased
  WrongReadBack,    // one byte of the settings block reads back wrong
  ShortReply,       // read replies stop half-way
  Stall,            // the unit hangs half-way through its first data reply and answers nothing more
  GlitchedWrite,    // the first write into the settings block stops half-way with a NAK; later ones work
  DamagedInfo,      // a bit of the serial number, date and model area FFD0-FFDD flips on the line
  // The unit is unplugged as the frame of this step arrives: the frame has
  // no effect, and the line is gone for good.
  VanishAtPassword,
  VanishAtErase,
  VanishAtWrite,    // the write of the settings block
  VanishAtVerify,   // the read of the settings block after it was written
};

// A step whose answer comes late or never, while the unit does the step
// itself: a busy unit, or an adapter that holds bytes back.
enum class AnsweredStep {
  None,
  Erase,   // every erase
  Write,   // every write of the settings block
  Verify,  // every read of the settings block that directly follows a write of it
};
struct LateAnswer {
  static constexpr int kLost = -1;
  AnsweredStep step = AnsweredStep::None;
  int byMs = kLost;  // how much later than usual the answer leaves; kLost: it never does
};

struct LoaderOptions {
  // From 1.60 on the loader checks the whole information memory after a
  // segment erase and refuses when it is not blank.
  bool eraseCheck = false;
  Fault fault = Fault::None;
  // From 1.30 on, flash is read and programmed in whole words only: a block
  // in flash at an odd address or of odd length is refused.
  bool wordAccess = false;
  LateAnswer lateAnswer{};
};

// One complete frame the loader received, as the tests inspect it.
struct ReceivedFrame {
  std::uint8_t command = 0;
  int address = 0;
  int length = 0;  // LL/LH: the length, or the erase key
  Bytes data;
  bool acknowledged = false;
};

// The ROM bootstrap loader of an MSP430F1xx with its memory: synchronisation,
// password, block read and write (flash bits can only be cleared), segment,
// main-or-information and mass erase, erase check, loader version, load
// program counter. It knows nothing of time: the port in front of it paces
// the bytes.
class LoaderEngine {
 public:
  LoaderEngine(UnitMemory memory, LoaderOptions options) : memory_(memory), options_(options) {}

  // A reset into the loader (the entry sequence, or the host reopening the
  // pseudo-terminal): locked again, waiting for a synchronisation byte.
  void EnterLoader();
  // Takes one byte from the host; returns what the loader answers to it.
  Bytes Receive(std::uint8_t byte);

  const std::vector<ReceivedFrame>& Frames() const { return frames_; }
  const UnitMemory& Memory() const { return memory_; }
  // True once after every change of flash memory (the pty tool saves then).
  bool TakeFlashChanged();
  bool Unlocked() const { return unlocked_; }
  // The unit was unplugged (a vanish fault): it answers nothing more.
  bool Vanished() const { return vanished_; }
  // How long the answer Receive gave last is to be held back (a late
  // answer); the port in front of the engine does the holding.
  int AnswerHeldBackMs() const { return heldBackMs_; }

 private:
  enum class State { WaitSync, WaitFrame, RunningUserCode };

  Bytes HandleFrame(const Bytes& frame);
  Bytes Execute(ReceivedFrame& frame);
  Bytes WriteBlock(const ReceivedFrame& frame);
  Bytes ReadBlock(const ReceivedFrame& frame) const;
  Bytes Erase(const ReceivedFrame& frame);
  Bytes EraseCheck(const ReceivedFrame& frame) const;
  Bytes LoaderVersionReply() const;
  Bytes LoadProgramCounter(const ReceivedFrame& frame);
  bool PatchNeeded() const { return memory_.LoaderVersion() <= 0x0110; }
  bool KnowsVersionAndEraseCheck() const { return memory_.LoaderVersion() >= 0x0150; }
  bool RefusesOddFlashAccess(const ReceivedFrame& frame) const;
  bool VanishesAt(const ReceivedFrame& frame) const;
  bool AnswersLate(const ReceivedFrame& frame) const;

  UnitMemory memory_;
  LoaderOptions options_;
  State state_ = State::WaitSync;
  bool unlocked_ = false;
  bool writeGlitched_ = false;
  Bytes pending_;
  std::vector<ReceivedFrame> frames_;
  std::bitset<kLoaderPatchLength> patchBytesWritten_;
  bool patchRunning_ = false;
  bool flashChanged_ = false;
  bool hung_ = false;
  bool settingsWritten_ = false;
  bool readBackDue_ = false;  // the settings block was written and has not been read since
  bool vanished_ = false;
  int heldBackMs_ = 0;
};

}  // namespace k9r::sim
