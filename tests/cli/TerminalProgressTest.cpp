// The progress of a read or write on a terminal: one line, rewritten.
#include "cli/TerminalProgress.h"

#include <gtest/gtest.h>

#include <sstream>

#include "editor/Controls.h"

namespace k9r {
namespace {

TEST(TerminalProgressTest, RewritesOneLineAsTheBarMovesAndErasesItAtTheEnd) {
  ProgressBar bar("ProgressBar1");
  std::ostringstream err;
  {
    TerminalProgress progress(bar, "k9r read: reading the unit", err, true);
    bar.SetValue(15);
    progress.Update();
    progress.Update();  // no move, no new line
    bar.SetValue(100);
    progress.Update();
    progress.Finish();
    err << "serial number: 24000123\n";
  }
  EXPECT_EQ(err.str(),
            "\rk9r read: reading the unit  15%\rk9r read: reading the unit 100%\r\033[Kserial number: 24000123\n");
}

TEST(TerminalProgressTest, ShowsNothingWhereNobodyWatches) {
  ProgressBar bar("ProgressBar1");
  std::ostringstream err;
  {
    TerminalProgress progress(bar, "k9r write: writing the unit", err, false);
    bar.SetValue(50);
    progress.Update();
  }
  EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace k9r
