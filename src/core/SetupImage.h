#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/Setup.h"

namespace k9r {

// The cells of a setup as device information memory 0x1000-0x10FF: 256 text
// cells, one per byte. A cell normally holds two upper-case hex digits; an
// empty cell stands for an erased byte (0xFF). Every change of a cell goes
// through here, so that whoever shows the cells hears of it.
class SetupImage {
 public:
  static constexpr int kCellCount = Setup::kCellCount;
  static constexpr int kFirstAddress = 0x1000;

  using CellObserver = std::function<void(int cellIndex)>;

  explicit SetupImage(Setup& setup) : setup_(setup) {}
  SetupImage(const SetupImage&) = delete;
  SetupImage& operator=(const SetupImage&) = delete;

  // The model the setup's settings are read and written for.
  UnitModel Model() const { return setup_.model; }
  // The settings block as the codec reads the cells (an empty cell is FF).
  SettingsBytes SettingsBlock() const { return setup_.SettingsBlock(); }

  const std::string& CellText(int cellIndex) const;
  // Stores the text exactly as given: typed text is the cell's content.
  void SetCellText(int cellIndex, std::string text);

  int ReadImageByte(int address) const;
  void WriteImageByte(int address, int value);
  // position 1 is the most significant bit (0x80), position 8 the least.
  void SetImageBit(int address, int position, int bitValue);
  void SetImageBit(std::string_view addressText, int position, int bitValue);

  // Called after every change of a cell's text (the window refreshes its box).
  void SetObserver(CellObserver observer);

 private:
  Setup& setup_;
  CellObserver observer_;
};

// The byte a cell's text stands for: FF for an empty cell, else its hex
// digits read up to the first that is none.
int CellByte(const std::string& text);

// Whether the image holds a setup to write or print: a unit was read or a
// setup loaded. Every ID code the program accepts begins with the digit
// 0 or 2, whose code bytes are 00 and 33.
bool HoldsSetup(const SetupImage& image);

// Cell index 0-255 of a device address 0x1000-0x10FF; throws
// std::out_of_range for any other address.
int ImageCellIndex(int address);
int ImageCellIndex(std::string_view addressText);

// Four upper-case hex digits without prefix ("10A0").
std::string AddressText(int address);
// Hex text to number; stops at the first character that is no hex digit.
int ParseHex(std::string_view text);
// Two upper-case hex digits ("0A").
std::string ByteText(int value);
// True for one or two hex digits, either case.
bool IsHexByteText(std::string_view text);
// What a cell that stands for `byte` holds after a decode: two upper-case
// digits ("5" and "b8" become "05" and "B8", an empty cell "FF"). A text
// that is no byte stays while it reads as that byte, for the write to
// refuse with its message.
std::string DecodedCellText(const std::string& cell, int byte);

}  // namespace k9r
