#pragma once

#include "device/LinkHost.h"

namespace k9r {

class MainWindow;

// The main window as the device link sees it: its clock, its progress bar
// and its messages in the window's language.
class MainWindowLinkHost : public LinkHost {
 public:
  explicit MainWindowLinkHost(MainWindow& window) : window_(window) {}

  Clock& Time() override;
  void SetProgress(int value) override;
  void ShowMessage(const LinkMessage& message) override;

 private:
  MainWindow& window_;
};

}  // namespace k9r
