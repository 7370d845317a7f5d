#pragma once

#include "device/ProductData.h"
#include "device/UnitLink.h"
#include "editor/MainWindowLinkHost.h"

namespace k9r {

class SerialPort;
class StatusLine;

// The device link as the main window holds it: the link on one serial
// port, with the window's clock, progress bar and messages as its host, and
// what its last operation did, which the status bar tells.
class DeviceLink {
 public:
  DeviceLink(const MainWindowLinkHost& host, StatusLine& status, SerialPort& port, ProductData productData)
      : status_(status), host_(host), link_(host_, port, std::move(productData)) {}

  UnitLink& Unit() { return link_; }
  LinkResult Read(const std::string& device, bool repairRun) { return Keep(link_.Read(device, repairRun), false); }
  LinkResult Write(const std::string& device, const WriteRequest& request) {
    return Keep(link_.Write(device, request), true);
  }
  // The result of the last read or write; an empty failure before the first.
  const LinkResult& LastResult() const { return last_; }

 private:
  // The status bar tells how it ended.
  LinkResult Keep(LinkResult result, bool write);

  StatusLine& status_;
  MainWindowLinkHost host_;
  UnitLink link_;
  LinkResult last_;
};

}  // namespace k9r
