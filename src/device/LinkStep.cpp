#include "device/LinkStep.h"

namespace k9r {

// Names each link step in one lower-case word; a value outside the enumeration gets an empty
// string.
const char* LinkStepWord(LinkStep step) {
  switch (step) {
    case LinkStep::Connecting: return "connecting";
    case LinkStep::Reading: return "reading";
    case LinkStep::Erasing: return "erasing";
    case LinkStep::Writing: return "writing";
    case LinkStep::Verifying: return "verifying";
  }
  return "";
}

}  // namespace k9r
