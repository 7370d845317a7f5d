/*
 * Wraps QApplication::notify so each user-input event is delivered inside one EditHistory user
 * action, marked as typing for key presses and input-method events; other events, and every event
 * while no history is set, pass straight through.
 */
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
  const bool typing = event->type() == QEvent::KeyPress || event->type() == QEvent::InputMethod;
  const auto input = typing ? EditHistory::Input::Typing : EditHistory::Input::Other;
  // handled is captured by reference so that the base notify's result comes back out of the
  // action.
  history_->RunUserAction([&] { handled = QApplication::notify(receiver, event); }, input);
  return handled;
}

}  // namespace k9r
