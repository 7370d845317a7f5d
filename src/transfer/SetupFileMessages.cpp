/*
 * Shows how a setup file's save or load went: each outcome picks a language text number, its
 * English text and an icon, shown through LanguageMessages under the title " K9R Message".
 */
#include "transfer/SetupFileMessages.h"

#include "core/UserInterface.h"
#include "transfer/LanguageMessages.h"

namespace k9r {

void TellSetupFileOutcome(UserInterface& ui, const LanguageMessages& messages, SetupFileOutcome outcome,
                          const std::string& detail) {
  struct Message {
    int textNumber;
    const char* english;
    MessageIcon icon;
  };
  static constexpr Message kMessages[] = {
      {6, "Saving is completed, to continue the program ..", MessageIcon::Information},
      {7, "Saving is failed, to continue the program .", MessageIcon::Error},
      {8, "Files not found,Please check???", MessageIcon::Warning},
      {4, "Reading is successfully..", MessageIcon::Information},
      {5, "Reading is failed..", MessageIcon::Error},
  };
  // The table is indexed by the enum's value, so its rows must follow the enum's order; Loaded,
  // for example, has value 3 and gives text 4.
  const Message& message = kMessages[static_cast<int>(outcome)];
  // The busy state ends before the box is shown.
  ui.SetBusy(false);
  messages.Show(message.textNumber, message.english, " K9R Message", message.icon, MessageButtons::Ok, detail);
}

}  // namespace k9r
