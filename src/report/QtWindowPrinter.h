#pragma once

#include <QMainWindow>
#include <QPrinter>
#include <functional>
#include <memory>

#include "core/UserInterface.h"
#include "editor/WindowPrinter.h"
#include "report/PageGeometry.h"

namespace k9r {

// Shows the print dialog on the printer, owned by the window; true when the
// user confirmed. Tests put a scripted dialog in its place.
using PrintDialog = std::function<bool(QPrinter& printer, QWidget* owner)>;
bool ShowQtPrintDialog(QPrinter& printer, QWidget* owner);

// The printer the program starts with: the system's default printer, or,
// on a machine without one, a PDF file that the user names when printing.
std::unique_ptr<QPrinter> MakeStartPrinter();

// Prints the Qt window and the settings report. It keeps the current printer for the whole run: the
// printer chosen in the print dialog stays current for every print.
class QtWindowPrinter : public WindowPrinter {
 public:
  QtWindowPrinter(QMainWindow& window, UserInterface& ui, PrintDialog dialog = ShowQtPrintDialog,
                  std::unique_ptr<QPrinter> startPrinter = MakeStartPrinter());

  PrintOutcome PrintWindow() override;
  PrintOutcome PrintSettingsReport(const SettingsReportContent& content) override;

  const QPrinter& CurrentPrinter() const { return *current_; }

 private:
  // The print dialog on a copy of the current printer, which it replaces
  // when the user confirms; then, for a PDF printer the dialog left
  // unnamed, the file. False when the user cancels either.
  bool ChoosePrinter();
  bool ChooseOutputFile();
  // How a print on the current printer ended; a failure is said.
  // failure: what the user is told when the print failed, with %1 for the
  // printer or file.
  PrintOutcome Outcome(bool printed, const char* failure);

  QMainWindow& window_;
  UserInterface& ui_;
  PrintDialog dialog_;
  std::unique_ptr<QPrinter> current_;
};

}  // namespace k9r
