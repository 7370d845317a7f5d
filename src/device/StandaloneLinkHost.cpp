/*
 * Shows a link message, using the loaded language texts for its title and text when the message
 * names one.
 */
#include "device/StandaloneLinkHost.h"

namespace k9r {

// A negative textNumber means no language text, and a number past the table throws from at(). When
// the language text is not empty, loadTexts[0] becomes the title.
void StandaloneLinkHost::ShowMessage(const LinkMessage& message) {
  const std::string languageText =
      message.textNumber >= 0 ? loadTexts.at(static_cast<std::size_t>(message.textNumber)) : std::string();
  if (languageText.empty()) {
    ui_.ShowMessage(message.icon, message.title, message.text, MessageButtons::Ok);
  } else {
    ui_.ShowMessage(message.icon, loadTexts[0], languageText, MessageButtons::Ok);
  }
}

}  // namespace k9r
