#pragma once

#include <cstdint>
#include <string>

#include "core/Clock.h"
#include "device/ByteLog.h"
#include "device/LoaderError.h"
#include "device/ProductData.h"
#include "device/SerialPort.h"

namespace k9r {

// How long the link waits for the unit. Every wait ends as soon as the
// reply is complete; these bounds only decide when a unit counts as silent.
// They allow for a USB adapter's latency timer, a loaded machine and the
// loader's own flash times, and still report a dead line within seconds.
struct LoaderDeadlines {
  int firstByteMs = 1500;  // after the frame has left the line
  int gapMs = 1000;        // between two bytes of one reply
  int eraseMs = 1000;      // added for an erase: flash erase times of all 1xx loaders fit in it
  int writeMs = 500;       // added for a block written into flash
  // After a reply that did not come, or came wrong, the unit may still be
  // at work or its answer on the way: the line must stay silent this long
  // before the next command, so that no late byte is taken for its answer.
  int settleMs = 1500;
};

// The unit's bootstrap loader (TI's MSP430 1xx serial BSL) as typed calls on
// bytes. Each call synchronises (unless Enter just did), sends its frame and
// waits for exactly the reply it expects, taking bytes as they arrive; it
// returns the data or a typed error. The port is opened by Enter and closed
// when the session ends.
class LoaderSession {
 public:
  LoaderSession(LoggingSerialPort& port, Clock& clock, LoaderDeadlines deadlines = {});
  ~LoaderSession();
  LoaderSession(const LoaderSession&) = delete;
  LoaderSession& operator=(const LoaderSession&) = delete;

  // Opens the device (or reopens it), drives the entry sequence on RTS and
  // DTR and synchronises with the loader.
  LoaderStatus Enter(const std::string& device);
  void Close();

  LoaderStatus Synchronise();
  LoaderStatus Password(const LoaderPassword& password);
  // Host to unit: the loader writes data at address (RX data block).
  LoaderStatus ReceiveBlock(int address, const Bytes& data, const std::string& step);
  // Unit to host: the loader sends length bytes from address (TX data block).
  LoaderResult<Bytes> TransmitBlock(int address, int length, const std::string& step);
  // Flash bytes: the loaders from 1.30 on read flash by words, so the read
  // covers whole words and gives back just the bytes asked for.
  LoaderResult<Bytes> ReadMemory(int address, int length, const std::string& step);
  LoaderStatus EraseSegment(int address);
  LoaderStatus MassErase();
  // Erases all of the main memory, or all of the information memory, as the
  // address lies (loaders from 1.50 on).
  LoaderStatus EraseMainOrInfo(int address);
  // Acknowledged when every byte of the range is erased (loaders from 1.50 on).
  LoaderStatus EraseCheck(int address, int length);
  LoaderStatus LoadProgramCounter(int address);
  // The two version bytes kept in the loader's ROM at 0FFA (every loader).
  LoaderResult<Bytes> LoaderVersionBytes();

  const std::string& Device() const { return device_; }

 private:
  LoaderStatus SendCommand(std::uint8_t command, int address, int lengthField, const Bytes& data,
                           const std::string& step, int extraMs);
  LoaderStatus SendAfterSync(const Bytes& frame, const std::string& step);
  LoaderStatus AwaitAcknowledge(const std::string& step, int waitMs);
  LoaderResult<Bytes> AwaitDataFrame(int length, const std::string& step, int waitMs);
  // Takes bytes until `count` are there or a deadline passes: firstMs for
  // the first byte, the gap deadline for each next one.
  Bytes Collect(std::size_t count, int firstMs);
  // Sets aside what arrived since the last reply; once an exchange went
  // wrong, what arrives until the line has settled as well.
  void DrainStaleInput();
  // A failed exchange: late bytes of it may still come.
  LoaderError InDoubt(LoaderError error);
  int WireTimeMs(std::size_t byteCount) const;
  LoaderError PortFailure(const std::string& step);
  // No reply, or the rest of one, came: the unit is silent, or gone with its port.
  LoaderError Silence(const std::string& step) const;

  LoggingSerialPort& port_;
  Clock& clock_;
  LoaderDeadlines deadlines_;
  std::string device_;
  bool synchronised_ = false;  // a synchronisation was acknowledged and no frame has followed it yet
  bool lineInDoubt_ = false;   // an exchange went wrong and the line has not settled since
};

}  // namespace k9r
