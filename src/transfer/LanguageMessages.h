#pragma once

#include <string>

#include "core/UserInterface.h"

namespace k9r {

struct WindowLanguage;

// Message boxes in the window's language: message n of the language file
// under its message title, or the built-in text and title (translated as
// the program's own words) where the file leaves the message empty. A
// detail comes in the window's language already.
class LanguageMessages {
 public:
  LanguageMessages(UserInterface& ui, const WindowLanguage& language) : ui_(ui), language_(language) {}

  // A detail (the cause, in the program's own words) follows as a
  // paragraph of its own.
  MessageAnswer Show(int textNumber, const std::string& englishText, const std::string& englishTitle, MessageIcon icon,
                     MessageButtons buttons, const std::string& detail = {}) const;

 private:
  UserInterface& ui_;
  const WindowLanguage& language_;
};

}  // namespace k9r
