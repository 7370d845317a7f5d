#pragma once

#include <optional>
#include <string>

#include "device/SerialPort.h"

namespace k9r {

// A write that went wrong once the settings block was (or may have been)
// erased, with everything the one message needs to say what the unit holds.
struct StoreFailure {
  enum class Step { Erase, Write, Verify };
  Step step = Step::Write;    // the step that failed last
  std::string device;
  std::string cause;          // that step and why it failed, with the port
  bool portGone = false;      // the unit or its adapter went away: nothing could be asked afterwards
  bool triedTwice = false;
  // What the settings block held once the write had failed, read in the
  // same session; nullopt when it could not be read.
  std::optional<Bytes> blockAfter;
  std::string whyNotRead;     // why blockAfter is missing, when the port is still there
  Bytes image;                // what was to be written
  Bytes replaced;             // what the block held before the erase
  std::string backup;         // the file that keeps what the unit held; empty when none
};

// The cause under the message: what happened, what the unit holds now,
// where its settings are kept and how to put them back.
std::string DescribeStoreFailure(const StoreFailure& failure);
// Whether the block read after the failure shows the unit's settings as
// they were before the write (an erased block is none).
bool StillHoldsItsSettings(const StoreFailure& failure);

}  // namespace k9r
