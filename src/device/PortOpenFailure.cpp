/*
 * Turns the errno of a failed serial port open or lock into advice a technician can act on.
 * DiagnosePortOpenFailure sorts the error into a PortOpenProblem kind and gathers only the facts
 * that kind needs: the device's owner and group from stat, or the programs holding it from a scan
 * of /proc. WordsFor then picks an English text with %1, %2 placeholders and lists its arguments.
 * DescribePortOpenFailure runs both and fills the placeholders with FillArguments.
 */
#include "device/PortOpenFailure.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/TextArguments.h"

namespace k9r {

namespace {

namespace fs = std::filesystem;

std::string GroupName(gid_t id) {
  const group* found = ::getgrgid(id);
  // getgrgid returns null for a gid with no group entry; the number itself is shown then, e.g.
  // "1001".
  return found ? found->gr_name : std::to_string(id);
}

std::string UserName(uid_t id) {
  // The same fallback applies to a uid with no user entry.
  const passwd* found = ::getpwuid(id);
  return found ? found->pw_name : std::to_string(id);
}

std::string ProgramName(const fs::path& process) {
  // The process's short name from /proc/<pid>/comm; empty when that file cannot be read, as when
  // the process ended meanwhile.
  std::ifstream comm(process / "comm");
  std::string name;
  std::getline(comm, name);
  return name;
}

std::string JoinedWithCommas(const std::vector<std::string>& items) {
  std::string text;
  // {"a", "b"} gives "a, b", with no comma before the first item.
  for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
  return text;
}

}  // namespace

std::vector<std::string> ProgramsHoldingDevice(const std::string& device) {
  std::error_code error;
  // Resolving symlinks lets a name such as a /dev/serial/by-id link match the fd links, which
  // point at the real device node. A device that does not exist yields no holders.
  const fs::path target = fs::canonical(device, error);
  if (error) return {};
  std::vector<std::string> holders;
  const std::string self = std::to_string(::getpid());
  for (const fs::directory_entry& process : fs::directory_iterator("/proc", error)) {
    const std::string pid = process.path().filename().string();
    // Only numeric entries are processes; names such as self or sys are skipped.
    if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code unreadable;  // another user's process: the system does not say
    // On an error the iterator starts at its end, so an unreadable fd folder adds nothing.
    for (const fs::directory_entry& fd : fs::directory_iterator(process.path() / "fd", unreadable)) {
      std::error_code gone;
      // A descriptor that vanished gives an empty path, which never equals the canonical target.
      if (fs::read_symlink(fd.path(), gone) != target) continue;
      holders.push_back(ProgramName(process.path()) + " (pid " + pid + (pid == self ? ", this program" : "") + ")");
      // One entry per process, however many descriptors it holds on the device.
      break;
    }
  }
  return holders;
}

PortOpenProblem DiagnosePortOpenFailure(const std::string& device, int error) {
  PortOpenProblem problem;
  problem.device = device;
  switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
      problem.kind = PortOpenProblem::Kind::Missing;
      break;
    case EACCES:
    case EPERM: {
      problem.kind = PortOpenProblem::Kind::NoPermission;
      struct stat status {};
      // When stat fails, owner and group stay empty, and WordsFor falls back to the short refusal.
      if (::stat(device.c_str(), &status) != 0) break;
      problem.owner = UserName(status.st_uid);
      problem.group = GroupName(status.st_gid);
      // Serial ports are handed to users through the group dialout (Debian
      // and most others) or uucp (Arch and others). Any other group the
      // device has (tty, root, a vendor's) is not one to join for a serial
      // port: the device needs a udev rule, or its owner's help.
      problem.groupForSerialPorts = problem.group == "dialout" || problem.group == "uucp";
      break;
    }
    case EBUSY:
    // This is the error of a lock that could not be taken because the port is held.
    case EWOULDBLOCK:
      problem.kind = PortOpenProblem::Kind::InUse;
      problem.holders = ProgramsHoldingDevice(device);
      break;
    // The kind stays Other; the strerror text is kept for the last message of WordsFor.
    default:
      problem.systemError = std::strerror(error);
      break;
  }
  return problem;
}

PortOpenWords WordsFor(const PortOpenProblem& problem) {
  const std::string& device = problem.device;
  switch (problem.kind) {
    case PortOpenProblem::Kind::Missing:
      return {"There is no serial port %1. Is the adapter plugged in, and is this its name?", {device}};
    case PortOpenProblem::Kind::NoPermission:
      if (problem.group.empty()) return {"You may not open %1.", {device}};
      if (problem.groupForSerialPorts) {
        return {"You may not open %1: it belongs to the group %2. Add yourself to that group with\n"
                "    sudo usermod -aG %2 $USER\n"
                "then log out and log in again: the new group counts from the next login.",
                {device, problem.group}};
      }
      // %4 is the device's file name, e.g. ttyUSB0 for /dev/ttyUSB0, which is what the udev KERNEL
      // match compares.
      return {"You may not open %1: it belongs to the user %2 and the group %3, which is no group for serial port "
              "users. Ask %2 to let you use it, or have an administrator give it to the group dialout with a udev "
              "rule, for example this line in /etc/udev/rules.d/70-k9r-serial.rules:\n"
              "    SUBSYSTEM==\"tty\", KERNEL==\"%4\", GROUP=\"dialout\", MODE=\"0660\"",
              {device, problem.owner, problem.group, fs::path(device).filename().string()}};
    case PortOpenProblem::Kind::InUse:
      if (problem.holders.empty()) {
        return {"%1 is in use by another program. Close that program, or choose another port.", {device}};
      }
      return {"%1 is in use by %2. Close that program, or choose another port.",
              {device, JoinedWithCommas(problem.holders)}};
    case PortOpenProblem::Kind::Other:
      break;
  }
  // Reached for Kind::Other and for any kind not returned above.
  return {"cannot open %1: %2", {device, problem.systemError}};
}

std::string DescribePortOpenFailure(const std::string& device, int error) {
  const PortOpenWords words = WordsFor(DiagnosePortOpenFailure(device, error));
  return FillArguments(words.text, words.arguments);
}

}  // namespace k9r
