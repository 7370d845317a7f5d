#pragma once

namespace k9r {

// The step a read or write of a unit is at, for a progress display that
// names it beside the percent.
enum class LinkStep { Connecting, Reading, Erasing, Writing, Verifying };

// The step in a word, lower case: "connecting", "reading", "erasing",
// "writing", "verifying".
const char* LinkStepWord(LinkStep step);

}  // namespace k9r
