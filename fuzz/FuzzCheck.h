#pragma once

#include <cstdio>
#include <cstdlib>

namespace k9r::fuzz {

// A property a parser promises for every input; libFuzzer keeps the input
// that breaks it.
inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken promise: %s\n", what);
  std::abort();
}

}  // namespace k9r::fuzz
