#pragma once

#include <string_view>

#include "device/SerialPort.h"

namespace k9r {

// Loader bytes and commands (TI's MSP430 bootstrap loader for the 1xx family).
inline constexpr std::uint8_t kBslSync = 0x80;
inline constexpr std::uint8_t kBslAck = 0x90;
inline constexpr std::uint8_t kBslNak = 0xA0;
inline constexpr std::uint8_t kCmdPassword = 0x10;
inline constexpr std::uint8_t kCmdWriteBlock = 0x12;
inline constexpr std::uint8_t kCmdReadBlock = 0x14;
inline constexpr std::uint8_t kCmdEraseSegment = 0x16;
inline constexpr std::uint8_t kCmdMassErase = 0x18;
inline constexpr std::uint8_t kCmdLoadPc = 0x1A;
inline constexpr std::uint8_t kCmdEraseCheck = 0x1C;

// A frame given as hex text, two digits a byte (either case, surrounding
// blanks allowed), without the checksum.
struct ParsedFrameText {
  Bytes bytes;
  // False when a pair is no hex number: bytes then hold those before it.
  bool complete = true;
};
ParsedFrameText ParseFrameText(std::string_view text);

// CKL is the complement of the XOR of the even bytes, CKH of the odd ones.
void AppendChecksum(Bytes& frame);

}  // namespace k9r
