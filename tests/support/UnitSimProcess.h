#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "device/ProductData.h"

namespace k9r {

// k9r-unit-sim as a child process, with its memory in memoryFile and the
// given options (--latency 40, --fault stall, ...); stopped, and its memory
// saved, at the end.
class UnitSimProcess {
 public:
  explicit UnitSimProcess(const std::string& memoryFile, std::vector<std::string> options = {}) {
    std::vector<std::string> arguments{K9R_UNIT_SIM, "--memory", memoryFile};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::close(out[0]);
      ::execv(K9R_UNIT_SIM, argv.data());
      ::_exit(127);
    }
    ::close(out[1]);
    char c;
    while (::read(out[0], &c, 1) == 1 && c != '\n') terminal_ += c;
    ::close(out[0]);
  }
  ~UnitSimProcess() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  UnitSimProcess(const UnitSimProcess&) = delete;
  UnitSimProcess& operator=(const UnitSimProcess&) = delete;

  const std::string& Terminal() const { return terminal_; }
  // Ends the unit as a crash would: nothing saved, nothing cleaned up.
  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  std::string terminal_;
};

// The made-up product data of data/demo, which opens the simulated unit.
inline ProductData DemoProductData() {
  DataFileSearch search;
  search.folders = {std::string(K9R_SOURCE_DIR) + "/data/demo"};
  return LoadProductData(search);
}

}  // namespace k9r
