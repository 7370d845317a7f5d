/*
 * Answers the UserInterface port with Qt: modal message, input and file dialogs over the window
 * given to SetParentWindow, one reused guide window for documents, a busy cursor, a
 * single-instance file lock and the installed translators. busy_ ties SetBusy to ShowMessage,
 * which shows an arrow cursor while it asks; UseTranslation replaces every translator it installed
 * before, and Qt then sends LanguageChange to the widgets.
 */
#include "app/QtUserInterface.h"

#include "app/GuideWindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>
#include <iostream>

#include "files/InstanceLockPath.h"

namespace k9r {

namespace {

QString ToQt(const std::string& text) { return QString::fromStdString(text); }

// MessageIcon::None, and any value not listed, gives NoIcon.
QMessageBox::Icon ToQtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

// A message box is as wide as its text, and a short text left the window
// manager too little room for the title ("K... 訊息"): the box is made wide
// enough for the title beside the title bar's icon and buttons.
void KeepTitleWhole(QMessageBox& box) {
  constexpr int kTitleBarExtras = 160;
  auto* layout = qobject_cast<QGridLayout*>(box.layout());
  if (!layout) return;
  // Measured in the font the application sets for QMdiSubWindowTitleBar widgets.
  const QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
  const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarExtras;
  // The spacer fills a new last row across every column, so it widens the box without moving its
  // text or buttons; its height is 0 and fixed.
  layout->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), layout->rowCount(), 0, 1,
                  layout->columnCount());
}

}  // namespace

QString OwnText(const char* english) { return QCoreApplication::translate(kOwnWordsContext, english); }

MessageAnswer QtUserInterface::ShowMessage(MessageIcon icon, const std::string& title, const std::string& text,
                                           MessageButtons buttons) {
  // Ok alone unless one of the three other button sets is asked for.
  QMessageBox::StandardButtons qtButtons = QMessageBox::Ok;
  if (buttons == MessageButtons::YesNo) qtButtons = QMessageBox::Yes | QMessageBox::No;
  if (buttons == MessageButtons::OkCancel) qtButtons = QMessageBox::Ok | QMessageBox::Cancel;
  if (buttons == MessageButtons::SaveDiscardCancel) qtButtons = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
  QMessageBox box(ToQtIcon(icon), ToQt(title), ToQt(text), qtButtons, parent_);
  // A question asked as a warning is about something that cannot be undone:
  // Enter must not say yes to it.
  if (buttons == MessageButtons::YesNo && icon == MessageIcon::Warning) box.setDefaultButton(QMessageBox::No);
  KeepTitleWhole(box);
  // A busy pointer must not hide that the program asks something.
  if (busy_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  const int answer = box.exec();
  if (busy_) QApplication::restoreOverrideCursor();
  switch (answer) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Save: return MessageAnswer::Save;
    case QMessageBox::Discard: return MessageAnswer::Discard;
    default:
      if (buttons == MessageButtons::YesNo) return MessageAnswer::No;
      return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
  }
}

// Returns nullopt when the user cancels; an accepted empty text comes back as an empty string.
std::optional<std::string> QtUserInterface::InputBox(const std::string& prompt, const std::string& title,
                                                     const std::string& defaultText) {
  bool accepted = false;
  const QString text =
      QInputDialog::getText(parent_, ToQt(title), ToQt(prompt), QLineEdit::Normal, ToQt(defaultText), &accepted);
  if (!accepted) return std::nullopt;
  return text.toStdString();
}

void QtUserInterface::ShowDocument(const std::string& title, const std::string& file) {
  // One window, kept open beside the main window while the user works.
  if (!documentWindow_) {
    documentWindow_ = new GuideWindow(parent_);
  }
  documentWindow_->setWindowTitle(ToQt(title));
  documentWindow_->setSource(QUrl::fromLocalFile(ToQt(file)));
  documentWindow_->show();
  documentWindow_->raise();
  documentWindow_->activateWindow();
}

