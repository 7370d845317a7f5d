#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "files/ProgramSettings.h"

namespace k9r {

// --codepage NAME, --settings DIR and --link classic|session, taken by every
// command that starts the window: the code page of setup and language
// files, the folder of the settings files (default: beside the program, or
// ~/.config/k9r-setup where that is read-only), and how the link enters the
// unit's loader.
struct SettingsOptions {
  std::string codePage;
  std::string folder;
  std::string link;

  // True when argv[i] is one of the three with its value; i then stands on the value.
  bool Take(int argc, char** argv, int& i);
  // The settings the window starts with; nullopt, with the reason on err,
  // for a code page the conversion library does not know or another link
  // than classic or session.
  std::optional<ProgramSettings> MakeSettings(std::ostream& err) const;
};

}  // namespace k9r
