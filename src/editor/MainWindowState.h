#pragma once

#include <string>

namespace k9r {

// The main window's public variables that several parts of the program share.
struct MainWindowState {
  int BUTTON_MODEL = 0;       // pair acted on by presets and decoding
  std::string MODE_TYPES;     // last decoded function byte
  int READ_MODE = 0;
  int LOADER_OLD_SETUP = 0;   // 1 while a loaded file is decoded
  int FIX430F149AACLEANERROR = 0;  // 1 during the repair of an erased unit
};

}  // namespace k9r
