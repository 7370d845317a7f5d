#include "editor/UnsavedWork.h"

#include "editor/MainWindow.h"
#include "editor/SetupFileCommands.h"
#include "editor/WindowSetup.h"

namespace k9r {

void UnsavedWork::MarkSaved() { saved_ = SetupOfWindow(window_); }

bool UnsavedWork::Changed() const { return Tracking() && !SameFileContent(SetupOfWindow(window_), *saved_); }

bool UnsavedWork::MayReplace() {
  if (!Changed()) return true;
  const MessageAnswer answer =
      window_.Ui().ShowMessage(MessageIcon::Warning, " K9R Message",
                               "The setup has changed since it was last read, loaded or saved.\n\n"
                               "Save the changes first?",
                               MessageButtons::SaveDiscardCancel);
  if (answer == MessageAnswer::Discard) return true;
  return answer == MessageAnswer::Save && SaveSetupAs(window_);
}

}  // namespace k9r
