#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/UserInterface.h"

namespace k9r {

// A user who answers from a queue prepared in advance and a record of every
// box shown. Scripts and tests drive the model through it.
class ScriptedUserInterface : public UserInterface {
 public:
  struct Answer {
    enum class Kind { Yes, No, Ok, Cancel, Text, File, Save, Discard };
    Kind kind;
    std::string text;  // the typed text or the file path
  };

  // One box or dialog as it was shown, with what it was answered.
  struct Record {
    std::string kind;  // "message", "input", "open", "save", "choose", "document"
    MessageIcon icon = MessageIcon::None;
    std::string title;
    std::string text;
    MessageButtons buttons = MessageButtons::Ok;
    std::string answer;
    bool unanswered = false;  // nothing fitting was queued: answered no/cancel
  };

  void QueueAnswer(Answer answer) { answers_.push_back(std::move(answer)); }
  std::size_t PendingAnswers() const { return answers_.size(); }
  const std::vector<Record>& Records() const { return records_; }
  // What the last file dialog was asked to show, where it opens among it.
  const FileDialogRequest& LastFileDialog() const { return lastFileDialog_; }
  void SetScreenSize(ScreenSize size) { screen_ = size; }
  // lockFile: where the running window's lock is, as the real lock names it.
  void SetAnotherInstanceRunning(bool running, std::string lockFile = "") {
    anotherInstance_ = running;
    instanceLockFile_ = std::move(lockFile);
  }
  bool QuitRequested() const { return quitRequested_; }
  const std::vector<std::string>& SentKeys() const { return sentKeys_; }

  MessageAnswer ShowMessage(MessageIcon icon, const std::string& title, const std::string& text,
                            MessageButtons buttons) override;
  // Recorded as a document shown (the file as its text); nothing to answer.
  void ShowDocument(const std::string& title, const std::string& file) override;
  // Takes a text answer: the item of that text, or of that number (1 for
  // the first).
  std::optional<int> ChooseItem(const std::string& prompt, const std::string& title,
                                const std::vector<std::string>& items) override;
  std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                      const std::string& defaultText) override;
  std::optional<std::string> OpenFileDialog(const FileDialogRequest& request) override;
  std::optional<std::string> SaveFileDialog(const FileDialogRequest& request) override;
  void SetBusy(bool busy) override { busy_ = busy; }
  bool Busy() const override { return busy_; }
  void PumpEvents() override {}
  ScreenSize GetScreenSize() override { return screen_; }
  bool IsAnotherInstanceRunning() override { return anotherInstance_; }
  std::string InstanceLockFile() const override { return instanceLockFile_; }
  void Quit() override { quitRequested_ = true; }
  void SendKeys(const std::string& keys) override { sentKeys_.push_back(keys); }

 private:
  // Takes the next queued answer if it is of one of the given kinds.
  const Answer* TakeAnswer(std::initializer_list<Answer::Kind> fitting);
  std::optional<std::string> FileDialog(const char* kind, const FileDialogRequest& request);
  // An input box or file dialog answered with a text of the given kind or
  // cancelled; recorded either way.
  std::optional<std::string> TakeTextAnswer(Record record, Answer::Kind kind);

  std::deque<Answer> answers_;
  Answer taken_{};
  std::vector<Record> records_;
  FileDialogRequest lastFileDialog_;
  std::vector<std::string> sentKeys_;
  ScreenSize screen_{1024, 768};
  bool anotherInstance_ = false;
  std::string instanceLockFile_;
  bool quitRequested_ = false;
  bool busy_ = false;
};

std::string_view IconName(MessageIcon icon);
std::string_view ButtonsName(MessageButtons buttons);

}  // namespace k9r
