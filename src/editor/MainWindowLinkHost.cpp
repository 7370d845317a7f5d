#include "editor/MainWindowLinkHost.h"

#include "core/UserInterface.h"
#include "editor/Controls.h"
#include "editor/LanguageMessages.h"
#include "editor/LinkMessages.h"

namespace k9r {

void MainWindowLinkHost::SetProgress(int value) { progress_.SetValue(value); }

void MainWindowLinkHost::SetStep(LinkStep step) { progress_.SetStep(LinkStepWord(step)); }

void MainWindowLinkHost::Tell(const LinkNotice& notice) {
  const LinkMessage message = MessageFor(notice);
  if (message.textNumber < 0) {
    ui_.ShowMessage(message.icon, message.title, message.text, MessageButtons::Ok);
  } else {
    messages_.Show(message.textNumber, message.text, message.title, message.icon, MessageButtons::Ok, message.detail);
  }
}

}  // namespace k9r
