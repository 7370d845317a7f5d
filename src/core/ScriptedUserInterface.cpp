/*
 * Answers the model's boxes and dialogs from a queue of prepared answers and logs each box as a
 * Record. Each prompt that needs an answer goes through TakeAnswer. TakeAnswer consumes the front
 * answer only when its kind fits the box. A queued answer of the wrong kind therefore stays for a
 * later box, while this box falls back to No or Cancel and is marked unanswered. Input boxes and
 * file dialogs share TakeTextAnswer.
 */
#include "core/ScriptedUserInterface.h"

#include <algorithm>

namespace k9r {

// The fallback returns a name for a value outside the listed enumerators.
std::string_view IconName(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None: return "none";
    case MessageIcon::Information: return "information";
    case MessageIcon::Warning: return "warning";
    case MessageIcon::Error: return "error";
    case MessageIcon::Question: return "question";
  }
  return "none";
}

std::string_view ButtonsName(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok: return "ok";
    case MessageButtons::YesNo: return "yesno";
    case MessageButtons::OkCancel: return "okcancel";
    case MessageButtons::SaveDiscardCancel: return "savediscardcancel";
  }
  return "ok";
}

// The returned pointer points into taken_ and stays valid only until the next TakeAnswer call.
const ScriptedUserInterface::Answer* ScriptedUserInterface::TakeAnswer(std::initializer_list<Answer::Kind> fitting) {
  if (answers_.empty()) return nullptr;
  // An answer that does not fit is not consumed; the queue is left as it was.
  if (std::find(fitting.begin(), fitting.end(), answers_.front().kind) == fitting.end()) return nullptr;
  taken_ = std::move(answers_.front());
  answers_.pop_front();
  return &taken_;
}

MessageAnswer ScriptedUserInterface::ShowMessage(MessageIcon icon, const std::string& title, const std::string& text,
                                                 MessageButtons buttons) {
  Record record{"message", icon, title, text, buttons, "", false};
  MessageAnswer result = MessageAnswer::Ok;
  // An Ok-only box never consumes a queued answer.
  if (buttons == MessageButtons::Ok) {
    record.answer = "ok";
  } else {
    using K = Answer::Kind;
    const Answer* answer = buttons == MessageButtons::YesNo               ? TakeAnswer({K::Yes, K::No})
                           : buttons == MessageButtons::SaveDiscardCancel ? TakeAnswer({K::Save, K::Discard, K::Cancel})
                                                                          : TakeAnswer({K::Ok, K::Cancel});
    if (!answer) {
      record.unanswered = true;
      // An unanswered Yes/No box counts as No; OK/Cancel and Save/Discard/Cancel boxes count as
      // Cancel.
      result = buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
    } else {
      switch (answer->kind) {
        case K::Yes: result = MessageAnswer::Yes; break;
        case K::No: result = MessageAnswer::No; break;
        case K::Ok: result = MessageAnswer::Ok; break;
        case K::Save: result = MessageAnswer::Save; break;
        case K::Discard: result = MessageAnswer::Discard; break;
        // Catches Cancel; Text and File cannot reach here because TakeAnswer never fits them to a
        // message box.
        default: result = MessageAnswer::Cancel; break;
      }
    }
    static constexpr const char* kNames[] = {"ok", "yes", "no", "cancel", "save", "discard"};
    // The names are indexed by MessageAnswer's numeric value, so this array must list the names in
    // the same order as that enum.
    record.answer = kNames[static_cast<int>(result)];
  }
  records_.push_back(std::move(record));
  return result;
}

void ScriptedUserInterface::ShowDocument(const std::string& title, const std::string& file) {
  records_.push_back({"document", MessageIcon::None, title, file, MessageButtons::Ok, "ok", false});
}

std::optional<int> ScriptedUserInterface::ChooseItem(const std::string& prompt, const std::string& title,
                                                    const std::vector<std::string>& items) {
  Record record{"choose", MessageIcon::None, title, prompt, MessageButtons::OkCancel, "cancel", false};
  std::optional<int> result;
  const Answer* answer = TakeAnswer({Answer::Kind::Text, Answer::Kind::Cancel});
  if (!answer) {
    record.unanswered = true;
  } else if (answer->kind == Answer::Kind::Text) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      // No break is taken, so the last matching item wins. For example, with items {"2", "x"} and
      // answer "2", index 0 matches by text and index 1 matches by number, which leaves result 1.
      if (items[i] == answer->text || std::to_string(i + 1) == answer->text) result = static_cast<int>(i);
    }
    // A text answer that matches no item is still consumed. The result stays nullopt, the record
    // stays "cancel", and the record is not marked unanswered.
    if (result) record.answer = items[static_cast<std::size_t>(*result)];
  }
  records_.push_back(std::move(record));
  return result;
}

std::optional<std::string> ScriptedUserInterface::InputBox(const std::string& prompt, const std::string& title,
                                                           const std::string& /*defaultText*/) {
  // The default text is ignored, so an empty queue gives nullopt rather than the default.
  return TakeTextAnswer({"input", MessageIcon::None, title, prompt, MessageButtons::OkCancel, "cancel", false},
                        Answer::Kind::Text);
}

std::optional<std::string> ScriptedUserInterface::FileDialog(const char* kind, const FileDialogRequest& request) {
  // Stored before the answer is taken, so the request is kept even when the dialog is cancelled.
  lastFileDialog_ = request;
  return TakeTextAnswer({kind, MessageIcon::None, request.title, request.filter, MessageButtons::OkCancel, "cancel", false},
                        Answer::Kind::File);
}

std::optional<std::string> ScriptedUserInterface::TakeTextAnswer(Record record, Answer::Kind kind) {
  std::optional<std::string> result;
  const Answer* answer = TakeAnswer({kind, Answer::Kind::Cancel});
  if (!answer) {
    record.unanswered = true;
  } else if (answer->kind == kind) {
    result = answer->text;
    record.answer = answer->text;
  }
  records_.push_back(std::move(record));
  return result;
}

std::optional<std::string> ScriptedUserInterface::OpenFileDialog(const FileDialogRequest& request) {
  return FileDialog("open", request);
}

std::optional<std::string> ScriptedUserInterface::SaveFileDialog(const FileDialogRequest& request) {
  return FileDialog("save", request);
}

}  // namespace k9r
