#pragma once

#include <array>
#include <string>

namespace k9r {

inline constexpr const char* kBuiltInVersionText = " K9R SETUP PROGRAM V7.10M(01/01/2012)";

// This program's own words beyond the window's controls, in the language
// of the window; a language file replaces those of its lines that hold
// text. "%1 of %2" takes the page's number and the number of pages.
struct OwnTexts {
  std::string reportTitle = "Settings Report";
  std::string reportPrinted = "Printed:";
  std::string reportPageOfPages = "Page %1 of %2";
  // The title bar before the clock.
  std::string windowTitle = kBuiltInVersionText;
  std::string demoUnitTitleNote = "[DEMO UNIT: simulated, no hardware]";
};

// The window's language beyond its controls: the file it came from, the
// texts of the messages and the program's own words.
struct WindowLanguage {
  static constexpr int kMessageCount = 46;

  // Empty until start-up reads setupLANG.txt; an empty path means ENG.ini
  // beside the program.
  std::string filePath;
  // Message n's text, message 0 being the title of them all; an empty text
  // leaves the built-in English.
  std::array<std::string, kMessageCount> messages;
  OwnTexts ownTexts;
};

}  // namespace k9r
