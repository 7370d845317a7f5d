#pragma once

#include <string>
#include <vector>

namespace k9r {

// Why a serial port could not be opened, in words a technician can act on:
// the device is not there, another program holds it (and which one, where
// the system says), or the user may not open it (and the one command that
// fixes that). `error` is the errno of the failed open or lock.
std::string DescribePortOpenFailure(const std::string& device, int error);

// The programs that have the device open, as "name (pid N)"; empty where
// the system does not say.
std::vector<std::string> ProgramsHoldingDevice(const std::string& device);

}  // namespace k9r
