/*
 * Maps each link event to a language-file text number, a built-in text, a title and an icon, and
 * shows the result. Events without a language entry go straight to the interface, with the title
 * and text translated as the program's own words. The others go through LanguageMessages with the
 * notice's detail underneath, except that the detail of a port that failed to open is reworded
 * from a diagnosis of that failure.
 */
#include "transfer/LinkMessages.h"

#include "core/OwnWords.h"
#include "device/PortOpenFailure.h"
#include "transfer/LanguageMessages.h"

namespace k9r {

namespace {

constexpr const char* kStatusTitle = "K-9R 設定程式狀態";

struct Wording {
  int textNumber;    // -1: no language entry
  const char* text;  // nullptr: the notice's detail is the whole text
  const char* title;
  MessageIcon icon;
};

// The built-in texts are the ones technicians know, blanks included. A
// failed write is text 17 of the language file: text 18 speaks of the
// setup, not of the unit.
Wording WordingOf(LinkEvent event) {
  // Example: ReadFailed gives language text 15 under the status title with an error icon.
  switch (event) {
    case LinkEvent::ProductDataProblem: return {-1, nullptr, "K-9R Message", MessageIcon::Warning};
    case LinkEvent::NoConnection: return {16, "連線錯誤,請檢查連接狀態??", kStatusTitle, MessageIcon::Error};
    case LinkEvent::ReadFailed: return {15, "資料讀取錯誤!!!", kStatusTitle, MessageIcon::Error};
    case LinkEvent::ReadDone: return {14, "READ_DATA OK!!!", "MORU5-T Message", MessageIcon::Information};
    case LinkEvent::ImageRefused: return {18, "設定資料錯誤請檢查!!! ", kStatusTitle, MessageIcon::Error};
    case LinkEvent::PasswordsRefused: return {-1, nullptr, kStatusTitle, MessageIcon::Error};
    case LinkEvent::WrongModel:
      return {18, "This unit does not fit the selected model type.", kStatusTitle, MessageIcon::Error};
    case LinkEvent::EraseFailed:
      return {19, "ERASE_DATA Segment B is ON ERROR!!! ", "MORU5-T Message", MessageIcon::Error};
    case LinkEvent::WriteFailed: return {17, "設定資料寫入錯誤!!! ", kStatusTitle, MessageIcon::Error};
    case LinkEvent::VerifyFailed: return {17, "WRITE SETUP_DATA is incorrect!!! ", kStatusTitle, MessageIcon::Error};
    case LinkEvent::Written: return {20, "資料燒錄完成!!! ", kStatusTitle, MessageIcon::Information};
  }
  // Reached only for a value that no case lists; it is worded like an event without a language
  // entry.
  return {-1, nullptr, kStatusTitle, MessageIcon::Error};
}

std::string DetailInWindowLanguage(const UserInterface& ui, const LinkNotice& notice, const std::string& detail) {
  // A port-open error of zero means the port did open, so the link's own detail is shown
  // unchanged.
  if (notice.portOpenError == 0) return detail;
  const PortOpenWords words = WordsFor(DiagnosePortOpenFailure(notice.device, notice.portOpenError));
  return OwnWords(ui, words.text, words.arguments);
}

}  // namespace

LinkMessage MessageFor(const LinkNotice& notice) {
  const Wording wording = WordingOf(notice.event);
  // With no built-in text, the notice's detail becomes the whole text and the detail field stays
  // empty, so nothing is shown twice.
  if (!wording.text) return {wording.textNumber, notice.detail, wording.title, wording.icon, {}};
  return {wording.textNumber, wording.text, wording.title, wording.icon, notice.detail};
}

void ShowLinkNotice(UserInterface& ui, const LanguageMessages& messages, const LinkNotice& notice) {
  const LinkMessage message = MessageFor(notice);
  // Text number -1 means the language file has no entry, so the title and text are shown
  // translated as the program's own words.
  if (message.textNumber < 0) {
    ui.ShowMessage(message.icon, ui.Translate(message.title), ui.Translate(message.text), MessageButtons::Ok);
  } else {
    messages.Show(message.textNumber, message.text, message.title, message.icon, MessageButtons::Ok,
                  DetailInWindowLanguage(ui, notice, message.detail));
  }
}

}  // namespace k9r
