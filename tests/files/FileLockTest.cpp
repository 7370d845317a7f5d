// The lock of the window and of the demo unit's memory file: one holder at a
// time, and a holder that dies lets go of it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempFolder.h"
#include "files/FileLock.h"

namespace k9r {
namespace {

using testing::TempFolder;

TEST(FileLockTest, ASecondLockOnTheFileIsRefusedUntilTheFirstGoes) {
  TempFolder folder;
  // The nested folder does not exist yet; the lock must make it, or first would not be held.
  const auto path = folder / "nested" / "k9r.lock";
  {
    FileLock first(path);
    ASSERT_TRUE(first.Held()) << first.Error();
    FileLock second(path);
    EXPECT_EQ(second.GetState(), FileLock::State::HeldElsewhere);
    EXPECT_EQ(second.Path(), path);
    // Moving the lock passes ownership on; the lock stays held through the new object.
    FileLock moved = std::move(first);
    EXPECT_EQ(FileLock(path).GetState(), FileLock::State::HeldElsewhere) << "a moved lock is still held";
  }
  // Both locks were destroyed at the end of the scope, so a new one can take the file.
  EXPECT_TRUE(FileLock(path).Held());
}

TEST(FileLockTest, TheLockOfAKilledProcessDoesNotBlock) {
  TempFolder folder;
  const auto path = folder / "k9r.lock";
  // The pipe lets the parent wait until the child has taken the lock before testing it.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    FileLock lock(path);
    const char held = lock.Held() ? 'y' : 'n';
    (void)!::write(ready[1], &held, 1);
    ::pause();
    ::_exit(0);
  }
  ::close(ready[1]);
  char held = 0;
  ASSERT_EQ(::read(ready[0], &held, 1), 1);
  ::close(ready[0]);
  ASSERT_EQ(held, 'y');
  // While the child lives, the parent's lock is refused.
  EXPECT_EQ(FileLock(path).GetState(), FileLock::State::HeldElsewhere);

  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // The file outlives the killed process, so the next holder is not blocked by the file being
  // there; only a live holder blocks.
  EXPECT_TRUE(std::filesystem::exists(path)) << "the killed process left its lock file";
  EXPECT_TRUE(FileLock(path).Held());
}

TEST(FileLockTest, ALockFileThatCannotBeMadeIsAFailureNamingIt) {
  TempFolder folder;
  // A plain file sits where the lock's folder should be, so neither the folder nor the lock file
  // can be made.
  testing::WriteBytes(folder / "plain-file", "not a folder");
  const auto path = folder / "plain-file" / "k9r.lock";
  FileLock lock(path);
  EXPECT_EQ(lock.GetState(), FileLock::State::Failed);
  // The error text contains the full lock path.
  EXPECT_NE(lock.Error().find(path.string()), std::string::npos) << lock.Error();
}

}  // namespace
}  // namespace k9r
