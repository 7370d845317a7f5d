// The image file of `k9r write`/`k9r read`: whatever parses prints as an
// image that parses to the same bytes.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzCheck.h"
#include "files/ImageFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string error;
  const auto image = k9r::ParseImageFile(in, error);
  if (!image) {
    k9r::fuzz::Require(!error.empty(), "a refused image file says why");
    return 0;
  }
  std::ostringstream printed;
  k9r::PrintImage(printed, *image);
  std::istringstream again(printed.str());
  k9r::fuzz::Require(k9r::ParseImageFile(again, error) == image, "a printed image parses to the same bytes");
  return 0;
}
