/*
 * Prints what a read or decode left in the window: the unit information fields, every message box,
 * and the settings block 1080-10FF as hex text, or a JSON dump of the whole window instead. When
 * the raw bytes of a successful read are passed in, the image printed is those bytes. The cells
 * where the window's decoding differs from them are then listed after it, or added to the JSON.
 */
#include "cli/UnitReport.h"

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/ImageFile.h"
#include "core/ByteMap.h"
#include "core/SetupImage.h"
#include "editor/MainWindow.h"
#include "editor/ModelDump.h"
#include "editor/ScriptedUserInterface.h"

namespace k9r {

namespace {

std::string OneLine(std::string text) {
  // Each newline becomes " | ", so "a\nb" prints as "a | b". The search restarts from the
  // beginning each time, which ends because the replacement contains no newline.
  for (auto at = text.find('\n'); at != std::string::npos; at = text.find('\n')) text.replace(at, 1, " | ");
  return text;
}

std::string FieldText(MainWindow& window, const char* name) { return window.Controls().Get<TextField>(name).Text(); }

using Bytes = std::vector<std::uint8_t>;

// Index i of a block image stands for address 0x1080 + i; for example, index 5 is 0x1085.
constexpr int kBlockAddress = 0x1080;  // the unit's settings block, cells from kFirstUpperCell

BlockImage UpperHalf(MainWindow& window) {
  BlockImage image;
  for (std::size_t i = 0; i < image.size(); ++i) {
    image[i] = window.Image().CellText(bytemap::kFirstUpperCell + static_cast<int>(i));
  }
  return image;
}

BlockImage ImageOfBytes(const Bytes& bytes) {
  BlockImage image;
  // Cells past the end of bytes keep BlockImage's default value, and bytes beyond the image are
  // ignored.
  for (std::size_t i = 0; i < image.size() && i < bytes.size(); ++i) image[i] = ByteText(bytes[i]);
  return image;
}

// A cell the window's decoding wrote otherwise than the unit holds it.
struct DecodingChange {
  std::string address;
  std::string unit;
  std::string window;
};

std::vector<DecodingChange> DecodingChanges(const BlockImage& unit, const BlockImage& window) {
  std::vector<DecodingChange> changes;
  for (std::size_t i = 0; i < unit.size(); ++i) {
    // Compares the hex text cell by cell and records only the cells that differ.
    if (unit[i] == window[i]) continue;
    changes.push_back({AddressText(kBlockAddress + static_cast<int>(i)), unit[i], window[i]});
  }
  return changes;
}

void PrintDecodingChanges(std::ostream& out, const std::vector<DecodingChange>& changes) {
  if (changes.empty()) {
    out << "the window's decoding changes none of these bytes\n";
    return;
  }
  // "byte" for exactly one change, "bytes" for any other count.
  out << "the window's decoding changes " << changes.size() << (changes.size() == 1 ? " byte" : " bytes")
      << " (address: unit's byte -> window's byte):\n";
  for (const DecodingChange& change : changes) {
    out << "  " << change.address << ": " << change.unit << " -> " << change.window << "\n";
  }
}

nlohmann::ordered_json UnitBytesJson(const BlockImage& unit) {
  nlohmann::ordered_json cells = nlohmann::ordered_json::object();
  for (std::size_t i = 0; i < unit.size(); ++i) {
    cells[AddressText(kBlockAddress + static_cast<int>(i))] = unit[i];
  }
  return cells;
}

nlohmann::ordered_json DecodingChangesJson(const std::vector<DecodingChange>& changes) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const DecodingChange& change : changes) {
    list.push_back({{"address", change.address}, {"unit", change.unit}, {"window", change.window}});
  }
  return list;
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
    // A plain Ok box offers no choice, so only the other boxes show the answer they got in
    // brackets.
    if (record.buttons != MessageButtons::Ok) out << " [" << record.answer << "]";
    out << "\n";
  }
}

void PrintUnitReport(std::ostream& out, MainWindow& window, const ScriptedUserInterface& ui, bool decoded, bool json,
                     const std::optional<Bytes>& unitBytes) {
  // The unit's bytes are used only after a successful decode. Otherwise unit equals cells, so
  // changes comes out empty.
  const bool showUnit = decoded && unitBytes;
  const BlockImage cells = UpperHalf(window);
  const BlockImage unit = showUnit ? ImageOfBytes(*unitBytes) : cells;
  const std::vector<DecodingChange> changes = DecodingChanges(unit, cells);
  // The JSON path returns here, so none of the text output below follows it.
  if (json) {
    nlohmann::ordered_json dump = DumpModel(window, ui.Records());
    if (showUnit) {
      dump["unitBytes"] = UnitBytesJson(unit);
      dump["decodingChanges"] = DecodingChangesJson(changes);
    }
    out << dump.dump(2) << "\n";
    return;
  }
  // Messages print in every case. The unit information and the image print only for a decoded
  // setup.
  if (decoded) PrintUnitInformation(out, window);
  PrintMessages(out, ui);
  if (!decoded) return;
  out << (showUnit ? "image 1080-10FF as the unit holds it:\n" : "image 1080-10FF:\n");
  PrintImage(out, unit);
  if (showUnit) PrintDecodingChanges(out, changes);
}

}  // namespace k9r
