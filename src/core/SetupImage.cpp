/*
 * Converts between device addresses, cell indexes and hex text, and edits a Setup's cells for
 * SetupImage. Reads go through CellByte, so an empty cell is FF. Every write goes through
 * SetCellText, which stores the text and calls the observer only when the text changed.
 * SetImageBit reads the byte, changes one character of its bit pattern and writes the result back.
 */
#include "core/SetupImage.h"

#include <cctype>
#include <stdexcept>

#include "core/BaseConversion.h"
#include "core/ByteMap.h"
#include "core/SetupIdentity.h"

namespace k9r {

namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

bool HoldsSetup(const SetupImage& image) {
  return IsSetupFirstIdCell(image.CellText(ImageCellIndex(bytemap::kIdCode)));
}

int ImageCellIndex(int address) {
  // 0x1080 gives index 128, the first cell of the settings block; 0x1100 throws.
  const int index = address - SetupImage::kFirstAddress;
  if (index < 0 || index >= SetupImage::kCellCount) {
    throw std::out_of_range("address " + AddressText(address) + " is outside 1000-10FF");
  }
  return index;
}

int ImageCellIndex(std::string_view addressText) { return ImageCellIndex(ParseHex(addressText)); }

std::string AddressText(int address) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text(4, '0');
  for (int i = 3; i >= 0; --i) {
    // Fills from the right with one nibble each, so only the low 16 bits show: 0x10A0 gives
    // "10A0".
    text[static_cast<std::size_t>(i)] = kHex[address & 0xF];
    address >>= 4;
  }
  return text;
}

int ParseHex(std::string_view text) {
  int value = 0;
  for (char c : text) {
    const int digit = HexDigitValue(c);
    // Stops at the first non-digit: "1G" reads as 1 and an empty text as 0.
    if (digit < 0) break;
    value = value * 16 + digit;
  }
  return value;
}

std::string ByteText(int value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  return {kHex[(value >> 4) & 0xF], kHex[value & 0xF]};
}

std::string DecodedCellText(const std::string& cell, int byte) {
  // A cell such as "5G" reads as 5 and stays when the byte is 5; hex text, empty cells and texts
  // reading as another byte become ByteText(byte).
  if (!cell.empty() && !IsHexByteText(cell) && CellByte(cell) == byte) return cell;
  return ByteText(byte);
}

bool IsHexByteText(std::string_view text) {
  if (text.empty() || text.size() > 2) return false;
  for (char c : text) {
    if (HexDigitValue(c) < 0) return false;
  }
  return true;
}

const std::string& SetupImage::CellText(int cellIndex) const {
  return setup_.cells.at(static_cast<std::size_t>(cellIndex));
}

void SetupImage::SetCellText(int cellIndex, std::string text) {
  std::string& cell = setup_.cells.at(static_cast<std::size_t>(cellIndex));
  // An unchanged text does not reach the observer.
  if (cell == text) return;
  cell = std::move(text);
  if (observer_) observer_(cellIndex);
}

int SetupImage::ReadImageByte(int address) const {
  return CellByte(CellText(ImageCellIndex(address)));
}

int CellByte(const std::string& text) { return text.empty() ? 0xFF : ParseHex(text); }

void SetupImage::WriteImageByte(int address, int value) {
  SetCellText(ImageCellIndex(address), ByteText(value));
}

void SetupImage::SetImageBit(int address, int position, int bitValue) {
  std::string pattern = BitPattern(ReadImageByte(address));
  pattern[static_cast<std::size_t>(position - 1)] = static_cast<char>('0' + bitValue);
  WriteImageByte(address, FromBaseString(pattern, 2));
}

void SetupImage::SetImageBit(std::string_view addressText, int position, int bitValue) {
  SetImageBit(ParseHex(addressText), position, bitValue);
}

void SetupImage::SetObserver(CellObserver observer) { observer_ = std::move(observer); }

}  // namespace k9r
