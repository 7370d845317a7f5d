#pragma once

#include <QLabel>
#include <QString>

namespace k9r {

class Label;

// A text of the status bar: it takes the width the bar gives it and,
// where its text is longer, ends in "…" with the whole text in its tooltip,
// so that the bar's texts never run into each other.
class StatusText : public QLabel {
 public:
  explicit StatusText(Label& label);

  QString FullText() const { return fullText_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SetFullText(const QString& text);
  void ShowFitting();

  QString fullText_;
};

}  // namespace k9r
