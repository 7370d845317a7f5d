/*
 * Maps the port names users give to device paths and lists the system's serial ports with readable
 * descriptions. A COMn name becomes the platform's device; any other name is used as the path
 * unchanged. ListSerialPorts asks libserialport for the ports and builds each description through
 * DescribePort.
 */
#include "device/PortNames.h"

#include <libserialport.h>

#include <cctype>

namespace k9r {

std::optional<int> ComPortNumber(std::string_view name) {
  // Allows three letters and one to three digits: "com12" gives 12, while "COM0" and "COMX" give
  // nothing.
  if (name.size() < 4 || name.size() > 6) return std::nullopt;
  for (std::size_t i = 0; i < 3; ++i) {
    if (std::toupper(static_cast<unsigned char>(name[i])) != "COM"[i]) return std::nullopt;
  }
  int number = 0;
  for (char c : name.substr(3)) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    number = number * 10 + (c - '0');
  }
  if (number < 1) return std::nullopt;
  return number;
}

std::string DeviceForPortName(const std::string& name) {
  const auto number = ComPortNumber(name);
  if (!number) return name;
#ifdef _WIN32
  return "\\\\.\\COM" + std::to_string(*number);
#else
  // Outside Windows the numbering starts at zero, so COM1 becomes /dev/ttyS0.
  return "/dev/ttyS" + std::to_string(*number - 1);
#endif
}

std::string DeviceForPortNumber(int portNumber, const std::vector<std::string>& portList) {
  // Port numbers count from 1 into the list. A number outside the list, or an empty entry, falls
  // back to the name COMn. So 0 becomes "COM0", which ComPortNumber refuses, and it is passed on
  // as it stands.
  const auto index = static_cast<std::size_t>(portNumber - 1);
  if (portNumber >= 1 && index < portList.size() && !portList[index].empty()) {
    return DeviceForPortName(portList[index]);
  }
  return DeviceForPortName("COM" + std::to_string(portNumber));
}

std::string DescribePort(const std::string& name, const UsbPortDetails& usb) {
  std::string text = usb.manufacturer;
  // Joins the parts as "manufacturer product, serial number" and leaves out the empty ones.
  if (!usb.product.empty()) text += (text.empty() ? "" : " ") + usb.product;
  if (!usb.serial.empty()) text += (text.empty() ? "serial " : ", serial ") + usb.serial;
  // Without a slash, find_last_of gives npos, and npos + 1 is 0, so the whole name is kept.
  const std::string baseName = name.substr(name.find_last_of('/') + 1);
  // libserialport names a port without details by its own name.
  if (text.empty() && usb.description != baseName) text = usb.description;
  return text;
}

namespace {

std::string TextOrEmpty(const char* text) { return text ? text : ""; }

}  // namespace

std::vector<PortInfo> ListSerialPorts() {
  std::vector<PortInfo> ports;
  sp_port** list = nullptr;
  // On failure the result is empty. Otherwise the list ends with a null entry and is freed once it
  // has been read.
  if (sp_list_ports(&list) != SP_OK) return ports;
  for (sp_port** port = list; *port != nullptr; ++port) {
    const std::string name = TextOrEmpty(sp_get_port_name(*port));
    UsbPortDetails details{TextOrEmpty(sp_get_port_description(*port)), {}, {}, {}};
    if (sp_get_port_transport(*port) == SP_TRANSPORT_USB) {
      details.manufacturer = TextOrEmpty(sp_get_port_usb_manufacturer(*port));
      details.product = TextOrEmpty(sp_get_port_usb_product(*port));
      details.serial = TextOrEmpty(sp_get_port_usb_serial(*port));
    }
    ports.push_back({name, DescribePort(name, details)});
  }
  sp_free_port_list(list);
  return ports;
}

}  // namespace k9r
