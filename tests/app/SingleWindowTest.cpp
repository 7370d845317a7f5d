// One setup window per user and display: a second window is refused even
// when it was started with another temporary folder, and learns where the
// lock is, so that its message can name it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/QtUserInterface.h"

namespace k9r {
namespace {

namespace fs = std::filesystem;

TEST(SingleWindowTest, ASecondWindowWithAnotherTemporaryFolderIsRefused) {
  const fs::path runtime = fs::path(::testing::TempDir()) / ("k9r-runtime-" + std::to_string(::getpid()));
  fs::create_directories(runtime);
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  ::setenv("DISPLAY", ":42", 1);
  ::unsetenv("WAYLAND_DISPLAY");
  const std::string lockFile = (runtime / "k9r-setup-:42.lock").string();
  {
    ::setenv("TMPDIR", (runtime / "first-tmp").c_str(), 1);
    QtUserInterface first;
    ASSERT_FALSE(first.IsAnotherInstanceRunning());
    EXPECT_EQ(first.InstanceLockFile(), lockFile);

    ::setenv("TMPDIR", (runtime / "second-tmp").c_str(), 1);
    QtUserInterface second;
    EXPECT_TRUE(second.IsAnotherInstanceRunning());
    EXPECT_EQ(second.InstanceLockFile(), lockFile);

    ::setenv("DISPLAY", ":43", 1);
    QtUserInterface onAnotherDisplay;
    EXPECT_FALSE(onAnotherDisplay.IsAnotherInstanceRunning());
    ::setenv("DISPLAY", ":42", 1);
  }
  QtUserInterface afterTheFirstEnded;
  EXPECT_FALSE(afterTheFirstEnded.IsAnotherInstanceRunning());
  fs::remove_all(runtime);
}

}  // namespace
}  // namespace k9r
