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
  if (HoldsSetup(window.Image())) return true;
  window.Status().ShowAction("Nothing to print yet: read a unit or load a setup first");
  return false;
}

void SayHowItEnded(MainWindow& window, const std::string& what, const PrintOutcome& outcome) {
  switch (outcome.result) {
    case PrintOutcome::Result::Printed:
      window.Status().ShowAction("Printed " + what + (outcome.toFile ? " to " : " on ") + outcome.target);
      break;
    case PrintOutcome::Result::Cancelled:
      window.Status().ShowAction("Print cancelled: nothing was printed");
      break;
    case PrintOutcome::Result::Failed:
      window.Status().ShowAction("Printing " + what + " failed");
      break;
  }
}

void PrintWindowPicture(MainWindow& window) {
  if (!window.Printer() || !SomethingToPrint(window)) return;
  SayHowItEnded(window, "the window", window.Printer()->PrintWindow());
}

void PrintReport(MainWindow& window) {
  if (!window.Printer() || !SomethingToPrint(window)) return;
  const SettingsReportContent content = BuildWindowReport(window, std::chrono::system_clock::now());
  SayHowItEnded(window, "the settings report", window.Printer()->PrintSettingsReport(content));
}

}  // namespace

void InstallPrintCommands(MainWindow& window) {
  window.SetCommandAction(Command::Printer, [&window] {
    PrintWindowPicture(window);
    window.Ui().SetBusy(false);
  });
  window.SetCommandAction(Command::PrintReport, [&window] {
    PrintReport(window);
    window.Ui().SetBusy(false);
  });
}

}  // namespace k9r
