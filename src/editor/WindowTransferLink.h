#pragma once

#include <string>

#include "transfer/TransferSession.h"

namespace k9r {

class MainWindow;

// The window's link as the transfer service uses it, on the port the
// window shows: the form's controls are disabled while the link works on
// the unit, and the status bar tells how each operation ended.
class WindowTransferLink : public TransferLink {
 public:
  explicit WindowTransferLink(MainWindow& window) : window_(window) {}

  LinkResult Read(bool repairRun) override;
  LinkResult Write(const WriteRequest& request) override;
  std::string Device() const override;

 private:
  MainWindow& window_;
};

}  // namespace k9r
