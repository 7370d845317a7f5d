// The main file of a setup (*.K9S) as a load reads it: bytes in a code page,
// lines, the table of 22 texts and the fields and remarks in them. A field
// and a remark go back to the lines they came from.
#include <cstddef>
#include <cstdint>
#include <string>

#include "CodePageChoice.h"
#include "FuzzCheck.h"
#include "files/CodePage.h"
#include "files/SetupFile.h"
#include "files/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const k9r::fuzz::CodePageFile file = k9r::fuzz::SplitCodePageFile(data, size);
  const std::string text = k9r::DecodeFileBytes(file.bytes, file.codePage);
  k9r::fuzz::Require(k9r::IsValidUtf8(text), "a decoded file is UTF-8");
  const auto lines = k9r::SplitLines(text);
  const k9r::MainFileTable table = k9r::MainFileTableFromLines(lines);
  for (const k9r::MainFileFieldLine& entry : k9r::kMainFileFieldLines) {
    const std::string& line = table[static_cast<std::size_t>(entry.line)];
    k9r::fuzz::Require(k9r::FieldToLine(k9r::FieldFromLine(line)) == line, "a field saves as the line it came from");
  }
  const std::string remark = k9r::RemarkFromLines(lines);
  k9r::fuzz::Require(k9r::RemarkFromLines(k9r::RemarkToLines(remark)) == remark, "a remark saves as it loaded");
  return 0;
}
