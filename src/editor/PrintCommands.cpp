/*
 * Installs the actions of the Printer and PrintReport commands. Each goes ahead only when the
 * window has a printer and its image holds a setup. It then prints the window picture, or a report
 * built from the window at the current time, and reports the outcome on the status line.
 */
#include "editor/PrintCommands.h"

#include <chrono>
#include <string>

#include "core/SetupImage.h"
#include "editor/MainWindow.h"
#include "editor/StatusLine.h"
#include "editor/WindowReport.h"

namespace k9r {

namespace {

bool SomethingToPrint(MainWindow& window) {
  // Without a setup the status line says why nothing happens.
  if (HoldsSetup(window.Image())) return true;
  window.Status().ShowAction("Nothing to print yet: read a unit or load a setup first");
  return false;
}

// What a print did, in the status bar; each text whole, so that it can be
// translated.
struct PrintWords {
  const char* printedTo;  // a file
  const char* printedOn;  // a printer
  const char* failed;
};
// %1 is filled with the outcome's target, a file name or a printer.
constexpr PrintWords kWindowPrintWords{"Printed the window to %1", "Printed the window on %1",
                                       "Printing the window failed"};
constexpr PrintWords kReportPrintWords{"Printed the settings report to %1", "Printed the settings report on %1",
                                       "Printing the settings report failed"};

void SayHowItEnded(MainWindow& window, const PrintWords& words, const PrintOutcome& outcome) {
  switch (outcome.result) {
    case PrintOutcome::Result::Printed:
      window.Status().ShowAction(outcome.toFile ? words.printedTo : words.printedOn, {outcome.target});
      break;
    case PrintOutcome::Result::Cancelled:
      window.Status().ShowAction("Print cancelled: nothing was printed");
      break;
    case PrintOutcome::Result::Failed:
      window.Status().ShowAction(words.failed);
      break;
  }
}

void PrintWindowPicture(MainWindow& window) {
  // The printer is checked first, so without one nothing is printed and the status line says
  // nothing.
  if (!window.Printer() || !SomethingToPrint(window)) return;
  SayHowItEnded(window, kWindowPrintWords, window.Printer()->PrintWindow());
}

void PrintReport(MainWindow& window) {
  if (!window.Printer() || !SomethingToPrint(window)) return;
  const SettingsReportContent content = BuildWindowReport(window, std::chrono::system_clock::now());
  SayHowItEnded(window, kReportPrintWords, window.Printer()->PrintSettingsReport(content));
}

}  // namespace

void InstallPrintCommands(MainWindow& window) {
  // The lambdas hold the window by reference, so it must outlive its command actions.
  window.SetCommandAction(Command::Printer, [&window] {
    PrintWindowPicture(window);
    // Runs after every path through PrintWindowPicture, including its early returns, so the window
    // never stays busy.
    window.Ui().SetBusy(false);
  });
  window.SetCommandAction(Command::PrintReport, [&window] {
    PrintReport(window);
    window.Ui().SetBusy(false);
  });
}

}  // namespace k9r
