#pragma once

#include <filesystem>
#include <string>

namespace k9r {

// An exclusive lock (flock) on a lock file, held for as long as the object
// lives. The kernel lets go of it when the process ends, however it ends, so
// a program that crashed or was killed leaves no stale lock behind. The lock
// file itself stays: it is the place of the lock, not the lock.
class FileLock {
 public:
  enum class State { Held, HeldElsewhere, Failed };

  // Tries once, without waiting; makes the lock file's folder if need be.
  explicit FileLock(std::filesystem::path path);
  ~FileLock();
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  State GetState() const { return state_; }
  bool Held() const { return state_ == State::Held; }
  const std::filesystem::path& Path() const { return path_; }
  // Why the lock file could not be opened (State::Failed).
  const std::string& Error() const { return error_; }

 private:
  void Release();

  std::filesystem::path path_;
  int fd_ = -1;
  State state_ = State::Failed;
  std::string error_;
};

}  // namespace k9r
