/*
 * Shows a link notice to the user in its loaded language text when one is set for its number, and
 * in its built-in words otherwise.
 */
#include "transfer/StandaloneLinkHost.h"

#include "transfer/LinkMessages.h"

namespace k9r {

void StandaloneLinkHost::Tell(const LinkNotice& notice) {
  const LinkMessage message = MessageFor(notice);
  const std::string languageText =
      message.textNumber >= 0 ? loadTexts.at(static_cast<std::size_t>(message.textNumber)) : std::string();
  const std::string paragraph = message.detail.empty() ? "" : "\n\n" + message.detail;
  if (languageText.empty()) {
    ui_.ShowMessage(message.icon, message.title, message.text + paragraph, MessageButtons::Ok);
  } else {
    // A loaded text also takes language text 0 as its title, and any detail follows either text
    // after a blank line.
    ui_.ShowMessage(message.icon, loadTexts[0], languageText + paragraph, MessageButtons::Ok);
  }
}

}  // namespace k9r
