#include "report/SettingsReport.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>
#include <vector>

#include "report/PagePrinting.h"

namespace k9r {

namespace {

constexpr double kBodyPointSize = 10.0;
constexpr double kFooterPointSize = 8.0;
const QMarginsF kMarginsMm{20, 15, 15, 15};

QString Html(const std::string& text) {
  return QString::fromStdString(text).toHtmlEscaped().replace('\n', "<br>");
}

QFont ReportFont(double pointSize) {
  QFont font;
  // Latin text in DejaVu Sans; Chinese from the system's fallback font.
  font.setFamilies({"DejaVu Sans", "Droid Sans Fallback"});
  font.setStyleHint(QFont::SansSerif);
  // No ligatures: "Off" stays three letters for a search in the PDF.
  font.setStyleStrategy(QFont::PreferNoShaping);
  font.setPointSizeF(pointSize);
  return font;
}

QString TitleHtml(const SettingsReportContent& content) {
  return "<p style='font-size:16pt; font-weight:bold'>" + Html(content.title) + "</p>";
}

// A heading over a table of captions and values, shaded every other row.
QString GroupHtml(const WordedGroup& group) {
  QString html = "<p style='font-size:11pt; font-weight:bold'>" + Html(group.heading) + "</p>";
  html += "<table width='100%' cellspacing='0' cellpadding='2'>";
  bool shaded = false;
  for (const WordedSetting& setting : group.settings) {
    html += shaded ? "<tr style='background-color:#ececec'>" : "<tr>";
    html += "<td width='40%' style='color:#444444'>" + Html(setting.caption) + "</td><td>" + Html(setting.value) +
            "</td></tr>";
    shaded = !shaded;
  }
  return html + "</table>";
}

// One block of the report laid out for the page's width, and where it goes.
// A block taller than a page is laid out on pages of its own, from the top
// of the page it starts on.
struct Block {
  std::unique_ptr<QTextDocument> document;
  int page = 0;
  double top = 0.0;
  int pages = 1;
};

Block LaidOut(const QString& html, QPagedPaintDevice& device, double width) {
  Block block{std::make_unique<QTextDocument>()};
  block.document->documentLayout()->setPaintDevice(&device);
  block.document->setDefaultFont(ReportFont(kBodyPointSize));
  block.document->setDocumentMargin(0);
  block.document->setHtml(html);
  block.document->setTextWidth(width);
  return block;
}

// The title, then each group that has settings. A group that does not fit
// below the last starts the next page; one taller than a page runs over as
// many pages as it takes, and the next group starts on a page of its own.
std::vector<Block> PlaceBlocks(const SettingsReportContent& content, QPagedPaintDevice& device, QSizeF body,
                               double gap) {
  std::vector<Block> blocks;
  blocks.push_back(LaidOut(TitleHtml(content), device, body.width()));
  for (const WordedGroup& group : content.groups) {
    if (!group.settings.empty()) blocks.push_back(LaidOut(GroupHtml(group), device, body.width()));
  }
  int page = 0;
  double top = 0.0;
  for (Block& block : blocks) {
    const double height = block.document->size().height();
    if (top > 0.0 && top + height > body.height()) {
      ++page;
      top = 0.0;
    }
    block.page = page;
    block.top = top;
    if (height > body.height()) {
      block.document->setPageSize(body);
      block.pages = block.document->pageCount();
      page += block.pages;
      top = 0.0;
    } else {
      top += height + gap;
    }
  }
  return blocks;
}

void DrawFooter(QPainter& painter, QRectF area, const QFont& font, const QString& left, const QString& right) {
  const QFontMetricsF metrics(font, painter.device());
  const QRectF line(area.left(), area.bottom() - metrics.lineSpacing(), area.width(), metrics.lineSpacing());
  const double ruleY = line.top() - metrics.lineSpacing() * 0.5;
  painter.setPen(QPen(Qt::gray, 0));
  painter.drawLine(QPointF(area.left(), ruleY), QPointF(area.right(), ruleY));
  painter.setPen(Qt::black);
  painter.setFont(font);
  painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, left);
  painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, right);
}

}  // namespace

void UseReportPageLayout(QPagedPaintDevice& device) {
  device.setPageOrientation(QPageLayout::Portrait);
  device.setPageMargins(kMarginsMm, QPageLayout::Millimeter);
}

std::unique_ptr<QPrinter> MakeReportPdfPrinter(const QString& path) {
  auto printer = MakePdfPrinter(path, PageOrientation::Portrait);
  printer->setPageSize(QPageSize(QPageSize::A4));
  UseReportPageLayout(*printer);
  return printer;
}

bool PrintSettingsReport(QPagedPaintDevice& device, const SettingsReportContent& content) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // The painter starts at the top-left corner inside the margins.
  const QRectF area(0, 0, device.width(), device.height());
  const QFont footerFont = ReportFont(kFooterPointSize);
  const double footerHeight = QFontMetricsF(footerFont, &device).lineSpacing() * 3;
  const double gap = QFontMetricsF(ReportFont(kBodyPointSize), &device).lineSpacing();
  const std::vector<Block> blocks =
      PlaceBlocks(content, device, QSizeF(area.width(), area.height() - footerHeight), gap);

  const int pages = blocks.back().page + blocks.back().pages;
  const QString printed = QString::fromStdString(content.printedCaption + " " + content.printDate);
  for (int page = 0; page < pages; ++page) {
    if (page > 0 && !device.newPage()) return false;
    for (const Block& block : blocks) {
      const int part = page - block.page;
      if (part < 0 || part >= block.pages) continue;
      painter.save();
      if (block.pages == 1) {
        painter.translate(0, block.top);
        block.document->drawContents(&painter);
      } else {
        const double partHeight = block.document->pageSize().height();
        painter.translate(0, -part * partHeight);
        block.document->drawContents(&painter, QRectF(0, part * partHeight, area.width(), partHeight));
      }
      painter.restore();
    }
    DrawFooter(painter, area, footerFont, printed,
               QString::fromStdString(content.pageOfPages).arg(page + 1).arg(pages));
  }
  return painter.end();
}

}  // namespace k9r
