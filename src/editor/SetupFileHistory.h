#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace k9r {

class MainWindow;

// The setup file the window's setup came from or was last saved to, which
// Save writes again, and File > Recent: the setups loaded or saved last,
// newest first, kept in the program's settings. A file that has gone since
// stays in the list, marked, and cannot be chosen.
class SetupFileHistory {
 public:
  static constexpr int kRecentCount = 8;

  explicit SetupFileHistory(MainWindow& window);

  // The window keeps the list in the program's settings for the next run;
  // a script or command keeps it for its own run only.
  void KeepInSettings() { keptInSettings_ = true; }

  // Empty when the setup came from a unit or is new.
  const std::filesystem::path& Current() const { return current_; }
  // The setup was loaded from or saved to `file`: it is the current file
  // and the first of the recent ones.
  void Opened(const std::filesystem::path& file);
  // The setup now comes from elsewhere: Save asks where to save it.
  void ForgetCurrent() { current_.clear(); }

  // Reads the list from the settings and shows it in File > Recent.
  void ShowRecent();
  // Entry `index` of File > Recent; nullopt when there is none.
  std::optional<std::filesystem::path> Recent(int index) const;

 private:
  MainWindow& window_;
  std::filesystem::path current_;
  std::vector<std::string> recent_;
  bool keptInSettings_ = false;
};

// "mnurecent(0)" ... "mnurecent(7)"
std::string RecentMenuName(int index);

}  // namespace k9r
