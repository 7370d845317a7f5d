#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/UserInterface.h"
#include "device/LinkHost.h"

namespace k9r {

// The link's host without a main window: the command line and the tests
// set the language texts and read the progress; messages go to the user
// interface they give.
class StandaloneLinkHost : public LinkHost {
 public:
  StandaloneLinkHost(UserInterface& ui, Clock& clock) : ui_(ui), clock_(clock) {}

  int progress = 0;
  std::vector<LinkStep> steps;  // as they began
  std::array<std::string, 46> loadTexts;  // the language texts 0-45; empty: the built-in text

  Clock& Time() override { return clock_; }
  void SetProgress(int value) override { progress = value; }
  void SetStep(LinkStep step) override { steps.push_back(step); }
  void Tell(const LinkNotice& notice) override;

 private:
  UserInterface& ui_;
  Clock& clock_;
};

}  // namespace k9r
