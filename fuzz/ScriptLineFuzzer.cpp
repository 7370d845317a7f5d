// One line of a k9r script: it splits into words and quoted texts, or is
// refused with a ScriptError and nothing else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "script/ScriptTokens.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  try {
    for (const k9r::ScriptToken& token : k9r::TokenizeScriptLine(line)) {
      k9r::fuzz::Require(token.quoted || !token.text.empty(), "an unquoted word is never empty");
      k9r::fuzz::Require(token.text.size() <= line.size(), "a word is no longer than its line");
    }
  } catch (const k9r::ScriptError&) {
  }
  return 0;
}
