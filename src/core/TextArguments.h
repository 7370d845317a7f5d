#pragma once

#include <string>
#include <vector>

namespace k9r {

// Replaces "%1" ... "%9" in `text` by the arguments, in one pass: an
// argument that holds "%2" stays as it is, and a placeholder without an
// argument stays too. Texts with their arguments apart can be translated
// as a whole and filled in afterwards.
std::string FillArguments(const std::string& text, const std::vector<std::string>& arguments);

}  // namespace k9r
