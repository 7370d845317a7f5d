#include "editor/MainWindowLinkHost.h"

#include "editor/MainWindow.h"

namespace k9r {

Clock& MainWindowLinkHost::Time() { return window_.Time(); }

void MainWindowLinkHost::SetProgress(int value) { window_.ProgressBar1().SetValue(value); }

void MainWindowLinkHost::ShowMessage(const LinkMessage& message) {
  if (message.textNumber < 0) {
    window_.Ui().ShowMessage(message.icon, message.title, message.text, MessageButtons::Ok);
  } else {
    window_.ShowLanguageMessage(message.textNumber, message.text, message.title, message.icon, MessageButtons::Ok,
                                message.detail);
  }
}

}  // namespace k9r
