// k9r backups: a unit's backups as its history, and what changed between them.
#include <algorithm>

#include "SettingsCommandFixture.h"

namespace k9r::testing {
namespace {

// True when part occurs anywhere in text.
bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

using BackupsCommandTest = SettingsCommandTest;

TEST_F(BackupsCommandTest, ReadsOfAnUnchangedUnitKeepOneBackup) {
  // Three reads of a unit that never changes, and a show in between, still leave a single backup
  // line. The line starts with the serial and names its kind, read.
  for (int read = 0; read < 3; ++read) ASSERT_EQ(RunK9r("read --demo", "").status, 0);
  ASSERT_EQ(RunK9r("show --demo", "").status, 0);
  const RunResult list = RunK9r("backups --demo", "");
  EXPECT_EQ(list.status, 0) << list.err;
  EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), 1) << list.out;
  EXPECT_TRUE(list.out.starts_with("24000123  ")) << list.out;
  EXPECT_TRUE(Holds(list.out, "  read            ")) << list.out;
}

TEST_F(BackupsCommandTest, ChangesTellTheUnitsHistoryOldestFirstInWords) {
  ASSERT_EQ(RunK9r("read --demo", "").status, 0);
  // Writes a demo image whose bytes from 0x10A6 differ. The write keeps a "before a write" backup
  // of the unit's earlier contents.
  WriteDemo(DemoImageWith(0x10A6, "86 00"));  // keeps what the unit held before it
  ASSERT_EQ(RunK9r("read --demo", "").status, 0);
  ASSERT_EQ(RunK9r("read --demo", "").status, 0);
  const RunResult history = RunK9r("backups 24000123 --changes --demo", "");
  EXPECT_EQ(history.status, 0) << history.err;
  // The first read's line must come before the before-a-write line, and that line before the
  // change line, which gives the setting's name, the old and new values, and its addresses.
  const std::size_t first = history.out.find("  read  ");
  const std::size_t beforeWrite = history.out.find("  before a write  ");
  const std::size_t change = history.out.find("\n  R1 / R2, Pair / Mode: Mode 1 → Mode 4 (10A6, 10A7)\n");
  ASSERT_NE(change, std::string::npos) << history.out;
  EXPECT_LT(first, beforeWrite) << history.out;
  EXPECT_LT(beforeWrite, change) << history.out;
  EXPECT_TRUE(Holds(history.out, "\n  the first backup kept\n")) << history.out;
  EXPECT_TRUE(Holds(history.out, "\n  no setting changed\n")) << history.out;
  // Each of the three backups takes a header line and one line of what changed.
  EXPECT_EQ(std::count(history.out.begin(), history.out.end(), '\n'), 6) << "three backups:\n" << history.out;
}

TEST_F(BackupsCommandTest, SaysWhenThereAreNone) {
  const struct {
    std::string arguments;
    int status;
    std::string message;
  } cases[] = {
      {"backups --demo", 1, "k9r backups: no backups in "},
      {"backups 24000999 --demo", 1, "k9r backups: no backups of unit 24000999 in "},
      {"backups --changes", 2, "k9r backups: --changes needs the unit's SERIAL\n"},
  };
  // A missing backup exits with 1 and a missing SERIAL with 2, and stdout stays empty. Only
  // message prefixes are compared, since a directory path follows in the first two.
  for (const auto& c : cases) {
    const RunResult run = RunK9r(c.arguments, "");
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_TRUE(run.err.starts_with(c.message)) << c.arguments << "\n" << run.err;
    EXPECT_EQ(run.out, "") << c.arguments;
  }
}

}  // namespace
}  // namespace k9r::testing
