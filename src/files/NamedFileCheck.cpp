/*
 * Checks a file a user named before it is loaded as text. It opens and stats the file, and refuses
 * anything that is not a plain, non-empty file of at most kLargestTextFile bytes. It then reads
 * the file whole and reports the first byte no text holds, with its line. OpenFile closes the
 * descriptor on every return.
 */
#include "files/NamedFileCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

namespace k9r {

namespace {

// Closes the file however the check ends.
class OpenFile {
 public:
  explicit OpenFile(const std::filesystem::path& file) : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int Fd() const { return fd_; }

 private:
  int fd_;
};

// Text of any code page holds no control byte but the line ends, the tab,
// the vertical tab (a line break within an address field) and the form feed.
bool IsTextByte(unsigned char byte) {
  // Bytes 0x7F and up pass, so UTF-8 and any single-byte code page pass; only the other control
  // bytes fail.
  return byte >= 0x20 || byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r';
}

std::string ByteName(unsigned char byte) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  return std::string("0x") + kDigits[byte >> 4] + kDigits[byte & 0xF];
}

}  // namespace

std::optional<std::string> ProblemWithTextFile(const std::filesystem::path& file, const std::string& kind) {
  const std::string name = file.string();
  const OpenFile opened(file);
  struct stat status {};
  if (opened.Fd() < 0 || ::fstat(opened.Fd(), &status) != 0) return name + ": " + std::strerror(errno);
  // A directory can be opened for reading, so it is caught from fstat.
  if (S_ISDIR(status.st_mode)) return name + ": " + std::strerror(EISDIR);
  if (!S_ISREG(status.st_mode)) return name + ": not a plain file";
  const auto size = static_cast<std::uintmax_t>(status.st_size);
  if (size == 0) return name + ": the file is empty";
  if (size > kLargestTextFile) {
    return name + ": the file is too large (" + std::to_string(size) + " bytes); no " + kind +
           " is larger than 1 MiB";
  }
  std::string content(static_cast<std::size_t>(size), '\0');
  std::size_t got = 0;
  while (got < content.size()) {
    const ssize_t read = ::read(opened.Fd(), content.data() + got, content.size() - got);
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return name + ": " + std::strerror(errno);
    // A file that shrank since fstat ends the read early; only the bytes read are checked.
    if (read == 0) break;
    got += static_cast<std::size_t>(read);
  }
  int line = 1;
  for (std::size_t at = 0; at < got; ++at) {
    const auto byte = static_cast<unsigned char>(content[at]);
    if (byte == '\n') ++line;
    if (!IsTextByte(byte)) {
      return name + ": line " + std::to_string(line) + " holds the byte " + ByteName(byte) + ", which no " + kind +
             " holds";
    }
  }
  return std::nullopt;
}

}  // namespace k9r
