#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "files/ProgramSettings.h"

namespace k9r {

// --codepage NAME and --settings DIR, taken by every command that starts the
// window: the code page of setup and language files, and the folder of the
// settings files (default: beside the program, or ~/.config/k9r-setup where
// that is read-only).
struct SettingsOptions {
  std::string codePage;
  std::string folder;

  // True when argv[i] is one of the two with its value; i then stands on the value.
  bool Take(int argc, char** argv, int& i);
  // The settings the window starts with; nullopt, with the reason on err,
  // for a code page the conversion library does not know.
  std::optional<ProgramSettings> MakeSettings(std::ostream& err) const;
};

}  // namespace k9r
