#pragma once

#include <QApplication>

namespace k9r {

class EditHistory;

// The application of the setup window. Every input of the user (a click, a
// key, a turn of the wheel, a shortcut, a dropped file) reaches the window's
// model as one user action of its edit history, however many handlers it
// runs: Edit > Undo then takes back all that it changed. Key presses and
// input-method text are told apart, so that a word typed into a text of
// the setup is one step.
class UserActionApplication : public QApplication {
 public:
  UserActionApplication(int& argc, char** argv) : QApplication(argc, argv) {}

  // nullptr: the inputs reach their widgets as they do in any application.
  void DeliverUserActionsTo(EditHistory* history) { history_ = history; }

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  EditHistory* history_ = nullptr;
};

}  // namespace k9r
