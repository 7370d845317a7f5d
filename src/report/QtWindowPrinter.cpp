#include "report/QtWindowPrinter.h"

#include <QPrintDialog>

#include "core/OwnWords.h"
#include "report/PagePrinting.h"
#include "report/SettingsReport.h"
#include "report/WindowCapture.h"

namespace k9r {

bool ShowQtPrintDialog(QPrinter& printer, QWidget* owner) {
  QPrintDialog dialog(&printer, owner);
  // One page of one picture: there is no range or selection to choose.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  return dialog.exec() == QDialog::Accepted;
}

std::unique_ptr<QPrinter> MakeStartPrinter() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (printer->outputFormat() == QPrinter::PdfFormat || printer->printerName().isEmpty()) {
    return MakePdfPrinter(QString(), PageOrientation::Portrait);
  }
  printer->setDocName(kPrintJobName);
  return printer;
}

QtWindowPrinter::QtWindowPrinter(QMainWindow& window, UserInterface& ui, PrintDialog dialog,
                                 std::unique_ptr<QPrinter> startPrinter)
    : window_(window), ui_(ui), dialog_(std::move(dialog)), current_(std::move(startPrinter)) {}

bool QtWindowPrinter::ChoosePrinter() {
  // The dialog works on a copy, so that Cancel leaves the current printer
  // exactly as it was.
  auto chosen = CopyPrinter(*current_);
  if (!dialog_(*chosen, &window_)) return false;
  current_ = std::move(chosen);
  return !WritesPdfFile(*current_) || ChooseOutputFile();
}

PrintOutcome QtWindowPrinter::PrintWindow() {
  if (!ChoosePrinter()) return {};
  // Let the window repaint where the dialog covered it before it is taken.
  ui_.PumpEvents();
  ui_.SetBusy(true);
  const bool printed = PrintImageOnPage(*current_, CaptureWindow(window_), window_.logicalDpiX(),
                                        WindowScaleFactors(OrientationOf(*current_)));
  ui_.SetBusy(false);
  return Outcome(printed, "The window could not be printed on %1.");
}

PrintOutcome QtWindowPrinter::PrintSettingsReport(const SettingsReportContent& content) {
  if (!ChoosePrinter()) return {};
  // The report's margins and orientation stay with the report: the window
  // prints on the current printer as it is.
  const auto printer = CopyPrinter(*current_);
  UseReportPageLayout(*printer);
  ui_.SetBusy(true);
  const bool printed = k9r::PrintSettingsReport(*printer, content);
  ui_.SetBusy(false);
  return Outcome(printed, "The settings report could not be printed on %1.");
}

PrintOutcome QtWindowPrinter::Outcome(bool printed, const char* failure) {
  const bool toFile = WritesPdfFile(*current_);
  const std::string target = (toFile ? current_->outputFileName() : current_->printerName()).toStdString();
  if (!printed) {
    ui_.ShowMessage(MessageIcon::Warning, OwnWords(ui_, " K9R Message"), OwnWords(ui_, failure, {target}),
                    MessageButtons::Ok);
  }
  return {printed ? PrintOutcome::Result::Printed : PrintOutcome::Result::Failed, target, toFile};
}

bool QtWindowPrinter::ChooseOutputFile() {
  const QString current = current_->outputFileName();
  if (!current.isEmpty()) return true;
  const auto path = ui_.SaveFileDialog({"Print to PDF file", "PDF files (*.pdf)", current.toStdString()});
  if (!path || path->empty()) return false;
  current_->setOutputFileName(QString::fromStdString(*path));
  return true;
}

}  // namespace k9r
