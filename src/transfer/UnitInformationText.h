#pragma once

#include <span>
#include <string>
#include <string_view>

namespace k9r {

class UserInterface;

// The unit information as the setup's fields hold it. A code byte that is
// no digit is said in a message, once per byte, and stands in the text as
// "ERROR SERIAL-NUMBER".

inline constexpr const char* kSerialNumberError = "ERROR SERIAL-NUMBER";

// Whether a text of the unit information holds a code byte that is no digit.
bool HasBadDigit(std::string_view text);

// RC_ID_CODE from the texts of the cells 1080-1087.
std::string IdCodeText(UserInterface& ui, std::span<const std::string> idCells);
// SERIAL_NUMBER_TXT from READ_MODTYPE_SN: eight code bytes separated by
// blanks. A bad byte replaces what came before it with the error text, and
// the error digit and the later digits follow it.
std::string SerialNumberText(UserInterface& ui, std::string_view serialNumberBytes);

}  // namespace k9r
