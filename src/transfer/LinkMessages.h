#pragma once

#include <string>

#include "core/UserInterface.h"
#include "device/LinkHost.h"

namespace k9r {

// A message of the link: the language file's text `textNumber` (with the
// language's title) when it has one, else the built-in text and title.
struct LinkMessage {
  int textNumber = -1;  // -1: no language entry
  std::string text;
  std::string title;
  MessageIcon icon = MessageIcon::None;
  // The cause in the program's own words, shown under the text.
  std::string detail;
};

// What the user sees when the link tells of `notice`.
LinkMessage MessageFor(const LinkNotice& notice);

class LanguageMessages;
// Shows the notice in the window's language: a port that did not open is
// worded here; the link's other causes stay in its words.
void ShowLinkNotice(UserInterface& ui, const LanguageMessages& messages, const LinkNotice& notice);

}  // namespace k9r
