#include "editor/UnsavedWork.h"

#include <algorithm>

#include "editor/MainWindow.h"
#include "editor/SetupFileCommands.h"

namespace k9r {

void UnsavedWork::MarkSaved() { saved_ = window_.EditedSetup(); }

void UnsavedWork::MarkSettingsSaved() {
  if (!Tracking()) return;
  const Setup now = window_.EditedSetup();
  std::copy(now.cells.begin() + Setup::kFirstBlockCell, now.cells.end(), saved_->cells.begin() + Setup::kFirstBlockCell);
}

bool UnsavedWork::Changed() const { return Tracking() && !replacing_ && !SameFileContent(window_.EditedSetup(), *saved_); }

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
