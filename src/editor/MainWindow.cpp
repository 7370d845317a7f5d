/*
 * Builds the toolkit-free main window and routes its commands. The constructor adds the form,
 * menus, toolbar, tabs, buttons and cells, then the editor areas, each taking references to those
 * made before it, and registers the command actions. Menus, toolbar keys and buttons all call
 * RunCommand. The image's observer keeps each cell's field and the setup buttons current, and
 * AttachSerialPort replaces the device link while keeping its entry mode.
 */
#include "editor/MainWindow.h"

#include "core/ByteMap.h"
#include "device/NoSerialPort.h"
#include "editor/AdvancedMode.h"
#include "editor/ContactFields.h"
#include "editor/DeviceLink.h"
#include "editor/EditHistory.h"
#include "editor/ModePanel.h"
#include "editor/ModePresets.h"
#include "editor/SettingsProjection.h"
#include "editor/PairEditing.h"
#include "editor/PortSelector.h"
#include "editor/PrintCommands.h"
#include "editor/SetupComparison.h"
#include "editor/SetupFileCommands.h"
#include "words/BuiltInTexts.h"
#include "editor/SetupFileHistory.h"
#include "editor/StartF1Keys.h"
#include "editor/StatusLine.h"
#include "editor/TimeLists.h"
#include "editor/UnitFunctions.h"
#include "editor/UnitInformation.h"
#include "editor/UnitTransfer.h"
#include "editor/UnsavedWork.h"
#include "editor/WindowSnapshot.h"

