#pragma once

#include <optional>
#include <string>
#include <vector>

namespace k9r {

enum class MessageIcon { None, Information, Warning, Error, Question };
// SaveDiscardCancel: whether to save unsaved work before it is replaced.
enum class MessageButtons { Ok, YesNo, OkCancel, SaveDiscardCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel, Save, Discard };

struct ScreenSize {
  int width = 0;
  int height = 0;
};

struct FileDialogRequest {
  std::string title;
  // "Setup files (*.K9S)" style filter; empty for all files.
  std::string filter;
  std::string initialPath;
};

// Everything the model needs from the person in front of the screen. The
// Qt window answers with real dialogs; scripts and tests answer from a queue.
class UserInterface {
 public:
  virtual ~UserInterface() = default;

  virtual MessageAnswer ShowMessage(MessageIcon icon, const std::string& title, const std::string& text,
                                    MessageButtons buttons) = 0;
  // The one-line input box; nullopt when the user cancels.
  virtual std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                              const std::string& defaultText) = 0;
  // A list to choose one item from; nullopt when the user cancels.
  virtual std::optional<int> ChooseItem(const std::string& prompt, const std::string& title,
                                        const std::vector<std::string>& items) = 0;
  virtual std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) = 0;

  // A document shipped with the program (the user guide, an HTML file with
  // its pictures beside it), shown beside the window.
  virtual void ShowDocument(const std::string& title, const std::string& file) = 0;
  // The hourglass pointer during long operations.
  virtual void SetBusy(bool busy) = 0;
  // Whether the hourglass shows: another operation is under way.
  virtual bool Busy() const = 0;
  virtual void PumpEvents() = 0;
  virtual ScreenSize GetScreenSize() = 0;
  // Takes the one-per-user lock of the window; true when another running
  // window holds it.
  virtual bool IsAnotherInstanceRunning() = 0;
  // Where that lock is, for the message that names it; empty when unknown.
  virtual std::string InstanceLockFile() const { return {}; }
  // Keystrokes for the focused control, as a user would type them; "{tab}"
  // moves the focus on. A port without a keyboard ignores them.
  virtual void SendKeys(const std::string& keys) { (void)keys; }
  // This program's own words, those no language file holds, in the
  // window's language. The English text is the key; a text without a
  // translation stays English, as every text does in an English window.
  virtual std::string Translate(const std::string& english) const { return english; }
  // The translation those words and the standard buttons (Yes, No, Cancel)
  // take from now on: a locale such as "zh_TW", or empty for English.
  virtual void UseTranslation(const std::string& locale) { (void)locale; }
  // Ends the program once the current handler returns.
  virtual void Quit() = 0;
};

}  // namespace k9r
