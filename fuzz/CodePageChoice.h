#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace k9r::fuzz {

// The first byte picks the code page a file is read in: the Western one the
// program starts with or the double-byte Traditional Chinese one, whose
// lead and trail bytes are where a decoder goes wrong. The rest is the file.
struct CodePageFile {
  std::string codePage;
  std::string_view bytes;
};

inline CodePageFile SplitCodePageFile(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return {"WINDOWS-1252", {}};
  return {(data[0] & 1) ? "BIG5" : "WINDOWS-1252", {reinterpret_cast<const char*>(data) + 1, size - 1}};
}

}  // namespace k9r::fuzz
