#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace k9r {

// A part of a parameterised test's name from a case's text: letters and
// digits as they are, anything else as '_', and "Empty" for no text.
inline std::string TestNameOf(std::string_view text) {
  if (text.empty()) return "Empty";
  std::string name;
  for (char c : text) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

}  // namespace k9r
