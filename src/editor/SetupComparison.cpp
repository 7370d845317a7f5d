/*
 * Compares the window's settings block with another side's, either a setup file read from disk or
 * the connected unit read over the link, and lists the differences in the window's words. Each
 * command gathers the other side into an OtherSide (its name, block bytes, model and a load
 * action) and hands it to ShowComparison. ShowComparison puts a model line first when the models
 * differ, then the changed settings, and either says the two are the same or asks whether to load
 * the other side. The window changes only through that load action, and only after the user
 * answers Yes.
 */
#include "editor/SetupComparison.h"

#include <functional>
#include <string>
#include <vector>

#include "core/OwnWords.h"
#include "core/UnitSettings.h"
#include "editor/DeviceLink.h"
#include "editor/MainWindow.h"
#include "editor/PortSelector.h"
#include "setup/SettingsEdit.h"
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
  // Runs only after a Yes. For a file it opens the file through OpenSetupFile, which may still ask
  // about unsaved changes. For a unit it reads the unit's setup data again.
  std::function<void()> load;
};

void ShowComparison(MainWindow& window, const OtherSide& other) {
  const UnitModel shownModel = window.EditedSetup().model;
  const SettingsBytes shown = window.EditedSetup().SettingsBlock();
  std::vector<std::string> lines;
  if (shownModel != other.model) {
    lines.push_back(std::string("Model type:") + ModelName(shownModel) + " →" + ModelName(other.model));
  }
  // The other side's model is passed, so its block is read as that model. WithAddresses::Yes puts
  // the byte addresses beside each change.
  const std::vector<std::string> settings = ChangesInWords(window.Words(), {shown.begin(), shown.end()}, other.block,
                                                           other.model, WithAddresses::Yes);
  lines.insert(lines.end(), settings.begin(), settings.end());
  UserInterface& ui = window.Ui();
  const std::string title = OwnWords(ui, kTitle);
  // Same model and no changed setting: one information box is shown and no load is offered.
  if (lines.empty()) {
    ui.ShowMessage(MessageIcon::Information, title,
                   OwnWords(ui, "This setup and %1 hold the same settings.", {other.name}), MessageButtons::Ok);
    return;
  }
  std::string text = OwnWords(ui, "What differs between this setup and %1 (this setup → the other):", {other.name});
  text += "\n";
  for (const std::string& line : lines) text += "\n  " + line;
  text += "\n\n" + OwnWords(ui, "Load %1 into the window?", {other.name});
  if (ui.ShowMessage(MessageIcon::Question, title, text, MessageButtons::YesNo) == MessageAnswer::Yes) {
    other.load();
  }
}

}  // namespace

void CompareWithFile(MainWindow& window) {
  const auto chosen = window.Ui().OpenFileDialog(
      {OwnWords(window.Ui(), "Compare with File"), "K9S (*.K9S);;AllFile (*)", window.Settings().ReadSetupFolder()});
  // A cancelled dialog gives nullopt or an empty name, and the command then ends without a
  // message.
  if (!chosen || chosen->empty()) return;
  const std::filesystem::path file = *chosen;
  const auto settings = ReadSetupFileSettings(window, file);
  // nullopt covers an unreadable main file, a missing or unreadable image, and an image that is no
  // settings block.
  if (!settings) {
    window.Ui().ShowMessage(MessageIcon::Error, OwnWords(window.Ui(), kTitle),
                            OwnWords(window.Ui(),
                                     "The setup file %1 could not be read: its main file or its settings image "
                                     "(_3.DU3) is missing or damaged.",
                                     {file.string()}),
                            MessageButtons::Ok);
    return;
  }
  // The path is captured by value, so the load action does not depend on this function's locals.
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
  // The bar shows 100 after a successful read and 0 after a failed one.
  window.ProgressBar1().SetValue(read.Succeeded() ? 100 : 0);
  // A read that failed has said why.
  if (!read.Succeeded() || !read.image || !read.unit) return;
  const auto serialNumber = SerialNumberOf(*read.unit);
  // The name is "unit <serial>" when the unit gives a serial number, otherwise the device it was
  // read on.
  const std::string unitName = serialNumber ? OwnWords(ui, "unit %1", {*serialNumber})
                                            : OwnWords(ui, "the unit on %1", {read.device});
  ShowComparison(window, {unitName, *read.image,
                          read.unit->IsSixPairModel() ? UnitModel::SixPair : UnitModel::Standard,
                          [&window] { window.Transfer().ReadSetupData(); }});
}

}  // namespace k9r
