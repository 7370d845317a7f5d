#pragma once

namespace k9r {

struct SettingsReportContent;

// Prints the window, or the settings report, as the record of a setup. The
// model only decides when and what; the toolkit side owns the printer, its
// dialog, the window's image and the report's layout.
class WindowPrinter {
 public:
  virtual ~WindowPrinter() = default;
  // The Printer command: the print dialog, then the whole window scaled to
  // the page by its orientation.
  virtual void PrintWindowWithSetup() = 0;
  // PRINTER_MAIN: the window's client area on the current printer, without
  // a dialog.
  virtual void PrintClientArea() = 0;
  // Print Report: the print dialog, then the settings report on as many
  // pages as it takes.
  virtual void PrintSettingsReport(const SettingsReportContent& content) = 0;
};

}  // namespace k9r
