#pragma once

#include <QImage>
#include <QMainWindow>

namespace k9r {

// The window as Print takes it: everything the window shows, from its menu
// bar to its status bar. The title bar belongs to the window manager and is
// not part of the picture.
QImage CaptureWindow(QMainWindow& window);

}  // namespace k9r
