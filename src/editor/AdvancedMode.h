#pragma once

#include <string>

namespace k9r {

class ControlSet;
class MenuItem;
class TabStrip;
class UserInterface;

// Advanced mode, for technicians: the SPEC-FUNC, MEM-A and MEM-B tabs open
// to the user, and the toolbar shows the MEM-TABLE and SPEC_FUNC buttons
// that lead to them. Out of it those tabs are closed and the buttons hidden.
class AdvancedMode {
 public:
  AdvancedMode(ControlSet& controls, UserInterface& ui);

  bool On() const { return on_; }
  // From the command line (--advanced): on, without a question.
  void SwitchOn();
  // Tools > Advanced: the first switch on in a run asks, with a warning;
  // switching off asks nothing.
  void Toggle();
  // Opens or closes the tabs and shows or hides the buttons as the mode
  // says; start-up closes the tabs and then calls this.
  void Apply();
  // The toolbar's tab buttons: opens the tab of the key. False when the
  // key is none of them.
  bool OpenTabOfKey(const std::string& key);

 private:
  TabStrip& Tabs() const;
  MenuItem& AdvancedMenuItem() const;

  ControlSet& controls_;
  UserInterface& ui_;
  bool on_ = false;
  bool warned_ = false;
};

}  // namespace k9r
