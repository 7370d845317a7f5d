#include "editor/SetupComparison.h"

#include <functional>
#include <string>
#include <vector>

#include "core/UnitSettings.h"
#include "editor/DeviceLink.h"
#include "editor/MainWindow.h"
#include "editor/PortSelector.h"
#include "editor/SettingsEdit.h"
#include "editor/SetupFileCommands.h"
#include "editor/UnitTransfer.h"
#include "transfer/UnitBackups.h"
#include "words/SettingsInWords.h"

namespace k9r {

namespace {

constexpr const char* kTitle = " K9R Message";

const char* ModelName(UnitModel model) { return model == UnitModel::SixPair ? kSixPairModelText : kStandardModelText; }

// The other side's settings, and how to load it into the window.
struct OtherSide {
  std::string name;  // "unit 24000123", "/home/me/crane.K9S"
  std::vector<std::uint8_t> block;
  UnitModel model = UnitModel::Standard;
  std::function<void()> load;
};

void ShowComparison(MainWindow& window, const OtherSide& other) {
  const UnitModel shownModel =
      ModelOfTypeText(window.Controls().Get<TextField>("RC_MODETYPES").Text()).value_or(UnitModel::Standard);
  const SettingsBytes shown = SettingsBlockOf(window.Image());
  std::vector<std::string> lines;
  if (shownModel != other.model) {
    lines.push_back(std::string("Model type:") + ModelName(shownModel) + " →" + ModelName(other.model));
  }
  const std::vector<std::string> settings = ChangesInWords(window.Words(), {shown.begin(), shown.end()}, other.block,
                                                           other.model, WithAddresses::Yes);
  lines.insert(lines.end(), settings.begin(), settings.end());
  if (lines.empty()) {
    window.Ui().ShowMessage(MessageIcon::Information, kTitle,
                            "This setup and " + other.name + " hold the same settings.", MessageButtons::Ok);
    return;
  }
  std::string text = "What differs between this setup and " + other.name + " (this setup → the other):\n";
  for (const std::string& line : lines) text += "\n  " + line;
  text += "\n\nLoad " + other.name + " into the window?";
  if (window.Ui().ShowMessage(MessageIcon::Question, kTitle, text, MessageButtons::YesNo) == MessageAnswer::Yes) {
    other.load();
  }
}

}  // namespace

void CompareWithFile(MainWindow& window) {
  const auto chosen = window.Ui().OpenFileDialog(
      {"Compare with File", "K9S (*.K9S);;AllFile (*)", window.Settings().ReadSetupFolder()});
  if (!chosen || chosen->empty()) return;
  const std::filesystem::path file = *chosen;
  const auto settings = ReadSetupFileSettings(window, file);
  if (!settings) {
    window.Ui().ShowMessage(MessageIcon::Error, kTitle,
                            "The setup file " + file.string() +
                                " could not be read: its main file or its settings image (_3.DU3) is missing or "
                                "damaged.",
                            MessageButtons::Ok);
    return;
  }
  ShowComparison(window, {file.string(), settings->block, settings->model,
                          [&window, file] { OpenSetupFile(window, file); }});
}

void CompareWithUnit(MainWindow& window) {
  UserInterface& ui = window.Ui();
  ui.SetBusy(true);
  window.DisableFormControls();
  // The unit is only looked at: the window keeps its setup and its file.
  const LinkResult read = window.Link().Unit().Read(window.Ports().LinkDevice(), false);
  window.EnableFormControls();
  ui.SetBusy(false);
  window.ProgressBar1().SetValue(read.Succeeded() ? 100 : 0);
  // A read that failed has said why.
  if (!read.Succeeded() || !read.image || !read.unit) return;
  const std::string serialNumber = SerialNumberOf(*read.unit).value_or("on " + read.device);
  ShowComparison(window, {"unit " + serialNumber, *read.image,
                          read.unit->IsSixPairModel() ? UnitModel::SixPair : UnitModel::Standard,
                          [&window] { window.Transfer().ReadSetupData(); }});
}

}  // namespace k9r
