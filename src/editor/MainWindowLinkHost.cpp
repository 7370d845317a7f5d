/*
 * Passes the device link's progress value and step name to the window's progress bar, and its
 * notices to the window's message boxes, holding back a finished read for the window to show later
 * through ShowNotice.
 */
#include "editor/MainWindowLinkHost.h"

#include "editor/Controls.h"
#include "transfer/LinkMessages.h"

namespace k9r {

void MainWindowLinkHost::SetProgress(int value) { progress_.SetValue(value); }

void MainWindowLinkHost::SetStep(LinkStep step) { progress_.SetStep(LinkStepWord(step)); }

void MainWindowLinkHost::Tell(const LinkNotice& notice) {
  if (notice.event != LinkEvent::ReadDone) ShowNotice(notice);
}

void MainWindowLinkHost::ShowNotice(const LinkNotice& notice) { ShowLinkNotice(ui_, messages_, notice); }

}  // namespace k9r
