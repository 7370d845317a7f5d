// k9r-setup: the setup window. With --demo it works on the simulated demo
// unit, with --port PORT on that port, otherwise on the port chosen last.
#include <QIcon>
#include <QMessageBox>
#include <iostream>
#include <memory>
#include <string>

#include "app/MainWindowView.h"
#include "ProgramVersion.h"
#include "editor/AdvancedMode.h"
#include "editor/EditHistory.h"
#include "app/QtUserInterface.h"
#include "app/UserActionApplication.h"
#include "core/Clock.h"
#include "device/PortNames.h"
#include "device/TermiosSerialPort.h"
#include "editor/MainWindow.h"
#include "editor/SetupFileHistory.h"
#include "editor/PortSelector.h"
#include "editor/UnitTransfer.h"
#include "files/ProgramSettings.h"
#include "report/QtWindowPrinter.h"
#include "sim/DemoUnit.h"

namespace {

constexpr const char* kUsage =
    "usage: k9r-setup [--port PORT | --demo] [--codepage NAME] [--link classic|session] [--advanced]\n"
    "       k9r-setup --help | --version\n"
    "  --port PORT      work on PORT for this run: COMn (COM1 is /dev/ttyS0) or a device path\n"
    "  --demo           work on the simulated demo unit (no hardware needed); its memory is\n"
    "                   kept in the user's data folder between runs\n"
    "  --codepage NAME  the code page of setup and language files for this run\n"
    "                   (setupCODEPAGE.txt beside the settings keeps one for every run)\n"
    "  --link classic   enter the unit's loader afresh before every step, for a unit that\n"
    "                   needs it (setupLINK.txt holding classic keeps it)\n"
    "  --advanced       start in advanced mode: the special functions and the memory tables\n"
    "                   open (Tools > Advanced switches it in the window)\n";

struct Options {
  bool demo = false;
  std::string port;
  std::string codePage;
  std::string link;
  bool advanced = false;
};

// Empty when the arguments make sense, else what is wrong with them.
std::string ParseOptions(const QStringList& arguments, Options& options) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const bool hasValue = i + 1 < arguments.size();
    if (arguments[i] == "--demo") {
      options.demo = true;
    } else if (arguments[i] == "--advanced") {
      options.advanced = true;
    } else if (arguments[i] == "--port" && hasValue) {
      options.port = arguments[++i].toStdString();
    } else if (arguments[i] == "--codepage" && hasValue) {
      options.codePage = arguments[++i].toStdString();
    } else if (arguments[i] == "--link" && hasValue) {
      options.link = arguments[++i].toStdString();
    } else {
      return "unknown or incomplete option " + arguments[i].toStdString();
    }
  }
  return options.demo && !options.port.empty() ? "give either --port PORT or --demo" : "";
}

}  // namespace

int main(int argc, char** argv) {
  // Answered before the window system is needed, so they work without a display.
  const std::string first = argc == 2 ? argv[1] : "";
  if (first == "--version") {
    std::cout << "k9r-setup " << k9r::kProgramVersion << "\n";
    return 0;
  }
  if (first == "--help") {
    std::cout << kUsage;
    return 0;
  }
  k9r::UserActionApplication app(argc, argv);
  QApplication::setApplicationName("K9R_SETUP");  // also the window's class, StartupWMClass of the desktop entry
  // Docks and task bars match the window to its desktop entry and icon by these.
  QGuiApplication::setDesktopFileName("io.k9r.K9rSetup");
  QApplication::setWindowIcon(QIcon::fromTheme("io.k9r.K9rSetup", QIcon(":/icons/io.k9r.K9rSetup.svg")));
  Options options;
  if (const std::string problem = ParseOptions(QApplication::arguments(), options); !problem.empty()) {
    std::cerr << "k9r-setup: " << problem << "\nTry 'k9r-setup --help' for more information.\n";
    return 2;
  }
  k9r::ProgramSettings settings(k9r::DefaultSettingsFolders());
  if (!options.codePage.empty() && !settings.OverrideCodePage(options.codePage)) {
    std::cerr << "k9r-setup: unknown code page " << options.codePage << "\n";
    return 2;
  }
  if (!options.link.empty() && !settings.OverrideLink(options.link)) {
    std::cerr << "k9r-setup: --link takes classic or session\n";
    return 2;
  }

  // The port and the demo unit outlive the window model that uses them.
  k9r::TermiosSerialPort port;
  k9r::sim::PtyDemoUnit demoUnit;
  k9r::QtUserInterface ui;
  k9r::SteadyClock clock([&ui] { ui.PumpEvents(); });
  k9r::MainWindow model(ui, clock);
  model.SetSettings(std::move(settings));
  // Before the view: the port list marks the ports the machine lacks as it is built.
  model.Ports().AddPorts(k9r::ListSerialPorts());
  model.Files().KeepInSettings();
  k9r::MainWindowView view(model);
  ui.SetParentWindow(&view);
  k9r::QtWindowPrinter printer(view, ui);
  model.SetWindowPrinter(&printer);

  if (options.advanced) model.Advanced().SwitchOn();
  model.StartUp();
  app.DeliverUserActionsTo(&model.History());
  if (model.Ended()) return 0;
  view.RestorePlace();

  if (options.demo) {
    std::string error;
    const std::string memoryFile = k9r::sim::DemoMemoryFile();
    if (!demoUnit.Start(memoryFile, error)) {
      QMessageBox::critical(nullptr, "K9R_SETUP", QString::fromStdString("The demo unit cannot start: " + error));
      return 1;
    }
    model.AttachSerialPort(port, k9r::sim::DemoProductData());
    model.Transfer().SetBackupFolder(k9r::sim::DemoBackupFolder());
    model.Ports().ShowPortForThisRun(demoUnit.TerminalPath());
    model.ShowDemoUnitInTitle();
    model.Ports().SetNote("DEMO UNIT");
    std::cerr << "k9r-setup: demo unit on " << demoUnit.TerminalPath() << ", its memory in " << memoryFile << "\n";
  } else {
    model.AttachSerialPort(port, k9r::LoadProductData(k9r::DefaultDataFileSearch()));
    model.Transfer().SetBackupFolder(k9r::UnitBackupFolder());
    if (!options.port.empty()) model.Ports().ShowPortForThisRun(options.port);
  }
  view.show();
  const int status = QApplication::exec();
  view.KeepPlace();
  return status;
}
