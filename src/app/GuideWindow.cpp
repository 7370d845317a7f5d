#include "app/GuideWindow.h"

#include <QImage>
#include <algorithm>
#include <QKeySequence>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShortcut>

namespace k9r {

namespace {

// Room for the guide's page margins on both sides of a picture and its border.
constexpr int kPictureMargin = 100;

}  // namespace

GuideWindow::GuideWindow(QWidget* parent) : QTextBrowser(parent) {
  setObjectName("GUIDE_WINDOW");
  setWindowFlag(Qt::Window);
  setOpenExternalLinks(true);
  resize(760, 640);
  auto* closeOnEscape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(closeOnEscape, &QShortcut::activated, this, &QWidget::close);
}

int GuideWindow::PictureWidth() const { return std::max(1, viewport()->width() - kPictureMargin); }

QVariant GuideWindow::loadResource(int type, const QUrl& name) {
  QVariant resource = QTextBrowser::loadResource(type, name);
  if (type != QTextDocument::ImageResource) return resource;
  QImage picture = resource.value<QImage>();
  if (picture.isNull()) picture.loadFromData(resource.toByteArray());
  if (picture.isNull() || picture.width() <= PictureWidth()) return resource;
  return picture.scaledToWidth(PictureWidth(), Qt::SmoothTransformation);
}

void GuideWindow::resizeEvent(QResizeEvent* event) {
  QTextBrowser::resizeEvent(event);
  if (PictureWidth() == laidOutWidth_ || source().isEmpty()) return;
  laidOutWidth_ = PictureWidth();
  // The pictures are loaded again at the new width, at the same place in the text.
  const int at = verticalScrollBar()->value();
  reload();
  verticalScrollBar()->setValue(at);
}

}  // namespace k9r
