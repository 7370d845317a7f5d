#include "editor/MainWindowLinkHost.h"

#include "core/UserInterface.h"
#include "device/PortOpenFailure.h"
#include "editor/Controls.h"
#include "editor/LanguageMessages.h"
#include "editor/LinkMessages.h"
#include "editor/OwnWords.h"

namespace k9r {

namespace {

// A port that did not open is worded here, in the window's language; the
// link's other causes stay in its words.
std::string DetailInWindowLanguage(const UserInterface& ui, const LinkNotice& notice, const std::string& detail) {
  if (notice.portOpenError == 0) return detail;
  const PortOpenWords words = WordsFor(DiagnosePortOpenFailure(notice.device, notice.portOpenError));
  return OwnWords(ui, words.text, words.arguments);
}

}  // namespace

void MainWindowLinkHost::SetProgress(int value) { progress_.SetValue(value); }

void MainWindowLinkHost::SetStep(LinkStep step) { progress_.SetStep(LinkStepWord(step)); }

void MainWindowLinkHost::Tell(const LinkNotice& notice) {
  if (notice.event != LinkEvent::ReadDone) ShowNotice(notice);
}

void MainWindowLinkHost::ShowNotice(const LinkNotice& notice) {
  const LinkMessage message = MessageFor(notice);
  if (message.textNumber < 0) {
    ui_.ShowMessage(message.icon, ui_.Translate(message.title), ui_.Translate(message.text), MessageButtons::Ok);
  } else {
    messages_.Show(message.textNumber, message.text, message.title, message.icon, MessageButtons::Ok,
                   DetailInWindowLanguage(ui_, notice, message.detail));
  }
}

}  // namespace k9r