namespace k9r {

namespace {

// Toolbar buttons with a caption; every other of the 93 buttons is a spacer.
// Buttons 1, 8, 10, 12, 14 and 93 carry the keys the dispatch compares with
// the menu captions.
const std::map<int, std::string>& CaptionedToolButtons() {
  // Built once on the first call; the map keeps the buttons ordered by their one-based number.
  static const std::map<int, std::string> buttons{
      {1, "Load"},
      {3, "New"},
      {5, "Link"},
      {8, "Read Setup Data"},
      {10, "Save"},
      {12, "Write Setup Data"},
      {14, "Printer"},
      {16, "1000h-MEM-TABLE"},
      {18, "1080h-MEM-TABLE"},
      {20, "CLOSE MEM-TABLE"},
      {22, "SPEC_FUNC"},
      {93, "Exit"},
  };
  return buttons;
}

constexpr int kToolButtonCount = 93;

// Where product data came from: its file, or the demo unit's values, which
// come with the program; empty when nothing was found.
template <typename Content>
std::string DataFileSource(const DataFile<Content>& file) {
  // A found file wins. With no path, content equal to a default-constructed Content counts as
  // nothing found and gives the empty string; any other content gives the demo source.
  if (!file.path.empty()) return file.path;
  return file.content == Content{} ? "" : MainWindow::kDemoValuesSource;
}

}  // namespace

// Order matters here. BuildMenus comes before BuildCommandButtons because RefreshSetupButtons
// enables menu items. The status line exists before the device link that reports through it. Each
// editor area is made after the areas it takes, ending with the projection, which needs the
// presets.
MainWindow::MainWindow(UserInterface& ui, Clock& clock, EditorFeatures features)
    : ui_(ui), clock_(clock), features_(features) {
  TranslateOwnWords();
  controls_.Add<Form>("K9R_SETUP_PROGRAM", kInitialTitle).Resize(kWidth, kHeight);
  BuildMenus();
  BuildToolbar();
  BuildTabs();
  BuildCommandButtons();
  statusLine_ = std::make_unique<StatusLine>(controls_, ui_);
  BuildUnitInformation(controls_, document_.Editable());
  BuildContactFields(*this, document_.Editable());
  pairEditing_ = std::make_unique<PairEditing>(controls_, Image(), ui_);
  timeLists_ = std::make_unique<TimeLists>(controls_, Image());
  startF1Keys_ = std::make_unique<StartF1Keys>(controls_, Image(), *pairEditing_);
  unitFunctions_ = std::make_unique<UnitFunctions>(controls_, Image(), *pairEditing_, *timeLists_, *startF1Keys_);
  modePanel_ = std::make_unique<ModePanel>(controls_, *pairEditing_, features_);
  modePresets_ = std::make_unique<ModePresets>(Image(), *pairEditing_, *modePanel_, *timeLists_, *unitFunctions_);
  projection_ = std::make_unique<SettingsProjection>(controls_, *pairEditing_, *timeLists_, *startF1Keys_, *unitFunctions_,
                                                     *modePresets_);
  BuildCells();
  setupFiles_ = std::make_unique<SetupFileHistory>(*this);
  InstallSetupFileCommands(*this);
  SetCommandAction(Command::Language, [this] { ChooseLanguage(); });
  portSelector_ = std::make_unique<PortSelector>(*this);
  noPort_ = std::make_unique<NoSerialPort>();
  // Until AttachSerialPort runs, the link uses noPort_ with empty product data.
  link_ = std::make_unique<DeviceLink>(LinkHost(), *statusLine_, *noPort_, ProductData{});
  unitTransfer_ = std::make_unique<UnitTransfer>(*this);
  unsavedWork_ = std::make_unique<UnsavedWork>(*this);
  editHistory_ = std::make_unique<EditHistory>(*this);
  advancedMode_ = std::make_unique<AdvancedMode>(controls_, ui_);
  SetCommandAction(Command::Advanced, [this] { advancedMode_->Toggle(); });
  SetCommandAction(Command::New, [this] { StartNewSetup(); });
  SetCommandAction(Command::UserGuide, [this] { ShowUserGuide(); });
  SetCommandAction(Command::CompareWithFile, [this] { CompareWithFile(*this); });
  SetCommandAction(Command::CompareWithUnit, [this] { CompareWithUnit(*this); });
  SetCommandAction(Command::Link, [this] { portSelector_->ChooseInDialog(); });
  // The closer reads link_ when it runs, so it closes the port of whichever link AttachSerialPort
  // installed last.
  SetLinkPortCloser([this] { link_->Unit().ClosePort(); });
}

MainWindow::~MainWindow() = default;

DeviceLink& MainWindow::Link() const { return *link_; }

MainWindowLinkHost MainWindow::LinkHost() { return {clock_, ProgressBar1(), ui_, messages_}; }

void MainWindow::AttachSerialPort(SerialPort& port, ProductData productData) {
  // The link keeps its way of entering the loader; only the line under it changes.
  const EntryMode mode = link_->Unit().Mode();
  // The old link's port is closed before the new link takes over.
  link_->Unit().ClosePort();
  // Both sources are taken before productData is moved into the new link.
  passwordsFile_ = DataFileSource(productData.passwords);
  loaderPatchFile_ = DataFileSource(productData.loaderPatch);
  link_ = std::make_unique<DeviceLink>(LinkHost(), *statusLine_, port, std::move(productData));
  link_->Unit().SetEntryMode(mode);
}

void MainWindow::ShowDemoUnitInTitle() {
  // The flag is set before the title is shown again with the current time.
  demoUnitInTitle_ = true;
  ShowClockInTitle(std::chrono::system_clock::now());
}


void MainWindow::BuildMenus() {
  struct Entry {
    const char* name;
    const char* caption;
    Command command;
  };
  controls_.Add<MenuItem>("mnufile", "File");
  for (const Entry& entry : {Entry{"mnunew", "New", Command::New}, Entry{"mnuload", "Load", Command::Load}, Entry{"mnubackups", "Backups", Command::Backups},
                             Entry{"mnusaveas", "Save", Command::Save},
                             Entry{"mnusaveasnew", "Save As...", Command::SaveAs},
                             Entry{"mnucomparefile", "Compare with File...", Command::CompareWithFile},
                             Entry{"mnucompareunit", "Compare with Unit", Command::CompareWithUnit},
                             Entry{"mnuprinter", "Printer", Command::Printer},
                             Entry{"mnureport", "Print Report", Command::PrintReport},
                             Entry{"mnuexit", "Exit", Command::Exit}}) {
    // Each item captures its Command by value, so its clicks go through RunCommand like the
    // toolbar and buttons.
    controls_.Add<MenuItem>(entry.name, entry.caption).OnClick([this, c = entry.command] { RunCommand(c); });
  }
  // File > Recent: its entries show once a setup was loaded or saved.
  controls_.Add<MenuItem>("mnurecent", "Recent").SetEnabled(false);
  for (int index = 0; index < SetupFileHistory::kRecentCount; ++index) {
    // The recent entries are created hidden, one per kRecentCount slot, named by RecentMenuName.
    controls_.Add<MenuItem>(RecentMenuName(index)).SetVisible(false);
  }
  controls_.Add<MenuItem>("mnuedit", "Edit");
  for (const Entry& entry : {Entry{"mnuundo", "Undo", Command::Undo}, Entry{"mnuredo", "Redo", Command::Redo}}) {
    controls_.Add<MenuItem>(entry.name, entry.caption).OnClick([this, c = entry.command] { RunCommand(c); });
  }
  controls_.Add<MenuItem>("mnutools", "Tools");
  for (const Entry& entry : {Entry{"mmuReadSetupData", "Read Setup Data", Command::ReadSetupData},
                             Entry{"mnuWriteSetupData", "Write Setup Data", Command::WriteSetupData},
                             Entry{"mnulanguage", "Language", Command::Language},
                             Entry{"mnulink", "Link", Command::Link},
                             Entry{"mnuadvanced", "Advanced", Command::Advanced}}) {
    controls_.Add<MenuItem>(entry.name, entry.caption).OnClick([this, c = entry.command] { RunCommand(c); });
  }
  controls_.Add<MenuItem>("mnuhelp", "Help");
  controls_.Add<MenuItem>("mnuguide", "User guide").OnClick([this] { RunCommand(Command::UserGuide); });
  controls_.Add<MenuItem>("mnuabout", "About");
  controls_.Add<MenuItem>("mmuVer", "VER").OnClick([this] { RunCommand(Command::Ver); });
}

void MainWindow::BuildToolbar() {
  std::vector<Toolbar::ToolButton> buttons(kToolButtonCount);
  for (const auto& [number, caption] : CaptionedToolButtons()) {
    // Button n goes to index n - 1 and uses its caption for all three fields. For example, button
    // 8 sits at index 7 with the key Read Setup Data, which is the key ClickToolbarButton
    // receives.
    buttons[static_cast<std::size_t>(number - 1)] = {caption, caption, caption};
  }
  controls_.Add<Toolbar>("K9R_P1_Toolbar", std::move(buttons))
      .OnButtonClick([this](const std::string& key) { ClickToolbarButton(key); });
}

void MainWindow::BuildTabs() {
  controls_.Add<TabStrip>("SSTab1", BuiltInTabCaptions());
  controls_.Add<Frame>("SPEC_FUNC");
  controls_.Add<Frame>("SETUP_DATA(0)").SetVisible(false);
  controls_.Add<Frame>("SETUP_DATA(1)").SetVisible(false);
}

void MainWindow::BuildCommandButtons() {
  controls_.Add<Button>("READ_SETUP_DATA", "  READ  R/C").OnClick([this] { RunCommand(Command::ReadSetupData); });
  controls_.Add<Button>("WRITE_SETUP_DATA", "WRITE R/C").OnClick([this] { RunCommand(Command::WriteSetupData); });
  controls_.Add<Button>("PRINTER_MAIN", "PRINT").OnClick([this] { RunCommand(Command::Printer); });
  InstallPrintCommands(*this);
  controls_.Add<ProgressBar>("ProgressBar1");
  // Run once at build time so that WRITE R/C, PRINT and the two print menu items start in step
  // with the image.
  RefreshSetupButtons();
}

void MainWindow::RefreshSetupButtons() {
  // One test drives both buttons and both menu items.
  const bool holdsSetup = HoldsSetup(Image());
  controls_.Get<Button>("WRITE_SETUP_DATA").SetEnabled(holdsSetup);
  controls_.Get<Button>("PRINTER_MAIN").SetEnabled(holdsSetup);
  // Print and Print Report are offered once there is a setup to print.
  Menu("mnuprinter").SetEnabled(holdsSetup);
  Menu("mnureport").SetEnabled(holdsSetup);
}

void MainWindow::BuildCells() {
  for (int cell = 0; cell < SetupImage::kCellCount; ++cell) {
    controls_.Add<Frame>(Indexed("SETUP_DATA_BYTEBOX", cell));
    controls_.Add<Label>(Indexed("SETUP_DATA_LABEL", cell));
    CellField& field = controls_.Add<CellField>(Indexed("SETUP_DATA_TXTBOX", cell), Image(), cell);
    // A typed character passes when IsHexByteText accepts it as a one-character string.
    field.SetCharFilter([](char c) { return IsHexByteText(std::string_view(&c, 1)); });
    field.OnClick([this, cell] { EditCell(cell); });
  }
  // Each changed cell redraws its field. Only a change of the id-code cell re-tests whether WRITE
  // R/C, PRINT and the print menu items are offered.
  Image().SetObserver([this](int cell) {
    SETUP_DATA_TXTBOX(cell).ImageChanged();
    if (cell == ImageCellIndex(bytemap::kIdCode)) RefreshSetupButtons();
  });
}

// Each cell's controls are found by their indexed name, as BuildCells named them.
CellField& MainWindow::SETUP_DATA_TXTBOX(int cell) const {
  return controls_.Get<CellField>(Indexed("SETUP_DATA_TXTBOX", cell));
}

Label& MainWindow::SETUP_DATA_LABEL(int cell) const {
  return controls_.Get<Label>(Indexed("SETUP_DATA_LABEL", cell));
}

// With no decoder registered, a load counts as accepted; otherwise the decoder's answer decides.
bool MainWindow::DecodeLoadedImage() { return !loadedImageDecoder_ || loadedImageDecoder_(); }

void MainWindow::TranslateOwnWords() {
  words_.SetTranslation([this](const std::string& english) { return ui_.Translate(english); });
}

void MainWindow::SetFocus(std::string name) {
  // Stored before the observer runs, so an observer asking FocusedControl gets the new name.
  focused_ = std::move(name);
  if (focusObserver_) focusObserver_(focused_);
}

void MainWindow::DisableFormControls() {
  for (const auto& control : controls_.All()) {
    control->SetFormLocked(true);
    // Events are processed after each control is locked, so the user interface keeps responding
    // while the lock spreads.
    ui_.PumpEvents();
  }
}

void MainWindow::EnableFormControls() {
  for (const auto& control : controls_.All()) {
    control->SetFormLocked(false);
    ui_.PumpEvents();
  }
}

void MainWindow::UnloadAllForms() {
  // Set before Quit so that Ended() already answers true to code running as the event loop stops.
  ended_ = true;
  ui_.Quit();
}

}  // namespace k9r
