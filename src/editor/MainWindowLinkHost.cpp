#include "editor/MainWindowLinkHost.h"

#include "core/UserInterface.h"
#include "editor/Controls.h"
#include "editor/LanguageMessages.h"
#include "editor/LinkMessages.h"

namespace k9r {

void MainWindowLinkHost::SetProgress(int value) { progress_.SetValue(value); }

void MainWindowLinkHost::Tell(const LinkNotice& notice) {
  if (notice.event != LinkEvent::ReadDone) ShowNotice(notice);
}

void MainWindowLinkHost::ShowNotice(const LinkNotice& notice) {
  const LinkMessage message = MessageFor(notice);
  if (message.textNumber < 0) {
    ui_.ShowMessage(message.icon, ui_.Translate(message.title), ui_.Translate(message.text), MessageButtons::Ok);
  } else {
    messages_.Show(message.textNumber, message.text, message.title, message.icon, MessageButtons::Ok, message.detail);
  }
}

}  // namespace k9r
