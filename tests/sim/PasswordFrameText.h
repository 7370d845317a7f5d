#pragma once

#include <string>

#include "core/SetupImage.h"
#include "device/ProductData.h"

namespace k9r {

// The password frame as hex text, without its checksum.
inline std::string PasswordFrameText(const LoaderPassword& password) {
  std::string text = "80102424E0FF2000";
  for (std::uint8_t byte : password) text += ByteText(byte);
  return text;
}

}  // namespace k9r
