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

// The main window's public variables that several parts of the program share.
struct MainWindowState {
  static constexpr int kLoadTextCount = 46;

  int BUTTON_MODEL = 0;       // pair acted on by presets and decoding
  std::string MODE_TYPES;     // last decoded function byte
  int READ_MODE = 0;
  int LOADER_OLD_SETUP = 0;   // 1 while a loaded file is decoded
  int FIX430F149AACLEANERROR = 0;  // 1 during the repair of an erased unit
  int PROG_DEBUG = 0;
  int USER_MODE = 0;
  int new_3_function = 0;
  int new_KOREA_function = 0;
  int new_TOGGLE_NORMAL = 0;
  int new_GROUP_INTERLOCK = 0;
  std::array<std::string, kLoadTextCount> LOADTEXT;
  std::string LANGUAGE_file_path;
  OwnTexts ownTexts;
};

}  // namespace k9r
