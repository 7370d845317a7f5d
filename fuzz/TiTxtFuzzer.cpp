// The demo unit's memory file (TI-TXT): whatever reads writes back as a file
// that reads to the same sections.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <variant>

#include "FuzzCheck.h"
#include "device/TiTxt.h"

namespace {

// Compares sections in order by address and bytes alone; a different count, a different order or
// different bytes in any section make the two lists differ.
bool SameSections(const std::vector<k9r::TiTxtSection>& a, const std::vector<k9r::TiTxtSection>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].address != b[i].address || a[i].bytes != b[i].bytes) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  const auto read = k9r::ReadTiTxt(in);
  // Input that ReadTiTxt does not turn into a list of sections holds the variant's other
  // alternative and is skipped without a check.
  const auto* sections = std::get_if<std::vector<k9r::TiTxtSection>>(&read);
  if (!sections) return 0;
  std::ostringstream written;
  k9r::WriteTiTxt(written, *sections);
  std::istringstream again(written.str());
  const auto reread = k9r::ReadTiTxt(again);
  const auto* same = std::get_if<std::vector<k9r::TiTxtSection>>(&reread);
  // A written file that fails to read leaves same null, which breaks the promise just as different
  // sections do.
  k9r::fuzz::Require(same && SameSections(*sections, *same), "written TI-TXT reads to the same sections");
  return 0;
}
