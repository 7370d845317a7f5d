#include "device/PortOpenFailure.h"

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace k9r {

namespace {

namespace fs = std::filesystem;

std::string GroupOf(const std::string& device) {
  struct stat status {};
  if (::stat(device.c_str(), &status) != 0) return {};
  const group* owner = ::getgrgid(status.st_gid);
  return owner ? owner->gr_name : std::to_string(status.st_gid);
}

std::string ProgramName(const fs::path& process) {
  std::ifstream comm(process / "comm");
  std::string name;
  std::getline(comm, name);
  return name;
}

std::string JoinedWithCommas(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
  return text;
}

}  // namespace

std::vector<std::string> ProgramsHoldingDevice(const std::string& device) {
  std::error_code error;
  const fs::path target = fs::canonical(device, error);
  if (error) return {};
  std::vector<std::string> holders;
  const std::string self = std::to_string(::getpid());
  for (const fs::directory_entry& process : fs::directory_iterator("/proc", error)) {
    const std::string pid = process.path().filename().string();
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code unreadable;  // another user's process: the system does not say
    for (const fs::directory_entry& fd : fs::directory_iterator(process.path() / "fd", unreadable)) {
      std::error_code gone;
      if (fs::read_symlink(fd.path(), gone) != target) continue;
      holders.push_back(ProgramName(process.path()) + " (pid " + pid + (pid == self ? ", this program" : "") + ")");
      break;
    }
  }
  return holders;
}

std::string DescribePortOpenFailure(const std::string& device, int error) {
  switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
      return "There is no serial port " + device + ". Is the adapter plugged in, and is this its name?";
    case EACCES:
    case EPERM: {
      const std::string group = GroupOf(device);
      if (group.empty() || group == "root") return "You may not open " + device + ".";
      return "You may not open " + device + ": it belongs to the group " + group +
             ". Add yourself to that group with\n    sudo usermod -aG " + group +
             " $USER\nthen log out and log in again: the new group counts from the next login.";
    }
    case EBUSY:
    case EWOULDBLOCK: {
      const std::vector<std::string> holders = ProgramsHoldingDevice(device);
      return device + " is in use by " + (holders.empty() ? "another program" : JoinedWithCommas(holders)) +
             ". Close that program, or choose another port.";
    }
    default:
      return "cannot open " + device + ": " + std::strerror(error);
  }
}

}  // namespace k9r
