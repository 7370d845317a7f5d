#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/Clock.h"
#include "core/SetupImage.h"
#include "setup/SetupDocument.h"
#include "editor/ControlSet.h"
#include "words/EditorFeatures.h"
#include "transfer/LanguageMessages.h"
#include "editor/MainWindowLinkHost.h"
#include "words/SettingWords.h"
#include "words/WindowLanguage.h"
#include "editor/WindowPrinter.h"
#include "core/UserInterface.h"
#include "files/ProgramSettings.h"

namespace k9r {

class AdvancedMode;
class DeviceLink;
class EditHistory;
class ModePanel;
class ModePresets;
class PairEditing;
class SettingsProjection;
class PortSelector;
class SerialPort;
class SetupFileHistory;
class UnitFunctions;
class StartF1Keys;
class StatusLine;
class TimeLists;
class UnitTransfer;
class UnsavedWork;
class WindowSnapshot;
struct ProductData;

enum class Command {
  Load, Save, Printer, PrintReport, Exit, ReadSetupData, WriteSetupData, Language, Ver, Backups,
  New, Link, Advanced, UserGuide, SaveAs, CompareWithFile, CompareWithUnit, Undo, Redo,
};

// The main window K9R_SETUP_PROGRAM without any toolkit: the setup it edits,
// its controls (the cells and the setup's text fields are views of that
// setup), its shared variables and its commands.
class MainWindow {
 public:
  static constexpr const char* kInitialTitle = "K-9R SETUP PROGRAM ";
  static constexpr const char* kVersionText = kBuiltInVersionText;
  // The window's size in pixels, laid out for an 800x600 screen.
  static constexpr int kWidth = 796;
  static constexpr int kHeight = 572;
  // Where the demo unit's product data comes from, for the About box.
  static constexpr const char* kDemoValuesSource = "made-up values of the demo unit";

  MainWindow(UserInterface& ui, Clock& clock, EditorFeatures features = {});
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // The setup the window shows and edits. Its cells change through Image(),
  // its texts and model through the fields that show them.
  const Setup& EditedSetup() const { return document_.Current(); }
  SetupImage& Image() { return document_.Image(); }
  // The setup with its history and saved state.
  SetupDocument& Document() { return document_; }
  ControlSet& Controls() { return controls_; }
  const ControlSet& Controls() const { return controls_; }
  const EditorFeatures& Features() const { return features_; }
  WindowLanguage& Language() { return language_; }
  // What the settings and their items are called in the window's language.
  const SettingWords& Words() const { return words_; }
  const LanguageMessages& Messages() const { return messages_; }
  UserInterface& Ui() { return ui_; }
  Clock& Time() { return clock_; }

  // The editor areas of the window, each with its controls and handlers.
  PairEditing& Pairs() const { return *pairEditing_; }
  TimeLists& Times() const { return *timeLists_; }
  StartF1Keys& Keys() const { return *startF1Keys_; }
  UnitFunctions& Functions() const { return *unitFunctions_; }
  ModePanel& Panel() const { return *modePanel_; }
  ModePresets& Presets() const { return *modePresets_; }
  SettingsProjection& Projection() const { return *projection_; }
  // The port selector, and reading and writing a unit.
  PortSelector& Ports() const { return *portSelector_; }
  UnitTransfer& Transfer() const { return *unitTransfer_; }
  // Whether the setup changed since it was last read, loaded or saved.
  UnsavedWork& Unsaved() const { return *unsavedWork_; }
  // Edit > Undo and Redo over the user's changes of the setup.
  EditHistory& History() const { return *editHistory_; }
  // The setup file Save writes, and File > Recent.
  SetupFileHistory& Files() const { return *setupFiles_; }
  // Whether the technicians' tabs and buttons are open.
  AdvancedMode& Advanced() const { return *advancedMode_; }
  // The port, the link's state, the last action and the setup file.
  StatusLine& Status() const { return *statusLine_; }
  // The device link. Until a front end attaches a serial port it has none,
  // and every device operation finds no unit.
  DeviceLink& Link() const;
  // The clock, progress bar and messages the device link reports through.
  MainWindowLinkHost LinkHost();
  void AttachSerialPort(SerialPort& port, ProductData productData);
  // The title bar says after the clock, in the window's language, that the
  // unit is the simulated demo unit.
  void ShowDemoUnitInTitle();

  Form& Window() const { return controls_.Get<Form>("K9R_SETUP_PROGRAM"); }
  TabStrip& SSTab1() const { return controls_.Get<TabStrip>("SSTab1"); }
  Toolbar& K9R_P1_Toolbar() const { return controls_.Get<Toolbar>("K9R_P1_Toolbar"); }
  MenuItem& Menu(std::string_view name) const { return controls_.Get<MenuItem>(name); }
  ProgressBar& ProgressBar1() const { return controls_.Get<ProgressBar>("ProgressBar1"); }
  CellField& SETUP_DATA_TXTBOX(int cell) const;
  Label& SETUP_DATA_LABEL(int cell) const;

