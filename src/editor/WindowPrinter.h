#pragma once

#include <string>

namespace k9r {

struct SettingsReportContent;

// How a print ended, for the window to say.
struct PrintOutcome {
  enum class Result { Printed, Cancelled, Failed };
  Result result = Result::Cancelled;
  std::string target;  // the printer's name, or the PDF file printed to
  bool toFile = false;
};

// Prints the window, or the settings report, as the record of a setup. The
// model only decides when and what; the toolkit side owns the printer, its
// dialog, the window's image and the report's layout. A print that fails
// says why itself.
class WindowPrinter {
 public:
  virtual ~WindowPrinter() = default;
  // Print: the print dialog, then a picture of the window scaled to the
  // page by its orientation.
  virtual PrintOutcome PrintWindow() = 0;
  // Print Report: the print dialog, then the settings report on as many
  // pages as it takes.
  virtual PrintOutcome PrintSettingsReport(const SettingsReportContent& content) = 0;
};

}  // namespace k9r
