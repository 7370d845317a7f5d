/*
 * Turns the code-byte texts of the unit information into digit texts for the setup's fields. For
 * each byte that is no digit code, it shows an error message and writes kSerialNumberError.
 */
#include "transfer/UnitInformationText.h"

#include <optional>

#include "core/DigitCode.h"
#include "core/UserInterface.h"

namespace k9r {

namespace {

std::string TwoDigits(std::string text) { return text.size() == 1 ? "0" + text : text; }

// The digit of a code byte text, or the error text after saying so.
std::optional<char> DigitOrMessage(UserInterface& ui, std::string_view codeByteText) {
  if (const auto digit = DigitOfCodeByteText(codeByteText)) return digit;
  ui.ShowMessage(MessageIcon::Error, " K9R Message", "==ERROR SERIAL-NUMBER==", MessageButtons::Ok);
  // The busy state is cleared at every bad byte.
  ui.SetBusy(false);
  return std::nullopt;
}

}  // namespace

bool HasBadDigit(std::string_view text) { return text.find(kSerialNumberError) != std::string_view::npos; }

std::string IdCodeText(UserInterface& ui, std::span<const std::string> idCells) {
  std::string id;
  for (const std::string& cell : idCells) {
    const auto digit = DigitOrMessage(ui, TwoDigits(cell));
    // A bad cell adds the error text in its place, and the later cells still follow.
    id += digit ? std::string(1, *digit) : kSerialNumberError;
  }
  return id;
}

std::string SerialNumberText(UserInterface& ui, std::string_view serialNumberBytes) {
  std::string serial;
  std::string_view rest = serialNumberBytes;
  for (int digit = 0; digit < 8; ++digit) {
    const std::size_t blank = rest.find(' ');
    const std::string codeByte(rest.substr(0, blank));
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    const auto shown = DigitOrMessage(ui, TwoDigits(codeByte));
    // A bad byte replaces the text so far with the error text twice, and later digits follow it.
    // Bytes past the eighth are ignored.
    serial = shown ? serial + *shown : std::string(kSerialNumberError) + kSerialNumberError;
  }
  return serial;
}

}  // namespace k9r
