/*
 * Tests how user port names become device paths and how a port is described from its USB details.
 * "COMn" names map to serial device paths, and existing paths pass through unchanged. A port
 * number picks an entry from a list or falls back to the matching COM port.
 */
#include "device/PortNames.h"

#include <gtest/gtest.h>

namespace k9r {
namespace {

TEST(PortNamesTest, ComNumbersAndDevicePaths) {
  // COMn, in any case, maps to /dev/ttyS(n-1), so COM16 gives ttyS15. Paths are kept as given, and
  // "COM", "COM0" and "COMX" are returned unchanged.
  const std::pair<std::string, std::string> cases[] = {
      {"COM1", "/dev/ttyS0"},          {"com3", "/dev/ttyS2"},     {"COM16", "/dev/ttyS15"},
      {"/dev/ttyUSB0", "/dev/ttyUSB0"}, {"/dev/pts/4", "/dev/pts/4"}, {"COM", "COM"},
      {"COM0", "COM0"},                {"COMX", "COMX"},
  };
  for (const auto& [name, device] : cases) EXPECT_EQ(DeviceForPortName(name), device) << name;
}

TEST(PortNamesTest, PortNumberTakesTheListItemOrFallsBackToCom) {
  // The number is 1-based: 1 and 2 pick list entries. Past the end of the list, 5 is treated as
  // COM5 and gives /dev/ttyS4.
  const std::vector<std::string> list{"COM1", "/dev/ttyUSB0"};
  EXPECT_EQ(DeviceForPortNumber(1, list), "/dev/ttyS0");
  EXPECT_EQ(DeviceForPortNumber(2, list), "/dev/ttyUSB0");
  EXPECT_EQ(DeviceForPortNumber(5, list), "/dev/ttyS4");
}

TEST(PortNamesTest, APortIsDescribedByItsAdapterWhereTheSystemKnowsIt) {
  struct Case {
    const char* name;
    UsbPortDetails details;
    const char* shown;
  };
  // Non-empty second and third fields are joined by a space, and a fourth field is added as ",
  // serial …". With both middle fields empty, the first field is shown unless it only repeats the
  // device's base name, as ttyS4 does.
  const Case cases[] = {
      {"/dev/ttyUSB0", {"FT232R USB UART", "FTDI", "FT232R USB UART", "A10K3XYZ"}, "FTDI FT232R USB UART, serial A10K3XYZ"},
      {"/dev/ttyUSB1", {"USB-Serial Controller", "Prolific", "USB-Serial Controller", ""}, "Prolific USB-Serial Controller"},
      {"/dev/ttyACM0", {"ttyACM0", "", "", "0042"}, "serial 0042"},
      {"/dev/ttyS4", {"ttyS4", "", "", ""}, ""},
      {"/dev/ttyS0", {"16550A UART", "", "", ""}, "16550A UART"},
  };
  for (const Case& c : cases) EXPECT_EQ(DescribePort(c.name, c.details), c.shown) << c.name;
}

}  // namespace
}  // namespace k9r
