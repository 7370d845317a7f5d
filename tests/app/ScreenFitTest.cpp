// Where the window goes on a screen: never larger than the free part of
// the screen, never with its title bar or menus off it.
#include "app/ScreenFit.h"

#include <gtest/gtest.h>

namespace k9r {
namespace {

struct FitCase {
  const char* name;
  QSize wanted;
  QPoint frameAt;
  QPoint expectedFrameAt;
  QSize expectedSize;
};

// A 960x540 screen (1920x1080 at 200 %) with a 30-pixel panel at the top,
// and a window manager adding a 24-pixel title bar and 1-pixel borders.
const QRect kFree(0, 30, 960, 510);
const QSize kDecoration(2, 25);

TEST(ScreenFitTest, TheWindowFitsTheFreePartOfTheScreen) {
  const FitCase cases[] = {
      {"fits where it is", {800, 400}, {50, 60}, {50, 60}, {800, 400}},
      {"centred on a smaller screen: title bar above it", {800, 640}, {80, -50}, {80, 30}, {800, 485}},
      {"wider and taller than the screen", {1200, 700}, {-120, -80}, {0, 30}, {958, 485}},
      {"past the right and bottom edges", {800, 400}, {500, 400}, {158, 115}, {800, 400}},
  };
  for (const FitCase& fit : cases) {
    const ScreenFit result = FitToScreen(fit.wanted, fit.frameAt, kDecoration, kFree);
    EXPECT_EQ(result.frameAt, fit.expectedFrameAt) << fit.name;
    EXPECT_EQ(result.size, fit.expectedSize) << fit.name;
    EXPECT_TRUE(kFree.contains(QRect(result.frameAt, result.size + kDecoration))) << fit.name;
  }
}

}  // namespace
}  // namespace k9r
