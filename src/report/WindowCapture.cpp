#include "report/WindowCapture.h"

#include <QPainter>

namespace k9r {

namespace {

// The window is rendered at this multiple of its screen resolution, so that
// its texts stay sharp when the page enlarges it.
constexpr qreal kCaptureScale = 3.0;

}  // namespace

QImage CaptureWindow(QMainWindow& window) {
  window.ensurePolished();
  QImage image(window.size() * kCaptureScale, QImage::Format_RGB32);
  image.setDevicePixelRatio(kCaptureScale);
  image.fill(Qt::white);
  QPainter painter(&image);
  window.render(&painter);
  return image;
}

}  // namespace k9r
