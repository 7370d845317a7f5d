// k9r-print: the setup window printed into a PDF file without a display, for
// records made in batch; with "report" first, the settings report. `k9r
// print` and `k9r report` run it; it is the only Qt part of the command line.
#include <QApplication>
#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "app/MainWindowView.h"
#include "cli/FileArgument.h"
#include "cli/SettingsOptions.h"
#include "cli/UsageError.h"
#include "print/OffscreenPlatform.h"
#include "print/ReportTool.h"
#include "report/PagePrinting.h"
#include "report/WindowCapture.h"
#include "script/PrintSource.h"
#include "script/ScriptRunner.h"

namespace {

constexpr const char* kUsage =
    "usage: k9r print [--window] --pdf OUT.pdf [--file FILE.K9S | --port PORT | --demo]\n"
    "                 [--script FILE|-] [--landscape] [--codepage NAME] [--settings DIR]\n"
    "  prints the setup window, as the Printer command does, into a one-page PDF.\n"
    "  The window starts as the program does and shows the saved setup FILE.K9S\n"
    "  (as File > Load) or the unit on PORT or the demo unit (as READ R/C); the\n"
    "  script's actions (see k9r(1)) then run against it before it is printed.\n"
    "  --landscape turns the page; --codepage and --settings as for k9r script.\n";

struct PrintOptions {
  std::string pdfPath;
  k9r::PrintSource source;
  std::string scriptPath;  // empty: no script; "-": standard input
  k9r::PageOrientation orientation = k9r::PageOrientation::Portrait;
  k9r::SettingsOptions settings;
};

// nullopt (after saying why) when the arguments make no sense.
std::optional<PrintOptions> ParseOptions(int argc, char** argv) {
  PrintOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const bool hasValue = i + 1 < argc;
    if (argument == "--window") {
      continue;  // the window is the only record there is
    } else if (argument == "--pdf" && hasValue) {
      options.pdfPath = argv[++i];
    } else if (argument == "--file" && hasValue) {
      options.source.setupFile = argv[++i];
    } else if (argument == "--port" && hasValue) {
      options.source.unit.port = argv[++i];
    } else if (argument == "--demo") {
      options.source.unit.demo = true;
    } else if (options.settings.Take(argc, argv, i)) {
    } else if (argument == "--script" && hasValue) {
      options.scriptPath = argv[++i];
    } else if (argument == "--landscape") {
      options.orientation = k9r::PageOrientation::Landscape;
    } else {
      k9r::UsageError(std::cerr, "k9r print", "unknown or incomplete option " + argument);
      return std::nullopt;
    }
  }
  if (options.pdfPath.empty()) {
    k9r::UsageError(std::cerr, "k9r print", "say where the PDF goes (--pdf OUT.pdf)");
    return std::nullopt;
  }
  if (options.source.Count() > 1) {
    k9r::UsageError(std::cerr, "k9r print", "give one of --file, --port and --demo");
    return std::nullopt;
  }
  return options;
}

// Starts the window, shows the setup or unit and runs the script. The exit
// status when there is nothing to print: 1 when the setup or unit could not
// be shown, 2 when the script failed or ended the program.
std::optional<int> PrepareWindow(k9r::ScriptRunner& runner, const PrintOptions& options) {
  auto settings = options.settings.MakeSettings(std::cerr);
  if (!settings) return 2;
  runner.Window().SetSettings(std::move(*settings));
  runner.Window().StartUp();
  if (!k9r::ShowPrintSource(runner, options.source, std::cerr)) return 1;
  int status = 0;
  if (options.scriptPath == "-") {
    status = runner.Run(std::cin, std::cout, std::cerr);
  } else if (!options.scriptPath.empty()) {
    std::ifstream script(options.scriptPath);
    if (!script) {
      std::cerr << "k9r print: cannot open script " << options.scriptPath << "\n";
      return 2;
    }
    status = runner.Run(script, std::cout, std::cerr);
  }
  if (status != 0) return 2;
  if (runner.Window().Ended()) {
    std::cerr << "k9r print: the program ended before the window could be printed\n";
    return 2;
  }
  // A window that has been open a moment shows the clock in its title.
  runner.Window().ShowClockInTitle(std::chrono::system_clock::now());
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "report") return k9r::RunReportTool(argc - 1, argv + 1);
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
      std::cout << kUsage;
      return 0;
    }
  }
  const auto options = ParseOptions(argc, argv);
  if (!options) return 2;
  if (!options->source.setupFile.empty() &&
      !k9r::FileArgumentLoadable(options->source.setupFile, "setup file", "print", std::cerr)) {
    return 1;
  }

  // The window is drawn without ever being shown on a screen.
  k9r::UseOffscreenPlatform();
  QApplication app(argc, argv);
  k9r::ScriptRunner runner;
  if (const auto status = PrepareWindow(runner, *options)) return *status;

  k9r::MainWindowView view(runner.Window());
  view.show();
  QApplication::processEvents();
  const auto printer = k9r::MakePdfPrinter(QString::fromStdString(options->pdfPath), options->orientation);
  if (!k9r::PrintImageOnPage(*printer, k9r::CaptureWindow(view), view.logicalDpiX(),
                             k9r::WindowScaleFactors(options->orientation))) {
    std::cerr << "k9r print: cannot write " << options->pdfPath << "\n";
    return 1;
  }
  return 0;
}
