// The single line of a setup's image file: whatever parses builds back into
// a line that parses to the same cells.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "files/ImageLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  const auto cells = k9r::ParseImageLine(line);
  if (!cells) return 0;
  const auto rebuilt = k9r::BuildImageLine(*cells);
  k9r::fuzz::Require(rebuilt.has_value(), "parsed cells build an image line");
  k9r::fuzz::Require(k9r::ParseImageLine(*rebuilt) == cells, "a built image line parses to the same cells");
  return 0;
}
