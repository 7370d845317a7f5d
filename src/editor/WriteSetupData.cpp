// Writing the editor's setup into a unit through the transfer service,
// with the window's buttons held while it works.
#include "editor/MainWindow.h"
#include "editor/StatusLine.h"
#include "editor/UnitTransfer.h"
#include "editor/UnsavedWork.h"
#include "editor/WindowTransferLink.h"
#include "transfer/UnitWriting.h"

namespace k9r {

void UnitTransfer::WriteSetupData() {
  UserInterface& ui = window_.Ui();
  ProgressBar& progress = window_.ProgressBar1();
  Button& readButton = window_.Controls().Get<Button>("READ_SETUP_DATA");
  Button& writeButton = window_.Controls().Get<Button>("WRITE_SETUP_DATA");
  progress.SetValue(0);
  if (ui.Busy()) {
    window_.RefreshSetupButtons();
    window_.EnableFormControls();
    return;
  }
  WindowTransferLink link(window_);
  MainWindowLinkHost host = window_.LinkHost();
  TransferSession session = Session(link, host);
  const Setup setup = window_.EditedSetup();
  if (!SetupWritable(session, setup)) return;

  readButton.SetEnabled(false);
  writeButton.SetEnabled(false);
  const UnitWrite written = WriteSetup(session, window_.Words(), setup);
  lastWriteStop_ = written.stop;
  readButton.SetEnabled(true);
  window_.RefreshSetupButtons();
  window_.EnableFormControls();
  // The unit now holds the settings: reading it back loses nothing.
  if (written.link.Succeeded() || lastWriteStop_ == WriteStop::NothingToChange) {
    window_.Unsaved().MarkSettingsSaved();
  }
  // The link ended such a write before its erase, as it ends one the user
  // declines; the status bar says why.
  if (lastWriteStop_ == WriteStop::NothingToChange) {
    window_.Status().ShowAction("Nothing was written: the unit holds this setup already");
  }
}

}  // namespace k9r
