#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace k9r {

// Where the one-line settings files live. A copy of the program in a folder
// the user may write to (a portable copy, the build tree) keeps them beside
// the program; a program whose folder is read-only, or an installed one,
// keeps them in the user's configuration folder and reads what was shipped
// with the program as the default.
struct SettingsFolders {
  // The program's folder, or share/k9r-setup of an installed program.
  std::filesystem::path programDir;
  std::filesystem::path userConfigDir;
  // The package owns programDir: never written, not even by root.
  bool installed = false;
};

// The shipped files of the running program and $XDG_CONFIG_HOME/k9r-setup
// (or ~/.config/k9r-setup).
SettingsFolders DefaultSettingsFolders();

// The serial port of the device link: a port number (1 = COM1) or, on
// Linux, a device path.
struct PortSetting {
  int number = 1;
  std::string devicePath;
};

// Parses the first line of setupCOM.txt. Empty, absent, below 1 or not a
// number: port 1. A line beginning with "/" names a device.
PortSetting ParsePortLine(const std::string& line);

// setupCOM.txt, setupLANG.txt, setupCODEPAGE.txt and setupLINK.txt. Every file error is
// passed over: a read gives the default, a write returns false.
class ProgramSettings {
 public:
  static constexpr const char* kPortFile = "setupCOM.txt";
  static constexpr const char* kLanguageFile = "setupLANG.txt";
  static constexpr const char* kCodePageFile = "setupCODEPAGE.txt";
  static constexpr const char* kLinkFile = "setupLINK.txt";
  static constexpr const char* kFolderFile = "setupFOLDER.txt";
  static constexpr const char* kWindowPlaceFile = "setupWINDOW.txt";
  static constexpr const char* kRecentFile = "setupRECENT.txt";
  static constexpr const char* kClassicLink = "classic";
  static constexpr const char* kSessionLink = "session";

  // Without folders nothing is read or written (tests, embedded models).
  ProgramSettings() = default;
  explicit ProgramSettings(SettingsFolders folders) : folders_(std::move(folders)) {}

  const std::filesystem::path& ProgramDir() const { return folders_.programDir; }
  // Where the settings files are written; empty when nowhere.
  std::filesystem::path WriteFolder() const;

  PortSetting ReadPort() const;
  bool WritePort(int number) const;
  bool WritePortPath(const std::string& devicePath) const;

  std::string ReadLanguagePath() const;
  bool WriteLanguagePath(const std::string& path) const;

  // The folder a setup was last saved to or loaded from, where the file
  // dialogs open; empty when none was.
  std::string ReadSetupFolder() const;
  bool WriteSetupFolder(const std::string& folder) const;

  // The setups loaded or saved last, newest first, one path a line
  // (UTF-8); empty when none was.
  std::vector<std::string> ReadRecentSetups() const;
  bool WriteRecentSetups(const std::vector<std::string>& paths) const;

  // Where the window was on the screen when it closed, as the window
  // writes it (one line); empty when not kept.
  std::string ReadWindowPlace() const;
  bool WriteWindowPlace(const std::string& place) const;

  // The code page of setup and language files: the command line's choice,
  // else setupCODEPAGE.txt when it names a known one, else Windows-1252.
  std::string CodePage() const;
  // False (and nothing changes) for a name the conversion library lacks.
  bool OverrideCodePage(const std::string& codePage);
  bool WriteCodePage(const std::string& codePage) const;

  // Whether the link enters the unit's loader afresh before every step, for
  // a unit that needs it (the classic link mode): the command line's
  // choice, else "classic" in setupLINK.txt. Otherwise once an operation.
  bool ClassicLink() const;
  // False (and nothing changes) for a name other than classic or session.
  bool OverrideLink(const std::string& name);

 private:
  // Beside the program when that folder can be written; otherwise the
  // user's folder first and what was shipped beside the program after it.
  std::vector<std::filesystem::path> ReadFolders() const;
  std::optional<std::vector<std::string>> ReadLines(const char* fileName, const std::string& codePage) const;
  std::optional<std::string> ReadFirstLine(const char* fileName, const std::string& codePage) const;
  bool WriteLines(const char* fileName, const std::vector<std::string>& lines, const std::string& codePage) const;
  bool WriteSingleLine(const char* fileName, const std::string& line) const;
  bool ProgramDirWritable() const;

  SettingsFolders folders_;
  std::string codePageOverride_;
  std::string linkOverride_;
};

}  // namespace k9r
