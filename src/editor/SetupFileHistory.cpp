/*
 * Keeps the current setup file and the File > Recent list, up to kRecentCount paths with the
 * newest first, and mirrors that list into the numbered mnurecent menu items. When KeepInSettings
 * was called, Opened and ShowRecent read and write the list through the program's settings;
 * otherwise it lives only in memory.
 */
#include "editor/SetupFileHistory.h"

#include <algorithm>

#include "editor/MainWindow.h"

namespace k9r {

namespace fs = std::filesystem;

std::string RecentMenuName(int index) { return "mnurecent(" + std::to_string(index) + ")"; }

SetupFileHistory::SetupFileHistory(MainWindow& window) : window_(window) {}

void SetupFileHistory::Opened(const fs::path& file) {
  std::error_code error;
  const fs::path absolute = fs::absolute(file, error);
  // If the path cannot be made absolute, it is kept as given.
  current_ = error ? file : absolute;
  // Rereads the kept list first, so the new entry goes on top of what the settings hold now.
  if (keptInSettings_) recent_ = window_.Settings().ReadRecentSetups();
  const std::string entry = current_.string();
  // Any earlier copy of the path is removed before the path goes to the front. For example,
  // opening B in [A, B, C] gives [B, A, C], then the list is cut to kRecentCount.
  recent_.erase(std::remove(recent_.begin(), recent_.end(), entry), recent_.end());
  recent_.insert(recent_.begin(), entry);
  if (recent_.size() > kRecentCount) recent_.resize(kRecentCount);
  // A list that cannot be kept still serves this run.
  if (keptInSettings_) window_.Settings().WriteRecentSetups(recent_);
  ShowRecent();
}

void SetupFileHistory::ShowRecent() {
  if (keptInSettings_) {
    const std::vector<std::string> kept = window_.Settings().ReadRecentSetups();
    // An empty kept list leaves the list in memory as it is.
    if (!kept.empty()) recent_ = kept;
  }
  if (recent_.size() > kRecentCount) recent_.resize(kRecentCount);
  for (int index = 0; index < kRecentCount; ++index) {
    MenuItem& item = window_.Menu(RecentMenuName(index));
    const bool used = index < static_cast<int>(recent_.size());
    item.SetVisible(used);
    if (!used) continue;
    const std::string& path = recent_[static_cast<std::size_t>(index)];
    std::error_code error;
    // The error_code overload reports a failure instead of throwing. A path that is not a regular
    // file is marked "(missing)" and its item is disabled.
    const bool there = fs::is_regular_file(path, error);
    item.SetCaption(std::to_string(index + 1) + "  " + path + (there ? "" : "  (missing)"));
    item.SetEnabled(there);
  }
  window_.Menu("mnurecent").SetEnabled(!recent_.empty());
}

std::optional<fs::path> SetupFileHistory::Recent(int index) const {
  if (index < 0 || index >= static_cast<int>(recent_.size())) return std::nullopt;
  return fs::path(recent_[static_cast<std::size_t>(index)]);
}

}  // namespace k9r
