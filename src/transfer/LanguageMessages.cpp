#include "transfer/LanguageMessages.h"

#include "words/WindowLanguage.h"

namespace k9r {

MessageAnswer LanguageMessages::Show(int textNumber, const std::string& englishText, const std::string& englishTitle,
                                     MessageIcon icon, MessageButtons buttons, const std::string& detail) const {
  const std::string& text = language_.messages.at(static_cast<std::size_t>(textNumber));
  const std::string paragraph = detail.empty() ? "" : "\n\n" + detail;
  // A message the language file leaves empty is one of the program's own
  // words: its translation, where the window has one, else the English.
  if (text.empty()) return ui_.ShowMessage(icon, ui_.Translate(englishTitle), ui_.Translate(englishText) + paragraph, buttons);
  return ui_.ShowMessage(icon, language_.messages[0], text + paragraph, buttons);
}

}  // namespace k9r
