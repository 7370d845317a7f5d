/*
 * Keeps the technician tabs, their toolbar buttons and the Advanced menu check mark in step with
 * one mode flag. SwitchOn and Toggle change on_ and warned_ and then call Apply, which enables or
 * closes the three tabs, moves the selection off a tab it just closed, and shows or hides the four
 * buttons. The warning is asked at most once in a run, and SwitchOn counts as already warned.
 * OpenTabOfKey maps a toolbar key to its tab through the same button table.
 */
#include "editor/AdvancedMode.h"

#include <array>

#include "core/UserInterface.h"
#include "editor/ControlSet.h"

namespace k9r {

namespace {

constexpr int kFunctionTab = 0;
constexpr int kSpecialFunctionsTab = 2;
constexpr int kLowerMemoryTab = 3;
constexpr int kUpperMemoryTab = 4;

struct TabButton {
  int number;  // on the toolbar, counted from 1
  const char* key;
  int tab;
};

// Each key opens its tab; CLOSE MEM-TABLE leads back to the function tab, which Apply never
// closes.
constexpr std::array<TabButton, 4> kTabButtons{{
    {16, "1000h-MEM-TABLE", kLowerMemoryTab},
    {18, "1080h-MEM-TABLE", kUpperMemoryTab},
    {20, "CLOSE MEM-TABLE", kFunctionTab},
    {22, "SPEC_FUNC", kSpecialFunctionsTab},
}};

}  // namespace

AdvancedMode::AdvancedMode(ControlSet& controls, UserInterface& ui) : controls_(controls), ui_(ui) {
  AdvancedMenuItem().SetChecked(false);
  Apply();
}

void AdvancedMode::SwitchOn() {
  on_ = true;
  warned_ = true;
  Apply();
}

void AdvancedMode::Toggle() {
  if (on_) {
    on_ = false;
    Apply();
    return;
  }
  if (!warned_) {
    const MessageAnswer answer = ui_.ShowMessage(
        MessageIcon::Warning, ui_.Translate(" K9R Message"),
        ui_.Translate("Advanced mode opens the special functions and the memory tables, where every byte of the unit's "
        "settings can be changed by hand. A wrong byte can make the unit behave in ways its operator does not "
        "expect.\n\nSwitch advanced mode on?"),
        MessageButtons::YesNo);
    // Any answer but Yes leaves the mode off and warned_ false, so the next Toggle asks again.
    if (answer != MessageAnswer::Yes) return;
    warned_ = true;
  }
  on_ = true;
  Apply();
}

void AdvancedMode::Apply() {
  TabStrip& tabs = Tabs();
  for (int tab : {kSpecialFunctionsTab, kLowerMemoryTab, kUpperMemoryTab}) tabs.SetTabEnabled(tab, on_);
  // The function tab is never disabled, so it is the place to go when the selected tab was just
  // closed.
  if (!tabs.TabEnabled(tabs.Index())) tabs.Select(kFunctionTab);
  Toolbar& toolbar = controls_.Get<Toolbar>("K9R_P1_Toolbar");
  for (const TabButton& button : kTabButtons) toolbar.SetButtonVisible(button.number, on_);
  AdvancedMenuItem().SetChecked(on_);
}

bool AdvancedMode::OpenTabOfKey(const std::string& key) {
  for (const TabButton& button : kTabButtons) {
    if (key == button.key) {
      Tabs().Select(button.tab);
      return true;
    }
  }
  return false;
}

TabStrip& AdvancedMode::Tabs() const { return controls_.Get<TabStrip>("SSTab1"); }

MenuItem& AdvancedMode::AdvancedMenuItem() const { return controls_.Get<MenuItem>("mnuadvanced"); }

}  // namespace k9r
