// The progress of a read or write on a terminal: one line, rewritten.
#include "cli/TerminalProgress.h"

#include <gtest/gtest.h>

#include <sstream>

namespace k9r {
namespace {

TEST(TerminalProgressTest, RewritesOneLineAsTheBarMovesOrItsStepChangesAndErasesItAtTheEnd) {
  std::ostringstream err;
  {
    TerminalProgress progress("k9r write", err, true);
    progress.SetValue(10);
    progress.Update();  // before the link names a step
    progress.SetStep("connecting");
    progress.Update();
    progress.Update();  // no move, no new line
    progress.SetValue(20);
    progress.SetStep("erasing");
    progress.Update();
    progress.SetStep("writing");  // the same value, another step
    progress.Update();
    progress.SetValue(100);
    progress.Update();
    progress.Finish();
    err << "written\n";
  }
  EXPECT_EQ(err.str(),
            "\rk9r write:  10%\033[K"
            "\rk9r write: connecting  10%\033[K"
            "\rk9r write: erasing  20%\033[K"
            "\rk9r write: writing  20%\033[K"
            "\rk9r write: writing 100%\033[K"
            "\r\033[Kwritten\n");
}

TEST(TerminalProgressTest, ShowsNothingWhereNobodyWatches) {
  std::ostringstream err;
  {
    TerminalProgress progress("k9r write", err, false);
    progress.SetValue(50);
    progress.Update();
  }
  EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace k9r
