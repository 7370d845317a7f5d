#pragma once

#include <string>

#include "device/LinkResult.h"
#include "device/LoaderSession.h"
#include "device/ProductData.h"

namespace k9r {

// Where the unit keeps its settings: the block a read reads and a write
// erases, writes and reads back.
inline constexpr int kSettingsAddress = 0x1080;
inline constexpr int kSettingsLength = 128;

// One read or write under way: its loader session, the password that
// opened the loader, and the result it builds up. Status lines go to the
// result's log and, in their place among the bytes, to the byte log.
class UnitLinkOperation {
 public:
  UnitLinkOperation(LoggingSerialPort& port, Clock& clock, LoaderDeadlines deadlines, const std::string& device)
      : session(port, clock, deadlines), port_(port) {
    result.device = device;
  }

  void Status(const std::string& text) {
    result.log.push_back(text);
    port_.Note(text);
  }
  // Ends the operation with this outcome; the error names the step.
  void Fail(LinkOutcome outcome, const std::string& failure) {
    result.outcome = outcome;
    // A port error names the device itself.
    const bool namesDevice = failure.find(result.device) != std::string::npos;
    result.failure = namesDevice ? failure : failure + " on " + result.device;
    Status(result.failure);
  }
  void Fail(const LoaderError& error) { Fail(LinkOutcome::Failed, error.Describe()); }

  LoaderSession session;
  LinkResult result;
  LoaderPassword password{};

 private:
  LoggingSerialPort& port_;
};

}  // namespace k9r