// Offers a non-editable list that starts on the first item and returns the chosen item's position;
// with duplicate texts indexOf gives the first one's position.
std::optional<int> QtUserInterface::ChooseItem(const std::string& prompt, const std::string& title,
                                               const std::vector<std::string>& items) {
  QStringList shown;
  for (const std::string& item : items) shown << ToQt(item);
  bool accepted = false;
  const QString chosen = QInputDialog::getItem(parent_, ToQt(title), ToQt(prompt), shown, 0, false, &accepted);
  if (!accepted) return std::nullopt;
  const qsizetype index = shown.indexOf(chosen);
  if (index < 0) return std::nullopt;
  return static_cast<int>(index);
}

std::optional<std::string> QtUserInterface::OpenFileDialog(const FileDialogRequest& request) {
  const QString path =
      QFileDialog::getOpenFileName(parent_, ToQt(request.title), ToQt(request.initialPath), ToQt(request.filter));
  // Qt returns an empty path when the user cancels.
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

std::optional<std::string> QtUserInterface::SaveFileDialog(const FileDialogRequest& request) {
  const QString path =
      QFileDialog::getSaveFileName(parent_, ToQt(request.title), ToQt(request.initialPath), ToQt(request.filter));
  // Qt returns an empty path when the user cancels.
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

void QtUserInterface::SetBusy(bool busy) {
  // The early return keeps Qt's stacked override cursors balanced: each set is matched by exactly
  // one restore.
  if (busy == busy_) return;
  busy_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

// Runs the pending events once, so the window can repaint and answer input during long work.
void QtUserInterface::PumpEvents() { QCoreApplication::processEvents(); }

ScreenSize QtUserInterface::GetScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // No primary screen gives a default ScreenSize.
  if (!screen) return {};
  return {screen->size().width(), screen->size().height()};
}

bool QtUserInterface::IsAnotherInstanceRunning() {
  // The lock is held for as long as this program runs. A lock file that
  // cannot be made does not keep the user from working.
  instanceLock_.emplace(InstanceLockPath());
  // A failed lock is only reported; only HeldElsewhere counts as another instance.
  if (instanceLock_->GetState() == FileLock::State::Failed) {
    std::cerr << "k9r-setup: " << instanceLock_->Error() << "\n";
  }
  return instanceLock_->GetState() == FileLock::State::HeldElsewhere;
}

std::string QtUserInterface::InstanceLockFile() const {
  // Empty until IsAnotherInstanceRunning has made the lock.
  return instanceLock_ ? instanceLock_->Path().string() : std::string();
}

std::string QtUserInterface::Translate(const std::string& english) const {
  return QCoreApplication::translate(kOwnWordsContext, english.c_str()).toStdString();
}

void QtUserInterface::UseTranslation(const std::string& locale) {
  // locale_ is set before loading, so a load that fails is not tried again for the same locale.
  if (locale == locale_) return;
  locale_ = locale;
  // Removed from Qt before clearing, since clearing the unique_ptrs deletes the translators.
  for (const auto& translator : translators_) QCoreApplication::removeTranslator(translator.get());
  translators_.clear();
  // An empty locale leaves no translator installed: the English of the source is shown.
  if (locale.empty()) return;
  // Ours is built into the program; Qt's comes with Qt's translations.
  const std::pair<QString, QString> files[] = {
      {QStringLiteral("k9r-setup_") + ToQt(locale), QStringLiteral(":/i18n")},
      {QStringLiteral("qtbase_") + ToQt(locale), QLibraryInfo::path(QLibraryInfo::TranslationsPath)}};
  for (const auto& [file, folder] : files) {
    auto translator = std::make_unique<QTranslator>();
    // A file that does not load is reported and skipped; the other one may still be installed.
    if (!translator->load(file, folder)) {
      std::cerr << "k9r-setup: no translation " << file.toStdString() << " in " << folder.toStdString() << "\n";
      continue;
    }
    QCoreApplication::installTranslator(translator.get());
    translators_.push_back(std::move(translator));
  }
}

void QtUserInterface::Quit() { QCoreApplication::exit(0); }

void QtUserInterface::SendKeys(const std::string& keys) {
  // The program only ever sends Tab, to walk on from a pair button.
  QWidget* focused = QApplication::focusWidget();
  // Any other text, or no focused widget, does nothing.
  if (keys != "{tab}" || !focused) return;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
  QApplication::sendEvent(focused, &press);
}

}  // namespace k9r