  // The window's load event; the Language command runs it again.
  void StartUp();
  // Applies the language file of Language().filePath (or ENG.ini beside
  // the program) to captions, lists, menus, toolbar and message texts.
  void ApplyLanguageFile();
  // The captions no language file line holds, the status bar and the
  // port's note in the translation that goes with the language file.
  void ShowOwnWordsInLanguage();
  // The Language command: choose a file, remember it, start up again.
  void ChooseLanguage();
  // A language file for this run only, as the Language command chooses one
  // but without remembering it; start-up applies it.
  void UseLanguageForThisRun(std::string path) { chosenLanguagePath_ = std::move(path); }

  // The serial port setting read at start-up; the device link takes it
  // from here (its zzz), and the port selector shows it.
  const PortSetting& LinkPort() const { return linkPort_; }
  void SetPortSettingHandler(std::function<void(const PortSetting&)> handler) {
    portSettingHandler_ = std::move(handler);
  }
  bool Ended() const { return ended_; }

  // Menus, toolbar keys and buttons all end here.
  void RunCommand(Command command);
  // Parts of the program that do a command's work register it here.
  void SetCommandAction(Command command, Handler action);
  void ClickToolbarButton(const std::string& key);
  // The image decoder registers how it decodes the cells as a loaded file
  // (UnitTransfer::DecodeCells). It answers false
  // when it refused the image, which the load then takes back. Until one is
  // there a load leaves the cells filled and the controls as they were.
  using ImageDecoder = std::function<bool()>;
  void SetLoadedImageDecoder(ImageDecoder decoder) { loadedImageDecoder_ = std::move(decoder); }
  bool DecodeLoadedImage();

  // Where the settings files are and which code page setup files use.
  ProgramSettings& Settings() { return settings_; }
  void SetSettings(ProgramSettings settings) { settings_ = std::move(settings); }

  // The device link hands over how to release its serial port at exit.
  void SetLinkPortCloser(Handler closer) { closeLinkPort_ = std::move(closer); }
  // The toolkit side attaches its printer here; without one (the command
  // line) both print commands pass over silently, as with no printer at all.
  void SetWindowPrinter(WindowPrinter* printer) { printer_ = printer; }
  // nullptr until the toolkit side sets one.
  WindowPrinter* Printer() const { return printer_; }

  void ShowClockInTitle(std::chrono::system_clock::time_point now);
  void EditCell(int cell);

  // The control with the keyboard focus, by name; the view follows it.
  const std::string& FocusedControl() const { return focused_; }
  void SetFocus(std::string name);
  void SetFocusObserver(std::function<void(const std::string&)> observer) { focusObserver_ = std::move(observer); }

  // Locks every control of the window during a long operation and unlocks
  // it again; what each control's own Enabled state says is kept.
  void DisableFormControls();
  // WRITE R/C and PRINT wait for a setup: a unit read or a file loaded.
  void RefreshSetupButtons();
  void EnableFormControls();
  void UnloadAllForms();

 private:
  void BuildMenus();
  // The words of the settings put this program's own words in the window's language.
  void TranslateOwnWords();
  void BuildToolbar();
  void BuildTabs();
  void BuildCells();
  void BuildCommandButtons();
  // File > New: the setup start-up made, after asking to save changes.
  void StartNewSetup();

  bool AskToContinueOnSmallScreen(const std::string& sizeText);
  void ExitProgram();
  void ShowVersion();
  void ShowUserGuide();

  UserInterface& ui_;
  Clock& clock_;
  SetupDocument document_;
  ControlSet controls_;
  const EditorFeatures features_;
  WindowLanguage language_;
  SettingWords words_;
  LanguageMessages messages_{ui_, language_};
  std::unique_ptr<PairEditing> pairEditing_;
  std::unique_ptr<TimeLists> timeLists_;
  std::unique_ptr<StartF1Keys> startF1Keys_;
  std::unique_ptr<UnitFunctions> unitFunctions_;
  std::unique_ptr<ModePanel> modePanel_;
  std::unique_ptr<ModePresets> modePresets_;
  std::unique_ptr<SettingsProjection> projection_;
  std::unique_ptr<SerialPort> noPort_;
  std::unique_ptr<DeviceLink> link_;
  std::unique_ptr<PortSelector> portSelector_;
  std::unique_ptr<UnitTransfer> unitTransfer_;
  std::unique_ptr<UnsavedWork> unsavedWork_;
  std::unique_ptr<EditHistory> editHistory_;
  std::unique_ptr<SetupFileHistory> setupFiles_;
  std::unique_ptr<AdvancedMode> advancedMode_;
  std::unique_ptr<StatusLine> statusLine_;
  // The setup the first start-up made, which File > New goes back to.
  std::unique_ptr<WindowSnapshot> startupSetup_;
  bool demoUnitInTitle_ = false;
  // Where the product data files were found, for the About box.
  std::string passwordsFile_;
  std::string loaderPatchFile_;
  std::map<Command, Handler> commandActions_;
  Handler closeLinkPort_;
  WindowPrinter* printer_ = nullptr;
  ImageDecoder loadedImageDecoder_;
  ProgramSettings settings_;
  PortSetting linkPort_;
  // The language chosen in this run wins over setupLANG.txt, which may not
  // have been writable.
  std::optional<std::string> chosenLanguagePath_;
  std::function<void(const PortSetting&)> portSettingHandler_;
  std::string focused_;
  std::function<void(const std::string&)> focusObserver_;
  bool ended_ = false;
};


}  // namespace k9r
