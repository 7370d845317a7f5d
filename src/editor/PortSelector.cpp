/*
 * Builds the port frame, its caption, a list of COM1 to COM16 and a hidden note label in the
 * window's controls, then keeps the list, the port number the link opens and the saved setting in
 * step. Ports are compared by the device DeviceForPortName gives, so a COMn name and its device
 * path are one port. Code-made selections go through SelectWithoutRemembering, so
 * UsePortChosenInList updates the number and note but writes nothing back. A port set for this run
 * overrides the saved setting until the user picks in the list.
 */
#include "editor/PortSelector.h"

#include <algorithm>
#include <filesystem>

#include "core/OwnWords.h"
#include "device/PortNames.h"
#include "editor/DeviceLink.h"
#include "editor/MainWindow.h"
#include "editor/StatusLine.h"
#include "files/ProgramSettings.h"

namespace k9r {

PortSelector::PortSelector(MainWindow& window) : window_(window) {
  ControlSet& controls = window.Controls();
  controls.Add<Frame>("COM_SETUP", "COM PORT");
  // The list's caption; the language file names it by its Label1 element.
  controls.Add<Label>(kCaptionLabel, "COM Port :");
  std::vector<std::string> items;
  // Item i is "COM(i+1)", which is why list position + 1 gives the COM number everywhere below.
  for (int number = 1; number <= kComPortCount; ++number) items.push_back("COM" + std::to_string(number));
  Choice& list = controls.Add<Choice>("COM_PORT_SETUP", std::move(items));
  list.SetText(kDesignText);
  // Every selection lands here; rememberChoice_ decides whether it is also written to the
  // settings.
  list.OnSelect([this] { UsePortChosenInList(); });
  controls.Add<Label>("LINK_NOTE").SetVisible(false);
  window.SetPortSettingHandler([this](const PortSetting& setting) { ShowSavedPort(setting); });
}

Choice& PortSelector::COM_PORT_SETUP() const { return window_.Controls().Get<Choice>("COM_PORT_SETUP"); }

Frame& PortSelector::COM_SETUP() const { return window_.Controls().Get<Frame>("COM_SETUP"); }

Label& PortSelector::Caption() const { return window_.Controls().Get<Label>(kCaptionLabel); }

Label& PortSelector::LINK_NOTE() const { return window_.Controls().Get<Label>("LINK_NOTE"); }

void PortSelector::SetNote(const std::string& note) {
  note_ = note;
  // The note is tied to the port selected now: choosing another port shows that port's
  // description, and coming back shows the note again, since note_ is kept.
  noteDevice_ = SelectedDevice();
  ShowNote();
}

std::string PortSelector::SelectedDevice() const {
  const Choice& list = COM_PORT_SETUP();
  // With nothing selected (Index -1) the device is empty.
  return list.Index() >= 0 ? DeviceForPortName(list.Text()) : std::string{};
}

void PortSelector::ShowNote() {
  const std::string device = SelectedDevice();
  const auto description = descriptions_.find(device);
  std::string text;
  // A note outranks the system's description; it is translated on each call, so ShowNote after a
  // language change shows it in the new language.
  if (!note_.empty() && device == noteDevice_) {
    text = window_.Ui().Translate(note_);
  } else if (description != descriptions_.end()) {
    text = description->second;
  }
  LINK_NOTE().SetCaption(text);
  LINK_NOTE().SetVisible(!text.empty());
  window_.Status().ShowPort(COM_PORT_SETUP().Text(), text);
}

void PortSelector::AddPorts(const std::vector<PortInfo>& ports) {
  for (const PortInfo& port : ports) {
    const std::string device = DeviceForPortName(port.name);
    machinePorts_.insert(device);
    // An empty description leaves an earlier one in place; the port counts as found even when the
    // list already holds it.
    if (!port.description.empty()) descriptions_[device] = port.description;
    AddToList(port.name);
  }
  ShowNote();
}

void PortSelector::AddToList(const std::string& name) {
  Choice& list = COM_PORT_SETUP();
  const std::string device = DeviceForPortName(name);
  const auto& items = list.Items();
  // The match is by device, so the name that was listed first is kept and a later spelling of the
  // same port adds nothing.
  const bool listed = std::any_of(items.begin(), items.end(),
                                  [&](const std::string& item) { return DeviceForPortName(item) == device; });
  if (!listed) list.AddItem(name);
}

bool PortSelector::FoundOnThisMachine(int item) const {
  const auto& items = COM_PORT_SETUP().Items();
  if (item < 0 || item >= static_cast<int>(items.size())) return false;
  const std::string& name = items[static_cast<std::size_t>(item)];
  const std::string device = DeviceForPortName(name);
  if (machinePorts_.contains(device)) return true;
  // The system keeps device files for built-in ports that are not fitted.
  std::error_code unknown;
  // A name ComPortNumber recognises counts only when the machine listed it; any other name counts
  // when its device file exists. The error_code overload does not throw, and an error reads as not
  // found.
  return !ComPortNumber(name) && std::filesystem::exists(device, unknown);
}

void PortSelector::AddPorts(const std::vector<std::string>& names) {
  std::vector<PortInfo> ports;
  for (const std::string& name : names) ports.push_back({name, {}});
  AddPorts(ports);
}

void PortSelector::ShowPortForThisRun(const std::string& name) {
  portForThisRun_ = name;
  ShowPort(name);
}

void PortSelector::ShowPort(const std::string& name) {
  AddToList(name);
  const std::string device = DeviceForPortName(name);
  const auto& items = COM_PORT_SETUP().Items();
  // AddToList has just made sure an item with this device exists, so found points into the list.
  const auto found = std::find_if(items.begin(), items.end(),
                                  [&](const std::string& item) { return DeviceForPortName(item) == device; });
  // Its handler still sets portNumber_ to position + 1, e.g. a device path at position 17 gives
  // 17.
  SelectWithoutRemembering(static_cast<int>(found - items.begin()));
  ShowNote();
}

void PortSelector::ShowSavedPort(const PortSetting& setting) {
  // A port chosen for this run outranks the saved one, also when start-up runs again.
  if (!portForThisRun_.empty()) {
    ShowPort(portForThisRun_);
    return;
  }
  Choice& list = COM_PORT_SETUP();
  // Selecting COM1 first leaves the list showing a port even when the saved number lies beyond it.
  SelectWithoutRemembering(0);  // "COM1"
  if (!setting.devicePath.empty()) {
    ShowPort(setting.devicePath);
    return;
  }
  // A number beyond the list still goes to the link, while the list keeps
  // showing COM1.
  if (setting.number <= list.ListCount()) SelectWithoutRemembering(setting.number - 1);
  // Set after the selections, whose handler would otherwise leave it at position + 1.
  portNumber_ = setting.number;
}

std::string PortSelector::LinkDevice() {
  Choice& list = COM_PORT_SETUP();
  if (list.Text() == "COM1") SelectWithoutRemembering(0);
  // With no selection the number stays as it was, such as a saved number beyond the list.
  if (list.Index() >= 0) portNumber_ = list.Index() + 1;
  return DeviceForPortNumber(portNumber_, list.Items());
}

void PortSelector::SelectWithoutRemembering(int index) {
  rememberChoice_ = false;
  COM_PORT_SETUP().Select(index);
  rememberChoice_ = true;
}

void PortSelector::ChooseInDialog() {
  const Choice& list = COM_PORT_SETUP();
  std::vector<std::string> items;
  for (const std::string& item : list.Items()) {
    const auto description = descriptions_.find(DeviceForPortName(item));
    // Three spaces set the description apart from the port name.
    items.push_back(description == descriptions_.end() ? item : item + "   " + description->second);
  }
  const auto chosen = window_.Ui().ChooseItem(OwnWords(window_.Ui(), "Which port is the unit connected to?"),
                                                OwnWords(window_.Ui(), " K9R Message"), items);
  // Not wrapped, so a port chosen in the dialog is remembered like one chosen in the list.
  if (chosen) COM_PORT_SETUP().Select(*chosen);
}

void PortSelector::UsePortChosenInList() {
  // A port left open by an operation cut short must not hold the old line.
  window_.Link().Unit().ClosePort();
  const int number = COM_PORT_SETUP().Index() + 1;
  portNumber_ = number;
  ShowNote();
  // Code-made selections, and an empty selection (number 0), stop here after updating the number
  // and note.
  if (!rememberChoice_ || number < 1) return;
  portForThisRun_.clear();
  // A COM port is remembered by its number, any other port by its path.
  if (number <= kComPortCount) {
    window_.Settings().WritePort(number);
  } else {
    window_.Settings().WritePortPath(COM_PORT_SETUP().Text());
  }
}

}  // namespace k9r
