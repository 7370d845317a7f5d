/*
 * Takes a non-blocking exclusive flock on a lock file for the object's lifetime: the constructor
 * opens the file and tries once, recording Held, HeldElsewhere or Failed, and closing the
 * descriptor ends the lock.
 */
#include "files/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace k9r {

FileLock::FileLock(std::filesystem::path path) : path_(std::move(path)) {
  std::error_code folderError;
  // A folder that cannot be made is not reported here; the open below then fails with its own
  // reason.
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), folderError);
  fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    error_ = "cannot open the lock file " + path_.string() + ": " + std::strerror(errno);
    return;
  }
  int result = 0;
  // A signal during flock is retried rather than taken as a failure.
  do {
    result = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    state_ = State::Held;
    return;
  }
  // Another holder gives HeldElsewhere with no error text; either failure closes the descriptor.
  if (errno == EWOULDBLOCK) {
    state_ = State::HeldElsewhere;
  } else {
    error_ = "cannot lock " + path_.string() + ": " + std::strerror(errno);
  }
  Release();
}

FileLock::~FileLock() { Release(); }

FileLock::FileLock(FileLock&& other) noexcept
    : path_(std::move(other.path_)),
      fd_(std::exchange(other.fd_, -1)),
      state_(std::exchange(other.state_, State::Failed)),
      error_(std::move(other.error_)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this == &other) return *this;
  Release();
  path_ = std::move(other.path_);
  fd_ = std::exchange(other.fd_, -1);
  state_ = std::exchange(other.state_, State::Failed);
  error_ = std::move(other.error_);
  return *this;
}

void FileLock::Release() {
  // Closing the only descriptor of the open file ends the lock.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace k9r
