#include "editor/DeviceLink.h"

#include "editor/MainWindow.h"
#include "editor/StatusLine.h"

namespace k9r {

LinkResult DeviceLink::Keep(LinkResult result, bool write) {
  last_ = result;
  window_.Status().ShowLinkResult(result, write);
  // What the window shows after a read is the unit's setup, not a file's.
  if (!write && result.Succeeded()) window_.Status().ShowSetupFile({});
  return result;
}

}  // namespace k9r
