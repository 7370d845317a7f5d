#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "device/LinkResult.h"

namespace k9r {

class ControlSet;
class Label;
class UserInterface;

// The status bar: the port in use, what the unit said last, the last
// action and the setup file, each a label of its own, in the window's
// language.
class StatusLine {
 public:
  StatusLine(ControlSet& controls, const UserInterface& ui);

  Label& Port() const { return port_; }
  Label& LinkState() const { return link_; }
  Label& LastAction() const { return action_; }
  Label& SetupFile() const { return file_; }

  // The port the next read or write opens, with what is known about it,
  // already in the window's language.
  void ShowPort(const std::string& port, const std::string& note);
  // How a read or a write ended; a port that did not open is named with
  // the reason.
  void ShowLinkResult(const LinkResult& result, bool write);
  // The last action: `english` in the window's language, "%1" and on
  // replaced by the arguments.
  void ShowAction(std::string english, std::vector<std::string> arguments = {});
  // The file the setup was loaded from or saved as; empty: none.
  void ShowSetupFile(const std::filesystem::path& file);
  // Shows every text again, after the window's language changed.
  void ShowInWindowLanguage();

 private:
  struct LinkEnd {
    LinkResult result;
    bool write = false;
  };

  void ShowLinkTexts();

  const UserInterface& ui_;
  Label& port_;
  Label& link_;
  Label& action_;
  Label& file_;
  std::optional<LinkEnd> linkEnd_;
  std::string actionEnglish_;
  std::vector<std::string> actionArguments_;
  std::filesystem::path setupFile_;
};

}  // namespace k9r
