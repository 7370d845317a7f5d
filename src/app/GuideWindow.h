#pragma once

#include <QTextBrowser>

namespace k9r {

// The user guide beside the main window: its pictures shrink to the
// window's width, and Esc closes it.
class GuideWindow : public QTextBrowser {
 public:
  explicit GuideWindow(QWidget* parent);

  QVariant loadResource(int type, const QUrl& name) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int PictureWidth() const;

  int laidOutWidth_ = 0;  // the picture width the document was laid out for
};

}  // namespace k9r
