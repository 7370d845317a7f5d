#include "editor/DeviceLink.h"

#include "editor/StatusLine.h"

namespace k9r {

LinkResult DeviceLink::Keep(LinkResult result, bool write) {
  last_ = result;
  status_.ShowLinkResult(result, write);
  // What the window shows after a read is the unit's setup, not a file's.
  if (!write && result.Succeeded()) status_.ShowSetupFile({});
  return result;
}

}  // namespace k9r
