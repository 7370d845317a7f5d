/*
 * Fills %1-%9 in one left-to-right pass, copying each argument without scanning it again.
 */
#include "core/TextArguments.h"

namespace k9r {

std::string FillArguments(const std::string& text, const std::vector<std::string>& arguments) {
  std::string filled;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool placeholder = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
    // "%1" is index 0; with one argument, "%3" is copied as it stands.
    const std::size_t index = placeholder ? static_cast<std::size_t>(text[i + 1] - '1') : 0;
    if (placeholder && index < arguments.size()) {
      filled += arguments[index];
      ++i;
    } else {
      filled += text[i];
    }
  }
  return filled;
}

}  // namespace k9r
