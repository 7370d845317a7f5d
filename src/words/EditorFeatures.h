#pragma once

namespace k9r {

// The mode families this build offers beyond the first seventeen modes.
// Every release has them all; a window without one hides its modes and
// keeps its captions out of the language file's reach.
struct EditorFeatures {
  bool threeFunction = true;   // Modes 18-22 beside the first pair's modes
  bool koreaFunction = true;   // the R-key group, Modes 20 and 21
  bool toggleNormal = true;    // Modes 22 and 23
  bool groupInterlock = true;  // the three-pair group, Mode 24
};

}  // namespace k9r
