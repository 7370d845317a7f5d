// What a command says about a file it was given before trying to load it.
#include "files/NamedFileCheck.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "TempFolder.h"

namespace k9r {
namespace {

// The ofstream is a temporary, so the file is flushed and closed at the end of the statement,
// before the checks read it. Opening it truncates the file, so writing again replaces the old
// content.
void Write(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

TEST(NamedFileCheckTest, SaysWhatIsWrongWithTheFile) {
  testing::TempFolder folder;
  Write(folder / "empty.K9S", "");
  Write(folder / "nul.K9S", std::string("Crane Co\r\nHarbour Road\r\n0\x00" "1\r\n", 29));
  Write(folder / "elf.K9S", "\x7F" "ELF\x02\x01\x01");
  std::filesystem::create_directory(folder / "folder.K9S");
  const struct {
    std::string name;
    std::string problem;
  } cases[] = {
      {"missing.K9S", ": No such file or directory"},
      {"folder.K9S", ": Is a directory"},
      {"empty.K9S", ": the file is empty"},
      {"nul.K9S", ": line 3 holds the byte 0x00, which no setup file holds"},
      {"elf.K9S", ": line 1 holds the byte 0x02, which no setup file holds"},
  };
  // Each message is the file's path followed by the problem. For missing or unreadable files the
  // problem is the system's own error text.
  for (const auto& c : cases) {
    const auto problem = ProblemWithTextFile(folder / c.name, "setup file");
    ASSERT_TRUE(problem.has_value()) << c.name;
    EXPECT_EQ(*problem, (folder / c.name).string() + c.problem);
  }
}

TEST(NamedFileCheckTest, PassesTextOfAnyCodePageWithItsLineBreaks) {
  testing::TempFolder folder;
  // CR LF lines, a vertical tab within an address, Big5 and UTF-8 bytes.
  Write(folder / "crane.K9S", "Crane Co\r\nHarbour Road\vPier 4\r\n\xA5\x78\xA4\xE5\r\nM\xC3\xBCller\r\n");
  EXPECT_EQ(ProblemWithTextFile(folder / "crane.K9S", "setup file"), std::nullopt);
}

// A sparse file of 100 * 1024 * 1024 = 104857600 bytes checks that the size is read from the file
// system. The message names that exact count and the kind of file passed in.
TEST(NamedFileCheckTest, RefusesAHugeFileWithoutReadingIt) {
  testing::TempFolder folder;
  const auto huge = folder / "huge.K9S";
  Write(huge, "x");
  std::filesystem::resize_file(huge, 100 * 1024 * 1024);  // sparse: no time to write
  const auto problem = ProblemWithTextFile(huge, "image file");
  ASSERT_TRUE(problem.has_value());
  EXPECT_EQ(*problem, huge.string() + ": the file is too large (104857600 bytes); no image file is larger than 1 MiB");
  // Rewriting the file at exactly kLargestTextFile bytes shows the limit is inclusive: only sizes
  // above it are refused.
  Write(huge, std::string(kLargestTextFile, 'x'));
  EXPECT_EQ(ProblemWithTextFile(huge, "image file"), std::nullopt) << "1 MiB itself is fine";
}

TEST(NamedFileCheckTest, NamesTheSystemsReasonForAFileItMayNotRead) {
  // A file with mode 0 can still be read by root, so the expected error could not occur there.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  testing::TempFolder folder;
  Write(folder / "locked.K9S", "Crane Co\r\n");
  ::chmod((folder / "locked.K9S").c_str(), 0);
  EXPECT_EQ(ProblemWithTextFile(folder / "locked.K9S", "setup file"),
            (folder / "locked.K9S").string() + ": Permission denied");
}

}  // namespace
}  // namespace k9r
