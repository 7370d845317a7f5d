#pragma once

#include "editor/Controls.h"

namespace k9r {

class ControlSet;
class PairEditing;
class SetupImage;

// The START key's emergency-stop choice and the F1 key of the standard
// unit. The F1 key has no byte of its own: it shares the function byte of
// pair 5 (which only the six-pair unit has) and pair 5's second-key delay.
class StartF1Keys {
 public:

  StartF1Keys(ControlSet& controls, SetupImage& image, PairEditing& pairs);

  Choice& F1_MODE() const;
  Choice& CONTROL_FUNC_F1() const;
  Choice& R0_KEY_EMS() const;
  Frame& ACCDELAY_DOWN_F1() const;

  // The delay for a Normal F1 key, the emergency-stop choice for a Toggle one.
  void ShowModeControls();

 private:
  void StoreF1Function();
  void StoreF1Ems();
  void StoreStartKeyEms();

  ControlSet& controls_;
  SetupImage& image_;
  PairEditing& pairs_;
};

}  // namespace k9r
