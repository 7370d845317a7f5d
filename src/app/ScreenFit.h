#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace k9r {

// Where a window goes on a screen whose free part is `free`: its frame (the
// window with the title bar and borders the window manager adds,
// `decoration` in all) no larger than the free part and inside it, as near
// to `wantedFrameAt` as that allows. Returns the frame's place and the
// window's size without the decoration.
struct ScreenFit {
  QPoint frameAt;
  QSize size;
};
ScreenFit FitToScreen(QSize wanted, QPoint wantedFrameAt, QSize decoration, QRect free);

}  // namespace k9r
