#include "files/InstanceLockPath.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace k9r {

namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// ":0" for X, "wayland-0" for Wayland (both when the session has both); a
// Wayland display may be a path, whose slashes cannot be in a file name.
std::string DisplayName() {
  std::string name;
  for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
    const std::string display = Environment(variable);
    if (display.empty()) continue;
    if (!name.empty()) name += '-';
    name += display;
  }
  if (name.empty()) return "no-display";
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

fs::path LockFolder() {
  if (const std::string runtime = Environment("XDG_RUNTIME_DIR"); !runtime.empty()) return runtime;
  if (const std::string cache = Environment("XDG_CACHE_HOME"); !cache.empty()) return fs::path(cache) / "k9r-setup";
  if (const std::string home = Environment("HOME"); !home.empty()) return fs::path(home) / ".cache" / "k9r-setup";
  // No folder of the user's own: the temporary folder, with the user in the name.
  return fs::temp_directory_path() / ("k9r-setup-" + std::to_string(::getuid()));
}

}  // namespace

fs::path InstanceLockPath() { return LockFolder() / ("k9r-setup-" + DisplayName() + ".lock"); }

}  // namespace k9r
