#pragma once

#include <filesystem>
#include <string>

namespace k9r {

class ControlSet;
class Label;
struct LinkResult;

// The status bar: the port in use, what the unit said last, the last
// action and the setup file, each a label of its own.
class StatusLine {
 public:
  explicit StatusLine(ControlSet& controls);

  Label& Port() const { return port_; }
  Label& LinkState() const { return link_; }
  Label& LastAction() const { return action_; }
  Label& SetupFile() const { return file_; }

  // The port the next read or write opens, with what the system says about it.
  void ShowPort(const std::string& port, const std::string& note);
  // How a read or a write ended.
  void ShowLinkResult(const LinkResult& result, bool write);
  void ShowAction(const std::string& action);
  // The file the setup was loaded from or saved as; empty: none.
  void ShowSetupFile(const std::filesystem::path& file);

 private:
  Label& port_;
  Label& link_;
  Label& action_;
  Label& file_;
};

}  // namespace k9r
