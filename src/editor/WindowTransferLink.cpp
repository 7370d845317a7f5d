/*
 * Runs the window's device link for transfers on the port the port selector names, disabling the
 * form's controls around it.
 */
#include "editor/WindowTransferLink.h"

#include "editor/DeviceLink.h"
#include "editor/MainWindow.h"
#include "editor/PortSelector.h"

namespace k9r {

LinkResult WindowTransferLink::Read(bool repairRun) {
  window_.DisableFormControls();
  LinkResult read = window_.Link().Read(window_.Ports().LinkDevice(), repairRun);
  window_.EnableFormControls();
  return read;
}

LinkResult WindowTransferLink::Write(const WriteRequest& request) {
  // Controls stay disabled on return; the caller enables them again, as WriteSetupData does once
  // WriteSetup returns.
  window_.DisableFormControls();
  return window_.Link().Write(window_.Ports().LinkDevice(), request);
}

std::string WindowTransferLink::Device() const { return window_.Ports().LinkDevice(); }

}  // namespace k9r
