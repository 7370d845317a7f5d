#include "device/PortOpenFailure.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace k9r {

namespace {

namespace fs = std::filesystem;

std::string GroupName(gid_t id) {
  const group* found = ::getgrgid(id);
  return found ? found->gr_name : std::to_string(id);
}

std::string UserName(uid_t id) {
  const passwd* found = ::getpwuid(id);
  return found ? found->pw_name : std::to_string(id);
}

// Serial ports are handed to users through the group dialout (Debian and
// most others) or uucp (Arch and others). Any other group the device has
// (tty, root, a vendor's) is not one to join for a serial port: the device
// needs a udev rule, or its owner's help.
std::string NoPermissionAdvice(const std::string& device) {
  struct stat status {};
  if (::stat(device.c_str(), &status) != 0) return "You may not open " + device + ".";
  const std::string group = GroupName(status.st_gid);
  if (group == "dialout" || group == "uucp") {
    return "You may not open " + device + ": it belongs to the group " + group +
           ". Add yourself to that group with\n    sudo usermod -aG " + group +
           " $USER\nthen log out and log in again: the new group counts from the next login.";
  }
  const std::string owner = UserName(status.st_uid);
  return "You may not open " + device + ": it belongs to the user " + owner + " and the group " + group +
         ", which is no group for serial port users. Ask " + owner +
         " to let you use it, or have an administrator give it to the group dialout with a udev rule, "
         "for example this line in /etc/udev/rules.d/70-k9r-serial.rules:\n    SUBSYSTEM==\"tty\", KERNEL==\"" +
         fs::path(device).filename().string() + "\", GROUP=\"dialout\", MODE=\"0660\"";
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
    case EPERM:
      return NoPermissionAdvice(device);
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
