#pragma once

#include <QPagedPaintDevice>
#include <QPrinter>
#include <QString>
#include <memory>

#include "words/SettingsReportContent.h"

namespace k9r {

// Portrait, with margins wide enough for a binder and for any printer's
// unprintable edge.
void UseReportPageLayout(QPagedPaintDevice& device);

// A PDF file of A4 pages in the report's layout.
std::unique_ptr<QPrinter> MakeReportPdfPrinter(const QString& path);

// Lays the report out on the device's pages (a printer or a PDF file): the
// title, then each group with settings as a heading over a table of
// captions and values, split across pages only when it is taller than one;
// the print date and "Page N of M" at the foot of each page. False when the
// device could not take the pages.
bool PrintSettingsReport(QPagedPaintDevice& device, const SettingsReportContent& content);

}  // namespace k9r
