/*
 * Forwards saved, changed and replacing state to the window's document, and asks the user before
 * changed work is replaced.
 */
#include "editor/UnsavedWork.h"

#include "editor/MainWindow.h"
#include "editor/SetupFileCommands.h"

namespace k9r {

void UnsavedWork::MarkSaved() { window_.Document().MarkSaved(); }

void UnsavedWork::MarkSettingsSaved() { window_.Document().MarkSettingsSaved(); }

bool UnsavedWork::Tracking() const { return window_.Document().TracksSaving(); }

bool UnsavedWork::Changed() const { return window_.Document().Changed(); }

void UnsavedWork::SetReplacing(bool replacing) { window_.Document().SetReplacing(replacing); }

// Unchanged work may be replaced at once. Discard allows it; Save allows it only if SaveSetup
// succeeds. Cancel, or a save that fails, returns false so the caller keeps the current setup.
bool UnsavedWork::MayReplace() {
  if (!Changed()) return true;
  const MessageAnswer answer =
      window_.Ui().ShowMessage(MessageIcon::Warning, window_.Ui().Translate(" K9R Message"),
                               window_.Ui().Translate("The setup has changed since it was last read, loaded or saved.\n\n"
                                                      "Save the changes first?"),
                               MessageButtons::SaveDiscardCancel);
  if (answer == MessageAnswer::Discard) return true;
  return answer == MessageAnswer::Save && SaveSetup(window_);
}

}  // namespace k9r
