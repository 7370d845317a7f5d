#pragma once

#include <string>
#include <vector>

#include "cli/LoadedSettings.h"

namespace k9r {

// What differs between two loaded setups, one line each: every setting in
// the window's words with both values and the addresses of its bytes, then
// each other byte that differs. Empty when they hold the same settings.
std::vector<std::string> SettingChangeLines(const LoadedSettings& before, const LoadedSettings& after);

}  // namespace k9r
