#pragma once

#include "device/LinkHost.h"

namespace k9r {

class LanguageMessages;
class ProgressBar;
class UserInterface;

// The main window as the device link sees it: its clock, its progress bar
// and its messages in the window's language.
class MainWindowLinkHost : public LinkHost {
 public:
  MainWindowLinkHost(Clock& clock, ProgressBar& progress, UserInterface& ui, const LanguageMessages& messages)
      : clock_(clock), progress_(progress), ui_(ui), messages_(messages) {}

  Clock& Time() override { return clock_; }
  void SetProgress(int value) override;
  void SetStep(LinkStep step) override;
  // Every notice but a finished read, which the window tells once the
  // form shows what was read (ShowNotice).
  void Tell(const LinkNotice& notice) override;
  void ShowNotice(const LinkNotice& notice);

 private:
  Clock& clock_;
  ProgressBar& progress_;
  UserInterface& ui_;
  const LanguageMessages& messages_;
};

}  // namespace k9r
