#pragma once

#include <filesystem>

namespace k9r {

// The lock file that lets one setup window run per user and display:
// k9r-setup-DISPLAY.lock in the user's runtime folder ($XDG_RUNTIME_DIR), or
// in k9r-setup in the user's cache folder ($XDG_CACHE_HOME, ~/.cache) when
// there is none. Never the temporary folder: a window started with another
// TMPDIR would not see the lock there.
std::filesystem::path InstanceLockPath();

}  // namespace k9r
