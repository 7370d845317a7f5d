// The window's load event. Every step that cannot be done is passed over and
// the sequence goes on; only the two refusals below end the program.
#include <string>

#include "core/OwnWords.h"
#include "editor/AdvancedMode.h"
#include "editor/DeviceLink.h"
#include "editor/EditorDefaults.h"
#include "editor/MainWindow.h"
#include "editor/SetupFileHistory.h"
#include "editor/UnitFunctions.h"
#include "editor/UnsavedWork.h"
#include "editor/WindowSnapshot.h"
#include "words/LanguageTable.h"

namespace k9r {

namespace {

constexpr int kMinimumScreenWidth = 800;
constexpr int kMinimumScreenHeight = 600;

}  // namespace

bool MainWindow::AskToContinueOnSmallScreen(const std::string& sizeText) {
  const std::string& before = language_.messages[1];
  MessageAnswer answer;
  if (!before.empty()) {
    answer = ui_.ShowMessage(MessageIcon::Warning, language_.messages[0], before + sizeText + language_.messages[2],
                             MessageButtons::YesNo);
  } else {
    answer = ui_.ShowMessage(MessageIcon::Warning, ui_.Translate(" K9R-4P Message"),
                             ui_.Translate("Screen Mode =") + sizeText +
                                 ui_.Translate("This program require minimum resolution of 800X600 or higher, it may "
                                               "not display properly for resolution below 800X600. Continue the "
                                               "program? ( Yes=Continue , No=Quit)"),
                             MessageButtons::YesNo);
  }
  return answer == MessageAnswer::Yes;
}

void MainWindow::StartUp() {
  controls_.Get<Frame>("SETUP_DATA(0)").SetVisible(true);
  controls_.Get<Frame>("SETUP_DATA(1)").SetVisible(true);

  for (int tab : {4, 3, 2}) SSTab1().SetTabEnabled(tab, false);
  if (!SSTab1().TabEnabled(SSTab1().Index())) SSTab1().Select(0);
  // Advanced mode, from the command line or chosen before a start-up
  // again, opens them once more.
  Advanced().Apply();

  // Showing the port is no port choice: setupCOM.txt is not rewritten here.
  linkPort_ = settings_.ReadPort();
  if (portSettingHandler_) portSettingHandler_(linkPort_);
  link_->Unit().SetEntryMode(settings_.ClassicLink() ? EntryMode::EveryStep : EntryMode::OncePerOperation);
  language_.filePath = chosenLanguagePath_.value_or(settings_.ReadLanguagePath());
  ApplyLanguageFile();
  Files().ShowRecent();

  // The title bar offers no Close: the view builds the window without one.

  const ScreenSize screen = ui_.GetScreenSize();
  const std::string sizeText = std::to_string(screen.width) + "X" + std::to_string(screen.height);
  // Width first, then height: a screen small both ways asks twice.
  if ((screen.width < kMinimumScreenWidth && !AskToContinueOnSmallScreen(sizeText)) ||
      (screen.height < kMinimumScreenHeight && !AskToContinueOnSmallScreen(sizeText))) {
    ended_ = true;
    ui_.Quit();
    return;
  }

  if (ui_.IsAnotherInstanceRunning()) {
    const std::string lockFile = ui_.InstanceLockFile();
    messages_.Show(3, "This Program is Working There", " K9R Message", MessageIcon::Warning, MessageButtons::Ok,
                   lockFile.empty() ? "" : OwnWords(ui_, "The running window holds the lock %1", {lockFile}));
    UnloadAllForms();
    return;
  }

  Form& window = Window();
  window.Move((screen.width - window.Width()) / 2, (screen.height - window.Height()) / 2);

  SelectPairDefaults(*this);
  SelectSettingDefaults(*this);
  // The E.U power switches are not offered for editing.
  Functions().TrimPowerSwitchList();
  EnableFeatureModes(*this);

  for (int cell = 0; cell < SetupImage::kCellCount; ++cell) {
    SETUP_DATA_LABEL(cell).SetCaption(AddressText(SetupImage::kFirstAddress + cell));
  }
  // The defaults of the first start are nothing to save, and what File >
  // New goes back to; a start-up again for another language keeps the
  // setup and whether it was saved.
  if (!Unsaved().Tracking()) {
    Unsaved().MarkSaved();
    startupSetup_ = std::make_unique<WindowSnapshot>(WindowSnapshot::Take(*this));
  }
}

}  // namespace k9r
