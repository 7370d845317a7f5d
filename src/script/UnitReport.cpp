/*
 * Turns what a read or decode produced into text and JSON reports: the unit information, the
 * message boxes the scripted interface recorded, and the settings block 1080-10FF. A block image
 * comes either from the setup's cells or from the raw bytes the unit sent. Comparing the two cell
 * by cell gives the decoding changes, which are printed as lines or added to a window dump as
 * JSON. PrintUnitReport chooses which image to show from whether the setup was decoded and whether
 * unit bytes came with it.
 */
#include "script/UnitReport.h"

#include <algorithm>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/ByteMap.h"
#include "core/ScriptedUserInterface.h"
#include "core/SetupImage.h"
#include "files/ImageFile.h"

namespace k9r {

namespace {

// Each newline becomes " | " so a message text fits on one report line, e.g. "a\nb" becomes "a |
// b". The search restarts from the front after each replacement and still ends, because the
// replacement holds no newline.
std::string OneLine(std::string text) {
  for (auto at = text.find('\n'); at != std::string::npos; at = text.find('\n')) text.replace(at, 1, " | ");
  return text;
}


using Bytes = std::vector<std::uint8_t>;

// Index i of a BlockImage stands for address kBlockAddress + i, so index 16 is reported as address
// 0x1090.
constexpr int kBlockAddress = 0x1080;  // the unit's settings block, cells from kFirstUpperCell

// The setup's cells from Setup::kFirstBlockCell to the end fill the image from its first cell on.
BlockImage UpperHalf(const Setup& setup) {
  BlockImage image;
  std::copy(setup.cells.begin() + Setup::kFirstBlockCell, setup.cells.end(), image.begin());
  return image;
}

// Each byte becomes its text through ByteText. Bytes beyond the image's size are dropped; when
// fewer bytes arrive, the remaining cells keep their default-constructed text.
BlockImage ImageOfBytes(const Bytes& bytes) {
  BlockImage image;
  for (std::size_t i = 0; i < image.size() && i < bytes.size(); ++i) image[i] = ByteText(bytes[i]);
  return image;
}

// A cell the window's decoding wrote otherwise than the unit holds it.
struct DecodingChange {
  std::string address;
  std::string unit;
  std::string window;
};

// Cells are compared as texts, so a cell whose text differs only in form also counts as a change.
// Both images have the same type and so the same size.
std::vector<DecodingChange> DecodingChanges(const BlockImage& unit, const BlockImage& window) {
  std::vector<DecodingChange> changes;
  for (std::size_t i = 0; i < unit.size(); ++i) {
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
  out << "the window's decoding changes " << changes.size() << (changes.size() == 1 ? " byte" : " bytes")
      << " (address: unit's byte -> window's byte):\n";
  for (const DecodingChange& change : changes) {
    out << "  " << change.address << ": " << change.unit << " -> " << change.window << "\n";
  }
}

// ordered_json keeps insertion order, so the addresses appear ascending, as they do in the block.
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

void PrintUnitInformation(std::ostream& out, const Setup& setup) {
  out << "model:" << setup.Text(kModelTypeField) << "\nID code: " << setup.Text("RC_ID_CODE")
      << "\nserial number: " << setup.Text("SERIAL_NUMBER_TXT") << "\nTx-Date: " << setup.Text("TX_DATE")
      << "\nRx-Date: " << setup.Text("RX_DATE") << "\n";
}

}  // namespace

// Any button set other than Ok marks a question, so the answer the script recorded is shown in
// brackets after the text.
void PrintMessages(std::ostream& out, const ScriptedUserInterface& ui) {
  for (const auto& record : ui.Records()) {
    out << "message (" << IconName(record.icon) << ") \"" << record.title << "\": " << OneLine(record.text);
    if (record.buttons != MessageButtons::Ok) out << " [" << record.answer << "]";
    out << "\n";
  }
}

void PrintUnitReport(std::ostream& out, const Setup& setup, const ScriptedUserInterface& ui, bool decoded,
                     const std::optional<Bytes>& unitBytes) {
  // Without unit bytes, unit and cells are the same image, so no changes would be found and none
  // are printed.
  const bool showUnit = decoded && unitBytes;
  const BlockImage cells = UpperHalf(setup);
  const BlockImage unit = showUnit ? ImageOfBytes(*unitBytes) : cells;
  if (decoded) PrintUnitInformation(out, setup);
  PrintMessages(out, ui);
  // An undecoded setup shows only the messages, which say why it failed; no unit information or
  // image is printed.
  if (!decoded) return;
  out << (showUnit ? "image 1080-10FF as the unit holds it:\n" : "image 1080-10FF:\n");
  PrintImage(out, unit);
  // The unit's image is passed first, so each change prints as the unit's byte followed by the
  // window's byte.
  if (showUnit) PrintDecodingChanges(out, DecodingChanges(unit, cells));
}

// The JSON holds all cells of the unit's block, plus only those cells the decoding wrote
// differently.
void AddUnitBytes(nlohmann::ordered_json& dump, const Setup& setup, const Bytes& unitBytes) {
  const BlockImage unit = ImageOfBytes(unitBytes);
  dump["unitBytes"] = UnitBytesJson(unit);
  dump["decodingChanges"] = DecodingChangesJson(DecodingChanges(unit, UpperHalf(setup)));
}

}  // namespace k9r
