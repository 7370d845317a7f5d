#include "cli/SettingsOptions.h"

#include <ostream>

namespace k9r {

bool SettingsOptions::Take(int argc, char** argv, int& i) {
  const std::string option = argv[i];
  if ((option != "--codepage" && option != "--settings") || i + 1 >= argc) return false;
  (option == "--codepage" ? codePage : folder) = argv[++i];
  return true;
}

std::optional<ProgramSettings> SettingsOptions::MakeSettings(std::ostream& err) const {
  ProgramSettings settings(folder.empty() ? DefaultSettingsFolders() : SettingsFolders{folder, folder});
  if (!codePage.empty() && !settings.OverrideCodePage(codePage)) {
    err << "k9r: unknown code page " << codePage << "\n";
    return std::nullopt;
  }
  return settings;
}

}  // namespace k9r
