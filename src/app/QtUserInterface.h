#pragma once

#include <QPointer>
#include <QTextBrowser>
#include <QTranslator>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/UserInterface.h"
#include "files/FileLock.h"

namespace k9r {

// The translation context of the program's own words, in the .ts file.
inline constexpr const char* kOwnWordsContext = "K9rSetup";

// One of the program's own words in the translation in use.
QString OwnText(const char* english);

// The user-interface port answered by real Qt dialogs.
class QtUserInterface : public UserInterface {
 public:
  void SetParentWindow(QWidget* window) { parent_ = window; }

  MessageAnswer ShowMessage(MessageIcon icon, const std::string& title, const std::string& text,
                            MessageButtons buttons) override;
  void ShowDocument(const std::string& title, const std::string& file) override;
  std::optional<int> ChooseItem(const std::string& prompt, const std::string& title,
                                const std::vector<std::string>& items) override;
  std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText) override;
  std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) override;
  void SetBusy(bool busy) override;
  bool Busy() const override { return busy_; }
  void PumpEvents() override;
  ScreenSize GetScreenSize() override;
  bool IsAnotherInstanceRunning() override;
  std::string InstanceLockFile() const override;
  void Quit() override;
  void SendKeys(const std::string& keys) override;
  std::string Translate(const std::string& english) const override;
  // Installs the program's translation and Qt's own (the standard
  // buttons), both for `locale`; Qt tells every widget of the change.
  void UseTranslation(const std::string& locale) override;

 private:
  QPointer<QWidget> parent_;
  QPointer<QTextBrowser> documentWindow_;
  std::optional<FileLock> instanceLock_;
  std::vector<std::unique_ptr<QTranslator>> translators_;
  std::string locale_;
  bool busy_ = false;
};

}  // namespace k9r
