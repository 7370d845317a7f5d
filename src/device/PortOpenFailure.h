#pragma once

#include <string>
#include <vector>

namespace k9r {

// What kept a serial port from opening, as facts a front end puts in its
// own words.
struct PortOpenProblem {
  enum class Kind { Missing, NoPermission, InUse, Other };
  Kind kind = Kind::Other;
  std::string device;
  // NoPermission: the device's owner and group, empty when the system does
  // not say; whether the group is the one serial port users join.
  std::string owner;
  std::string group;
  bool groupForSerialPorts = false;
  // InUse: the programs that hold the device, where the system says.
  std::vector<std::string> holders;
  // Other: the system's words for `error`.
  std::string systemError;
};

// `error` is the errno of the failed open or lock.
PortOpenProblem DiagnosePortOpenFailure(const std::string& device, int error);

// The words for a problem: an English text with "%1" and on, and its
// arguments, for a front end to translate the text and fill them in.
struct PortOpenWords {
  std::string text;
  std::vector<std::string> arguments;
};
PortOpenWords WordsFor(const PortOpenProblem& problem);

// Why a serial port could not be opened, in words a technician can act on:
// the device is not there, another program holds it (and which one, where
// the system says), or the user may not open it (and the one command that
// fixes that). `error` is the errno of the failed open or lock.
std::string DescribePortOpenFailure(const std::string& device, int error);

// The programs that have the device open, as "name (pid N)"; empty where
// the system does not say.
std::vector<std::string> ProgramsHoldingDevice(const std::string& device);

}  // namespace k9r
