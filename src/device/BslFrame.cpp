/*
 * Turns hex text into frame bytes and closes a frame with the loader's two-byte checksum.
 * LoaderSession builds every command frame with AppendChecksum and checks each reply by computing
 * it again.
 */
#include "device/BslFrame.h"

#include "core/SetupImage.h"

namespace k9r {

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

ParsedFrameText ParseFrameText(std::string_view text) {
  const std::string_view digits = Trimmed(text);
  ParsedFrameText parsed;
  // Steps two digits at a time, and i + 1 < size keeps each pair inside the text.
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
    const std::string_view pair = digits.substr(i, 2);
    if (!IsHexByteText(pair)) {
      parsed.complete = false;
      break;
    }
    parsed.bytes.push_back(static_cast<std::uint8_t>(ParseHex(pair)));
  }
  return parsed;
}

void AppendChecksum(Bytes& frame) {
  std::uint8_t even = 0;
  std::uint8_t odd = 0;
  for (std::size_t i = 0; i < frame.size(); ++i) {
    (i % 2 == 0 ? even : odd) ^= frame[i];
  }
  frame.push_back(static_cast<std::uint8_t>(0xFF - even));
  frame.push_back(static_cast<std::uint8_t>(0xFF - odd));
}

}  // namespace k9r
