#include "app/ScreenFit.h"

#include <algorithm>

namespace k9r {

namespace {

// The start of a stretch of `length` within [first, first + room), as near
// to `at` as it can be; a stretch longer than the room starts at `first`.
int Within(int at, int length, int first, int room) { return std::clamp(at, first, std::max(first, first + room - length)); }

}  // namespace

ScreenFit FitToScreen(QSize wanted, QPoint wantedFrameAt, QSize decoration, QRect free) {
  const QSize size = wanted.boundedTo(free.size() - decoration);
  const QSize frame = size + decoration;
  return {{Within(wantedFrameAt.x(), frame.width(), free.x(), free.width()),
           Within(wantedFrameAt.y(), frame.height(), free.y(), free.height())},
          size};
}

}  // namespace k9r
