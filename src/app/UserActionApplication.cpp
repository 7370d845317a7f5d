#include "app/UserActionApplication.h"

#include "editor/EditHistory.h"

namespace k9r {

namespace {

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool UserActionApplication::notify(QObject* receiver, QEvent* event) {
  if (!history_ || !IsUserInput(event->type())) return QApplication::notify(receiver, event);
  bool handled = false;
  history_->RunUserAction([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

}  // namespace k9r
