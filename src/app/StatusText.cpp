/*
 * A status-bar label that keeps its Label's whole caption and shows as much as its width allows,
 * cut at the right. The constructor's observer feeds each caption change to SetFullText;
 * SetFullText and resizeEvent both call ShowFitting, which sets the shown text and gives a tooltip
 * only when text was cut.
 */
#include "app/StatusText.h"

#include <QPointer>
#include <QResizeEvent>

#include "editor/Controls.h"

namespace k9r {

namespace {

// Enough for a few letters and the "…".
constexpr int kMinimumWidth = 48;

}  // namespace

StatusText::StatusText(Label& label) {
  setObjectName(QString::fromStdString(label.Name()));
  setTextFormat(Qt::PlainText);
  // QPointer lets the observer, which the Label keeps, do nothing once this widget is deleted.
  auto refresh = [widget = QPointer<StatusText>(this), &label] {
    if (widget) widget->SetFullText(QString::fromStdString(label.Caption()));
  };
  refresh();
  label.AddViewObserver(refresh);
}

QSize StatusText::sizeHint() const {
  const QMargins margins = contentsMargins();
  return {fontMetrics().horizontalAdvance(fullText_) + margins.left() + margins.right() + 2 * margin(),
          QLabel::sizeHint().height()};
}

QSize StatusText::minimumSizeHint() const { return {kMinimumWidth, QLabel::minimumSizeHint().height()}; }

void StatusText::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  ShowFitting();
}

void StatusText::SetFullText(const QString& text) {
  if (text == fullText_) return;
  fullText_ = text;
  updateGeometry();
  ShowFitting();
}

void StatusText::ShowFitting() {
  const QString shown = fontMetrics().elidedText(fullText_, Qt::ElideRight, contentsRect().width());
  setText(shown);
  setToolTip(shown == fullText_ ? QString() : fullText_);
}

}  // namespace k9r
