// Where the window's single-instance lock lives: per user (the runtime or
// cache folder) and per display, never in the temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "files/InstanceLockPath.h"

namespace k9r {
namespace {

// Sets (or, with nullopt, unsets) a variable for one test and restores it.
class ScopedVariable {
 public:
  // Reads the old value before changing anything, so the destructor can put back exactly what the
  // test process had, including the variable's absence.
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  // Restores by calling setenv or unsetenv again, so the saved copy in old_ is what the
  // environment gets back. Objects declared together are destroyed in reverse order.
  ~ScopedVariable() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // Copying is refused: two copies would each restore the variable when destroyed.
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; every caller here passes a
  // string literal.
  const char* name_;
  std::optional<std::string> old_;
};

// One environment to try. A nullopt member means that variable is unset for the case, and expected
// is the full lock path the environment must give.
struct LockPlace {
  const char* name;
  std::optional<std::string> runtime, cache, home, x11, wayland;
  std::string expected;
};

// Lets gtest name a failing parameter by its case name rather than dumping the struct's bytes.
void PrintTo(const LockPlace& place, std::ostream* out) { *out << place.name; }

class InstanceLockPathTest : public ::testing::TestWithParam<LockPlace> {};

TEST_P(InstanceLockPathTest, IsInTheUsersOwnFolderNamedAfterTheDisplay) {
  const LockPlace& place = GetParam();
  // All five variables are set or unset on every case, so nothing from the machine running the
  // tests leaks into the result.
  ScopedVariable runtime("XDG_RUNTIME_DIR", place.runtime), cache("XDG_CACHE_HOME", place.cache),
      home("HOME", place.home), x11("DISPLAY", place.x11), wayland("WAYLAND_DISPLAY", place.wayland);
  // Each case runs under two different TMPDIR values and must give the same path both times, which
  // shows the temporary folder plays no part.
  for (const char* temporary : {"/tmp/one", "/var/tmp/two"}) {
    ScopedVariable tmpdir("TMPDIR", temporary);
    EXPECT_EQ(InstanceLockPath().string(), place.expected) << "TMPDIR=" << temporary;
  }
}

// The cases trace the choice of folder. A runtime folder holds the lock directly, while the cache
// folder, or HOME/.cache, gets a k9r-setup subfolder. A runtime folder that is set but empty falls
// through to HOME/.cache, as the fourth case shows. With both displays the Wayland name comes
// first, so "wayland-0" and ":1" give "k9r-setup-wayland-0-:1.lock". A Wayland display given as a
// path has its slashes turned into underscores.
INSTANTIATE_TEST_SUITE_P(
    Places, InstanceLockPathTest,
    ::testing::Values(
        LockPlace{"RuntimeFolderX11", "/run/user/1000", "/c", "/home/ann", ":0", std::nullopt,
                  "/run/user/1000/k9r-setup-:0.lock"},
        LockPlace{"RuntimeFolderBothDisplays", "/run/user/1000", std::nullopt, "/home/ann", ":1", "wayland-0",
                  "/run/user/1000/k9r-setup-wayland-0-:1.lock"},
        LockPlace{"WaylandDisplayGivenAsPath", "/run/user/1000", std::nullopt, "/home/ann", std::nullopt,
                  "/run/user/1000/wayland-1", "/run/user/1000/k9r-setup-_run_user_1000_wayland-1.lock"},
        LockPlace{"CacheFolderWithoutRuntime", std::nullopt, "/c", "/home/ann", ":0", std::nullopt,
                  "/c/k9r-setup/k9r-setup-:0.lock"},
        LockPlace{"HomeCacheWithoutEither", "", std::nullopt, "/home/ann", ":0", std::nullopt,
                  "/home/ann/.cache/k9r-setup/k9r-setup-:0.lock"},
        LockPlace{"NoDisplay", "/run/user/1000", std::nullopt, "/home/ann", std::nullopt, std::nullopt,
                  "/run/user/1000/k9r-setup-no-display.lock"}),
    [](const auto& place) { return std::string(place.param.name); });

}  // namespace
}  // namespace k9r
