/*
 * Collects --codepage, --settings and --link for any command that starts the window, then turns
 * them into ProgramSettings. It rejects a code page or link the settings do not accept and reports
 * only the first such value.
 */
#include "cli/SettingsOptions.h"

#include <ostream>

namespace k9r {

bool SettingsOptions::Take(int argc, char** argv, int& i) {
  const std::string option = argv[i];
  // Checked before the name is matched, so a known option given last without a value is refused
  // just like an unknown one.
  if (i + 1 >= argc) return false;
  std::string* value = option == "--codepage" ? &codePage : option == "--settings" ? &folder
                     : option == "--link"     ? &link
                                              : nullptr;
  if (!value) return false;
  *value = argv[++i];
  return true;
}

std::optional<ProgramSettings> SettingsOptions::MakeSettings(std::ostream& err) const {
  // A single --settings directory fills both slots of SettingsFolders.
  ProgramSettings settings(folder.empty() ? DefaultSettingsFolders() : SettingsFolders{folder, folder});
  if (!codePage.empty() && !settings.OverrideCodePage(codePage)) {
    err << "k9r: unknown code page " << codePage << "\n";
    return std::nullopt;
  }
  if (!link.empty() && !settings.OverrideLink(link)) {
    err << "k9r: --link takes classic or session, not " << link << "\n";
    return std::nullopt;
  }
  return settings;
}

}  // namespace k9r
