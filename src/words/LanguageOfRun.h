#pragma once

#include <string>

#include "files/ProgramSettings.h"
#include "words/SettingWords.h"
#include "words/WindowLanguage.h"

namespace k9r {

// The language a run without a window speaks, as the window would start
// in it: the language file named for this run, else the one setupLANG.txt
// names, else ENG.ini beside the program; the built-in texts when there is
// none. Its messages and its words for the settings.
struct RunLanguage {
  WindowLanguage language;
  SettingWords words;
};

RunLanguage LanguageOfRun(const ProgramSettings& settings, const std::string& languageFile = {});

}  // namespace k9r
