/*
 * Makes labels and group boxes whose text is one of the program's own English words, translated
 * through OwnText; a LanguageFollower, a child of the widget, sets the text at once and again on
 * each LanguageChange event the widget receives.
 */
#include "app/OwnWordsWidgets.h"

#include <QEvent>
#include <functional>

#include "app/QtUserInterface.h"

namespace k9r {

namespace {

// Sets a widget's text now and again whenever Qt says the language changed.
class LanguageFollower : public QObject {
 public:
  LanguageFollower(QWidget* widget, std::function<void()> showText) : QObject(widget), showText_(std::move(showText)) {
    showText_();
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LanguageChange) showText_();
    // The base filter keeps nothing back, so the language change still reaches the widget itself.
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> showText_;
};

}  // namespace

QLabel* OwnWordsLabel(const char* english) {
  auto* label = new QLabel;
  new LanguageFollower(label, [label, english] { label->setText(OwnText(english)); });
  return label;
}

QGroupBox* OwnWordsGroupBox(const char* english) {
  auto* box = new QGroupBox;
  new LanguageFollower(box, [box, english] { box->setTitle(OwnText(english)); });
  return box;
}

}  // namespace k9r
