/*
 * Tests how the program's small settings files are parsed, where they are kept, and where shipped
 * files and helpers are found. Settings live in the program folder unless the program counts as
 * installed or that folder is not writable. In that case writes go to the config folder, and reads
 * prefer what was written there over the shipped copy. Each fixture test gets a fresh temporary
 * folder with the program folder created and the config folder left absent. The later tests cover
 * the order of precedence for the code page, the line limit of a language file and the choice of
 * language file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "files/LanguageFile.h"
#include "files/ProgramSettings.h"
#include "files/ShippedFiles.h"
#include "TempFolder.h"

namespace k9r {
namespace {

using k9r::testing::ReadBytes;
using k9r::testing::TempFolder;
using k9r::testing::WriteBytes;

struct PortCase {
  const char* line;
  int number;
  const char* devicePath;
};

class PortLineTest : public ::testing::TestWithParam<PortCase> {};

TEST_P(PortLineTest, Parses) {
  const PortSetting port = ParsePortLine(GetParam().line);
  EXPECT_EQ(port.number, GetParam().number);
  EXPECT_EQ(port.devicePath, GetParam().devicePath);
}

// Text that is empty, zero, negative, not a number or too large falls back to port 1. Surrounding
// spaces are ignored, so " 4 " gives 4. A device path leaves the number at 1 and is kept as
// devicePath.
INSTANTIATE_TEST_SUITE_P(Lines, PortLineTest,
                         ::testing::Values(PortCase{"3", 3, ""}, PortCase{"", 1, ""}, PortCase{"0", 1, ""},
                                           PortCase{"-2", 1, ""}, PortCase{"20", 20, ""}, PortCase{" 4 ", 4, ""},
                                           PortCase{"COM3", 1, ""}, PortCase{"99999", 1, ""},
                                           PortCase{"/dev/ttyUSB0", 1, "/dev/ttyUSB0"}),
                         [](const auto& testCase) { return "Case" + std::to_string(testCase.index); });

// Members are initialised in declaration order, so folder_ must come before the paths built from
// it, and they before settings_.
class ProgramSettingsTest : public ::testing::Test {
 protected:
  TempFolder folder_;
  std::filesystem::path program_ = folder_ / "program";
  std::filesystem::path config_ = folder_ / "config";
  // settings_ is built when the fixture is constructed, before SetUp creates the program folder;
  // every test reaches it only after SetUp.
  ProgramSettings settings_{{program_, config_}};

  void SetUp() override { std::filesystem::create_directory(program_); }
};

TEST_F(ProgramSettingsTest, PortIsWrittenBesideTheProgramAndReadBack) {
  EXPECT_EQ(settings_.ReadPort().number, 1) << "no file: COM1";
  ASSERT_TRUE(settings_.WritePort(4));
  // Settings files are written with CR LF line ends.
  EXPECT_EQ(ReadBytes(program_ / "setupCOM.txt"), "4\r\n");
  EXPECT_EQ(settings_.ReadPort().number, 4);
  ASSERT_TRUE(settings_.WritePortPath("/dev/ttyS1"));
  EXPECT_EQ(settings_.ReadPort().devicePath, "/dev/ttyS1");
  // A writable program folder keeps every write beside the program; the config folder is never
  // even created.
  EXPECT_FALSE(std::filesystem::exists(config_)) << "a portable copy keeps its settings beside it";
}

TEST_F(ProgramSettingsTest, LanguagePathIsTheFirstLine) {
  EXPECT_EQ(settings_.ReadLanguagePath(), "");
  // Only the first line is taken; anything after it is ignored.
  WriteBytes(program_ / "setupLANG.txt", "/opt/k9r/CHT.ini\r\nignored\r\n");
  EXPECT_EQ(settings_.ReadLanguagePath(), "/opt/k9r/CHT.ini");
  ASSERT_TRUE(settings_.WriteLanguagePath("/home/t/\u00dcbersetzung.ini"));
  // The path's non-ASCII letter lands in the file as the single byte 0xDC and reads back as the
  // original string.
  EXPECT_EQ(ReadBytes(program_ / "setupLANG.txt"), "/home/t/\xDC" "bersetzung.ini\r\n");
  EXPECT_EQ(settings_.ReadLanguagePath(), "/home/t/\u00dcbersetzung.ini");
}

TEST_F(ProgramSettingsTest, InstalledProgramKeepsSettingsInTheUserFolder) {
  WriteBytes(program_ / "setupLANG.txt", "/usr/share/k9r/ENG.ini\r\n");
  WriteBytes(program_ / "setupCOM.txt", "2\r\n");
  ::chmod(program_.c_str(), 0555);
  if (::access(program_.c_str(), W_OK) == 0) {
    // Root writes anywhere, so the folder counts as writable: the portable rule.
    EXPECT_EQ(settings_.ReadPort().number, 2);
    return;
  }
  // With nothing in the config folder yet, the shipped file in the program folder is read.
  EXPECT_EQ(settings_.ReadLanguagePath(), "/usr/share/k9r/ENG.ini") << "what was shipped is the default";
  ASSERT_TRUE(settings_.WritePort(7));
  EXPECT_EQ(ReadBytes(config_ / "setupCOM.txt"), "7\r\n");
  EXPECT_EQ(settings_.ReadPort().number, 7);
  // The shipped file is untouched; the new value went to the config folder and now takes
  // precedence when read.
  EXPECT_EQ(ReadBytes(program_ / "setupCOM.txt"), "2\r\n");
}

TEST_F(ProgramSettingsTest, InstalledProgramNeverWritesItsSharedFolderEvenWhenItCould) {
  WriteBytes(program_ / "setupCOM.txt", "2\r\n");
  // The third member marks the program as installed, which sends writes to the config folder even
  // though the program folder is writable.
  const ProgramSettings installed({program_, config_, true});
  EXPECT_EQ(installed.ReadPort().number, 2) << "what was shipped is the default";
  ASSERT_TRUE(installed.WritePort(7));
  EXPECT_EQ(ReadBytes(config_ / "setupCOM.txt"), "7\r\n");
  EXPECT_EQ(installed.ReadPort().number, 7);
  EXPECT_EQ(ReadBytes(program_ / "setupCOM.txt"), "2\r\n");
}

TEST(ShippedFilesTest, InstalledProgramsFindThemInShareAndBuiltOnesBesideThemselves) {
  TempFolder folder;
  // FindShippedFiles is given real folders, because whether a share/k9r-setup folder exists
  // decides the case.
  for (const char* made : {"usr/bin", "usr/libexec/k9r-setup", "usr/share/k9r-setup", "build/src/app", "build/bin",
                           "opt/libexec/k9r-setup"}) {
    std::filesystem::create_directories(folder / made);
  }
  struct Case {
    const char* programDir;
    const char* shippedFolder;
    bool installed;
    const char* helperDir;
  };
  // Only a program under usr, with usr/share/k9r-setup present, counts as installed. Its helper
  // then lives in usr/libexec/k9r-setup even when the program is in usr/bin. Every other program
  // finds its shipped files and its helper in its own folder.
  const Case cases[] = {
      {"usr/bin", "usr/share/k9r-setup", true, "usr/libexec/k9r-setup"},
      {"usr/libexec/k9r-setup", "usr/share/k9r-setup", true, "usr/libexec/k9r-setup"},
      {"build/src/app", "build/src/app", false, "build/src/app"},
      {"build/bin", "build/bin", false, "build/bin"},  // no share/k9r-setup beside it
      {"opt/libexec/k9r-setup", "opt/libexec/k9r-setup", false, "opt/libexec/k9r-setup"},
  };
  for (const Case& c : cases) {
    const ShippedFiles shipped = FindShippedFiles(folder / c.programDir);
    EXPECT_EQ(shipped.folder, folder / c.shippedFolder) << c.programDir;
    EXPECT_EQ(shipped.installed, c.installed) << c.programDir;
    EXPECT_EQ(HelperProgramPath(folder / c.programDir, "k9r-print"), folder / c.helperDir / "k9r-print") << c.programDir;
  }
}

// The command-line override wins over the file, and the file wins over the WINDOWS-1252 default.
// An unknown name given as an override is refused and changes nothing. A file naming an unknown
// page is ignored, and a freshly built object falls back to the default.
TEST_F(ProgramSettingsTest, CodePageFromTheCommandLineThenTheFileThenWindows1252) {
  EXPECT_EQ(settings_.CodePage(), "WINDOWS-1252");
  ASSERT_TRUE(settings_.WriteCodePage("BIG5"));
  EXPECT_EQ(settings_.CodePage(), "BIG5");
  EXPECT_FALSE(settings_.OverrideCodePage("NO-SUCH-PAGE"));
  EXPECT_EQ(settings_.CodePage(), "BIG5");
  ASSERT_TRUE(settings_.OverrideCodePage("CP950"));
  EXPECT_EQ(settings_.CodePage(), "CP950");
  WriteBytes(program_ / "setupCODEPAGE.txt", "nonsense\r\n");
  EXPECT_EQ(ProgramSettings({program_, config_}).CodePage(), "WINDOWS-1252");
}

// Settings built without folders still answer every read with its default, but have nowhere to
// write.
TEST(ProgramSettingsWithoutFolders, ReadsDefaultsAndWritesNothing) {
  ProgramSettings settings;
  EXPECT_EQ(settings.ReadPort().number, 1);
  EXPECT_EQ(settings.ReadLanguagePath(), "");
  EXPECT_FALSE(settings.WritePort(3));
}

TEST(LanguageFileTest, ReadsUpTo211Lines) {
  TempFolder folder;
  // Counts 0, 100, 211 and 212 straddle the 211-line limit. A 212-line file is refused outright,
  // not cut short.
  for (const int count : {0, 100, 211, 212}) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "text " + std::to_string(i) + "\r\n";
    WriteBytes(folder / "lang.ini", text);
    const auto texts = ReadLanguageFile(folder / "lang.ini", "WINDOWS-1252");
    if (count > 211) {
      EXPECT_FALSE(texts) << count;
      continue;
    }
    ASSERT_TRUE(texts) << count;
    EXPECT_EQ(texts->LineCount(), count);
    // Asking for a line past the end gives an empty string. With count 0 even line -1 does, so the
    // expectation is "" there.
    EXPECT_EQ(texts->Text(count - 1), count ? "text " + std::to_string(count - 1) : "");
    EXPECT_EQ(texts->Text(count), "");
  }
  EXPECT_FALSE(ReadLanguageFile(folder / "missing.ini", "WINDOWS-1252"));
}

TEST(LanguageFileTest, ChoosesTheSetPathOrEngIni) {
  TempFolder folder;
  // With no path set, ENG.ini in the given folder is used if it exists; otherwise, or with no
  // folder at all, there is no file.
  EXPECT_EQ(ChooseLanguageFile("", folder.Path()), std::nullopt);
  WriteBytes(folder / "ENG.ini", "File\r\n");
  WriteBytes(folder / "CHT.ini", "File\r\n");
  EXPECT_EQ(ChooseLanguageFile("", folder.Path()), folder / "ENG.ini");
  EXPECT_EQ(ChooseLanguageFile((folder / "CHT.ini").string(), folder.Path()), folder / "CHT.ini");
  EXPECT_EQ(ChooseLanguageFile((folder / "gone.ini").string(), folder.Path()), std::nullopt)
      << "a chosen file that is gone does not fall back to ENG.ini";
  EXPECT_EQ(ChooseLanguageFile("", ""), std::nullopt);
}

}  // namespace
}  // namespace k9r
