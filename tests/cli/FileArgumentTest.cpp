// A file named on the command line that cannot be loaded is named on one
// line of standard error with the reason, and nothing goes to standard output.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../support/RunK9r.h"

namespace k9r::testing {
namespace {

// Builds one file for each failure except "missing.K9S", which is never created. There is a
// directory given a setup file's name, an empty file, a file with a control byte, and an oversized
// file.
class FileArgumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::path(::testing::TempDir()) / ("k9r-file-argument-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "folder.K9S");
    std::ofstream(folder_ / "empty.K9S");
    std::ofstream(folder_ / "binary.K9S", std::ios::binary) << "Crane Co\r\n\x01\x02\r\n";
    std::ofstream(folder_ / "huge.K9S") << "x";
    // 100 * 1024 * 1024 = 104857600 bytes, the exact size quoted in the expected message and far
    // above the 1 MiB limit.
    std::filesystem::resize_file(folder_ / "huge.K9S", 100 * 1024 * 1024);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  std::filesystem::path folder_;
};

// Every command meets every bad file: 8 commands × 5 files = 40 runs. Each must give the same
// one-line message form.
TEST_F(FileArgumentTest, EachCommandNamesTheFileAndWhyItCannotBeLoaded) {
  const struct {
    std::string file;
    std::string reason;
  } files[] = {
      {"missing.K9S", "No such file or directory"},
      {"folder.K9S", "Is a directory"},
      {"empty.K9S", "the file is empty"},
      {"binary.K9S", "line 2 holds the byte 0x01, which no KIND holds"},
      {"huge.K9S", "the file is too large (104857600 bytes); no KIND is larger than 1 MiB"},
  };
  const struct {
    // The kind word fills KIND in the reason, so the write command's message says "image file"
    // where the others say "setup file".
    std::string command;  // FILE stands for the file
    std::string name;
    std::string kind;
  } commands[] = {
      {"show FILE", "show", "setup file"},
      {"show FILE --json", "show", "setup file"},
      {"decode FILE", "decode", "setup file"},
      {"diff FILE FILE", "diff", "setup file"},
      {"report FILE --pdf /dev/null", "report", "setup file"},
      {"print --file FILE --pdf /dev/null", "print", "setup file"},
      {"write --demo --yes --image FILE", "write", "image file"},
      {"show --demo --lang FILE", "show", "language file"},
  };
  for (const auto& command : commands) {
    for (const auto& file : files) {
      std::string arguments = command.command;
      // Replaces every FILE, so "diff FILE FILE" puts the same bad path on both sides.
      for (auto at = arguments.find("FILE"); at != std::string::npos; at = arguments.find("FILE")) {
        arguments.replace(at, 4, Path(file.file));
      }
      std::string reason = file.reason;
      if (const auto at = reason.find("KIND"); at != std::string::npos) reason.replace(at, 4, command.kind);
      const RunResult run = RunK9r(arguments, "");
      // Any nonzero status is accepted. Standard error must be exactly "k9r NAME: PATH: REASON" on
      // one line.
      EXPECT_NE(run.status, 0) << arguments;
      EXPECT_EQ(run.err, "k9r " + command.name + ": " + Path(file.file) + ": " + reason + "\n") << arguments;
      EXPECT_EQ(run.out, "") << arguments;
    }
  }
}

}  // namespace
}  // namespace k9r::testing
