/*
 * Runs the report command. It parses the arguments, loads the one setup file, port or demo unit
 * with its words, builds the settings report stamped with the current time, and prints that report
 * into a PDF. All parsing happens before any Qt object exists, and the offscreen platform is set
 * before the application object is made.
 */
#include "print/ReportTool.h"

#include <QGuiApplication>
#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/LoadedSettings.h"
#include "cli/UsageError.h"
#include "print/OffscreenPlatform.h"
#include "report/SettingsReport.h"
#include "words/SettingsReportContent.h"

namespace k9r {

namespace {

constexpr const char* kUsage =
    "usage: k9r report FILE.K9S|--port PORT|--demo --pdf OUT.pdf [--lang FILE] [--codepage NAME] [--settings DIR]\n"
    "Writes the settings report of a saved setup (loaded as File > Load does) or of a unit (read as\n"
    "READ R/C does) into a PDF of A4 pages, as File > Print Report prints it: the unit information,\n"
    "the distributor's and the user's details, their remarks and every setting in the window's words\n"
    "(those of `k9r show`), with the print date and the page numbers. --lang FILE gives the language\n"
    "(ENG.ini, CHT.ini in /usr/share/k9r-setup); --codepage and --settings as for k9r script.\n";

struct ReportOptions {
  std::vector<PrintSource> sources;
  LoadOptions load;
  std::string pdfPath;
};

// The exit status for arguments that make no sense, else nullopt.
std::optional<int> ParseOptions(int argc, char** argv, ReportOptions& options) {
  // Options may come in any order. --pdf is tried first, then the load options, then a source, and
  // a later --pdf replaces an earlier one.
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    // When reached before any bad argument, help ends the parse with status 0, whatever else
    // follows.
    if (argument == "--help" || argument == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (argument == "--pdf" && i + 1 < argc) {
      options.pdfPath = argv[++i];
    } else if (options.load.Take(argc, argv, i)) {
    } else if (auto source = TakeSource(argc, argv, i)) {
      options.sources.push_back(std::move(*source));
    } else {
      // The result of UsageError becomes the tool's exit status.
      return UsageError(std::cerr, "k9r report", "unknown or incomplete option " + argument);
    }
  }
  // Both no source and two sources are refused, for example FILE.K9S together with --demo.
  if (options.sources.size() != 1) {
    return UsageError(std::cerr, "k9r report", "name one setup file, --port PORT or --demo");
  }
  if (options.pdfPath.empty()) {
    return UsageError(std::cerr, "k9r report", "say where the PDF goes (--pdf OUT.pdf)");
  }
  return std::nullopt;
}

}  // namespace

int RunReportTool(int argc, char** argv) {
  ReportOptions options;
  // nullopt means the arguments are usable. Any status, including 0 after help, ends the run
  // before Qt starts.
  if (const auto status = ParseOptions(argc, argv, options)) return *status;

  UseOffscreenPlatform();
  QGuiApplication app(argc, argv);
  const auto loaded = LoadSettings(options.sources.front(), options.load, "report", std::cerr);
  // A source that cannot be loaded or shown gives status 1.
  if (!loaded) return 1;
  // The current time is the print date the report shows.
  const SettingsReportContent content = BuildSettingsReport(loaded->words, loaded->setup, std::chrono::system_clock::now());
  const auto printer = MakeReportPdfPrinter(QString::fromStdString(options.pdfPath));
  if (!PrintSettingsReport(*printer, content)) {
    std::cerr << "k9r report: cannot write " << options.pdfPath << "\n";
    return 1;
  }
  return 0;
}

}  // namespace k9r
