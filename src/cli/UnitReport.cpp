#include "cli/UnitReport.h"

#include <ostream>
#include <string>

#include "cli/ImageFile.h"
#include "core/ByteMap.h"
#include "editor/MainWindow.h"
#include "editor/ModelDump.h"
#include "editor/ScriptedUserInterface.h"

namespace k9r {

namespace {

std::string OneLine(std::string text) {
  for (auto at = text.find('\n'); at != std::string::npos; at = text.find('\n')) text.replace(at, 1, " | ");
  return text;
}

std::string FieldText(MainWindow& window, const char* name) { return window.Controls().Get<TextField>(name).Text(); }

BlockImage UpperHalf(MainWindow& window) {
  BlockImage image;
  for (std::size_t i = 0; i < image.size(); ++i) {
    image[i] = window.Image().CellText(bytemap::kFirstUpperCell + static_cast<int>(i));
  }
  return image;
}

void PrintUnitInformation(std::ostream& out, MainWindow& window) {
  out << "model:" << FieldText(window, "RC_MODETYPES") << "\nID code: " << FieldText(window, "RC_ID_CODE")
      << "\nserial number: " << FieldText(window, "SERIAL_NUMBER_TXT") << "\nTx-Date: " << FieldText(window, "TX_DATE")
      << "\nRx-Date: " << FieldText(window, "RX_DATE") << "\n";
}

}  // namespace

void PrintMessages(std::ostream& out, const ScriptedUserInterface& ui) {
  for (const auto& record : ui.Records()) {
    out << "message (" << IconName(record.icon) << ") \"" << record.title << "\": " << OneLine(record.text);
    if (record.buttons != MessageButtons::Ok) out << " [" << record.answer << "]";
    out << "\n";
  }
}

void PrintUnitReport(std::ostream& out, MainWindow& window, const ScriptedUserInterface& ui, bool decoded, bool json) {
  if (json) {
    out << DumpModel(window, ui.Records()).dump(2) << "\n";
    return;
  }
  if (decoded) PrintUnitInformation(out, window);
  PrintMessages(out, ui);
  if (!decoded) return;
  out << "image 1080-10FF:\n";
  PrintImage(out, UpperHalf(window));
}

}  // namespace k9r
