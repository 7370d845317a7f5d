#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "editor/Controls.h"

namespace k9r {

class MainWindow;
struct PortInfo;
struct PortSetting;

// The port selector COM_PORT_SETUP in the frame COM_SETUP: COM1-COM16 as
// the technicians know them, then serial ports by device path (the
// machine's own ports, a demo unit's terminal). The link opens the port at
// list position + 1, so a device path item is opened by its path.
class PortSelector {
 public:
  static constexpr int kComPortCount = 16;
  static constexpr const char* kDesignText = "COMPORT";
  static constexpr const char* kCaptionLabel = "Label1(43)";

  explicit PortSelector(MainWindow& window);

  Choice& COM_PORT_SETUP() const;
  Frame& COM_SETUP() const;
  // "COM Port :" beside the list.
  Label& Caption() const;
  // A short line under the list about the port in use (LINK_NOTE):
  // the note set for the port shown now ("DEMO UNIT"), else what the system
  // says about the chosen port (a USB adapter's name and serial); hidden
  // while empty.
  Label& LINK_NOTE() const;
  // `note` is English; it shows in the window's language.
  void SetNote(const std::string& note);
  // Shows the note again, after the window's language changed.
  void ShowNote();

  // The machine's own ports: appends those the list does not hold yet
  // (COMn of COM1-COM16 and their device paths are there already), keeping
  // their descriptions, and counts them as found.
  void AddPorts(const std::vector<PortInfo>& ports);
  void AddPorts(const std::vector<std::string>& names);
  // Shows a port chosen for this run only (on the command line, or the demo
  // unit's terminal): the link uses it for the rest of the run, also after
  // the Language command has run start-up again, but it is not remembered
  // as the user's port for the next start. Adds a device path the list lacks.
  void ShowPortForThisRun(const std::string& name);
  // Whether the port of list item `item` is there to be opened: a COM port
  // when the machine listed it, a device path when the device exists.
  bool FoundOnThisMachine(int item) const;
  // The Link command: the list in a dialog, each port with what the system
  // says about it; the port chosen there is chosen as in the list.
  void ChooseInDialog();

  // The number of the port the link opens: the list position + 1, or the
  // number of setupCOM.txt when that lies beyond the list.
  int PortNumber() const { return portNumber_; }
  // The device the next read or write opens; a list showing "COM1" without
  // a selection selects it first.
  std::string LinkDevice();

 private:
  // Start-up shows the port of setupCOM.txt and hands its number to the
  // link; showing it is no new choice, so nothing is written back.
  void ShowSavedPort(const PortSetting& setting);
  // Shows the port of this name or device path, adding it when the list lacks it.
  void ShowPort(const std::string& name);
  void AddToList(const std::string& name);
  void SelectWithoutRemembering(int index);
  void UsePortChosenInList();
  std::string SelectedDevice() const;

  MainWindow& window_;
  bool rememberChoice_ = true;
  std::string portForThisRun_;  // until the user chooses one in the list
  int portNumber_ = 1;
  std::map<std::string, std::string> descriptions_;  // by device path
  std::set<std::string> machinePorts_;               // device paths
  std::string note_;
  std::string noteDevice_;  // the port the note is about
};

}  // namespace k9r
