// What k9r says about its own use: each command's usage on request, and one
// line naming what was wrong with arguments that make no sense.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../support/RunK9r.h"

namespace k9r::testing {
namespace {

// Substring test. An empty part always counts as held, because find("") returns 0 rather than
// npos.
bool Holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Each row pairs an argument line with text its usage must contain. Matching is by substring, so a
// usage may run to more lines. The bare "--help" only has to mention the script command. "link
// --help" and "link read --help" expect the same text, so link's usage must include its read
// action.
TEST(CommandHelpTest, EveryCommandPrintsItsUsageOnStandardOutput) {
  const struct {
    std::string arguments;
    std::string usage;
  } cases[] = {
      {"--help", "usage: k9r script"},
      {"script --help", "usage: k9r script [FILE|-]"},
      {"read --help", "usage: k9r read  --port PORT|--demo"},
      {"write --help", "k9r write --port PORT|--demo --image FILE"},
      {"decode --help", "usage: k9r decode FILE.K9S"},
      {"show --help", "usage: k9r show FILE.K9S|--port PORT|--demo"},
      {"diff --help", "usage: k9r diff A B"},
      {"backups --help", "usage: k9r backups [SERIAL] [--changes]"},
      {"link --help", "usage: k9r link read  --port PORT"},
      {"link read --help", "usage: k9r link read  --port PORT"},
      {"print --help", "usage: k9r print"},
      {"report --help", "usage: k9r report"},
  };
  // Asking for help is a success: exit 0, the usage on standard output, and standard error left
  // exactly empty.
  for (const auto& c : cases) {
    const RunResult run = RunK9r(c.arguments, "");
    EXPECT_EQ(run.status, 0) << c.arguments << "\n" << run.err;
    EXPECT_TRUE(Holds(run.out, c.usage)) << c.arguments << "\n" << run.out;
    EXPECT_EQ(run.err, "") << c.arguments;
    // The usage names the installed files, not the source tree's.
    EXPECT_FALSE(Holds(run.out, "data/") || Holds(run.out, "docs/") || Holds(run.out, "README")) << c.arguments;
  }
}

// Bad arguments exit 2 and print nothing to standard output. The empty argument line is the case
// where no command is named at all.
TEST(CommandHelpTest, WrongArgumentsAreNamedOnOneLineThatPointsAtHelp) {
  const struct {
    std::string arguments;
    std::string message;
  } cases[] = {
      {"frob", "k9r: unknown command frob\nTry 'k9r --help' for more information.\n"},
      {"", "k9r: name a command\nTry 'k9r --help' for more information.\n"},
      {"script --frob", "k9r script: unknown or incomplete option --frob\nTry 'k9r script --help'"},
      {"read --demo --frob", "k9r read: unknown or incomplete option --frob\nTry 'k9r read --help'"},
      {"write --demo", "k9r write: --image FILE is needed\nTry 'k9r write --help'"},
      {"show", "k9r show: name one setup file, --port PORT or --demo\nTry 'k9r show --help'"},
      {"diff a.K9S", "k9r diff: name two setups or units to compare\nTry 'k9r diff --help'"},
      {"decode", "k9r decode: name the setup file\nTry 'k9r decode --help'"},
      {"backups --frob", "k9r backups: unknown or incomplete option --frob\nTry 'k9r backups --help'"},
      {"link frob", "k9r link: unknown action frob\nTry 'k9r link --help'"},
      {"link read", "k9r link read: --port PORT is needed\nTry 'k9r link read --help'"},
      {"print --frob", "k9r print: unknown or incomplete option --frob\nTry 'k9r print --help'"},
      {"report --demo --frob", "k9r report: unknown or incomplete option --frob\nTry 'k9r report --help'"},
  };
  for (const auto& c : cases) {
    const RunResult run = RunK9r(c.arguments, "");
    EXPECT_EQ(run.status, 2) << c.arguments;
    // A prefix match lets rows end partway through the second line. For example, "Try 'k9r script
    // --help'" may go on to " for more information.\n". The newline count below then stops a full
    // usage from following.
    EXPECT_TRUE(run.err.starts_with(c.message)) << c.arguments << "\n" << run.err;
    // Two lines, not the whole usage.
    EXPECT_LE(std::count(run.err.begin(), run.err.end(), '\n'), 2) << c.arguments << "\n" << run.err;
    EXPECT_EQ(run.out, "") << c.arguments;
  }
}

}  // namespace
}  // namespace k9r::testing
