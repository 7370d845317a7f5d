#pragma once

#include <string>

#include "editor/Controls.h"
#include "words/BuiltInTexts.h"

namespace k9r {

class ControlSet;
class SetupImage;
class UserInterface;

// The editors of the six button pairs: the pair buttons that open the mode
// panel, the mode, key-function and interlock lists that show what a mode
// preset set, the emergency-stop lists that write the pair's bypass bit,
// and the frames and captions of the pair's delay lists.
class PairEditing {
 public:
  // Emergency-stop lists: two per pair, 2p for the first key, 2p + 1 for the second.
  static constexpr int kEmsListCount = 12;
  // Pair / Mode, 1st Key, EMS, 2nd Key, EMS, Interlock / Delay.
  static constexpr int kPairColumnCount = 6;

  PairEditing(ControlSet& controls, SetupImage& image, UserInterface& ui);

  Button& FUNC_MODE_SELECT(int pair) const;
  Choice& MODELTYPE_NO(int pair) const;
  Choice& UP_FUNC(int pair) const;
  Choice& DOWN_FUNC(int pair) const;
  Choice& INTERLOCK_UD(int pair) const;
  Choice& CONTROL_FUNC_UD(int index) const;
  Choice& List(PairList list, int pair) const;
  Frame& INTERLOCK_DELAY_TIME_UPDN(int pair) const;
  Frame& ACCDELAYUP(int pair) const;
  Frame& ACCDELAY_DOWN(int pair) const;
  // The "Acc. Delay " and "Delay times " captions of a pair; a mode preset
  // shows one of them.
  Label& AccDelayCaption(int pair) const;
  Label& DelayTimesCaption(int pair) const;
  Label& InterlockDelayCaption(int pair) const;
  // The "sec" after one of the pair's delay lists.
  Label& DelayUnit(int pair, PairDelay delay) const;
  // Holds the editor of pair 5 (R5/R6), which only the six-pair unit has.
  Frame& PairFiveFrame() const;

  // The pair whose mode panel was opened last, or which the decoding or a
  // preset's reset worked on last: the interlock frame of this pair follows
  // any interlock list's change. The dump calls it BUTTON_MODEL.
  int PairInFocus() const { return pairInFocus_; }
  void FocusPair(int pair) { pairInFocus_ = pair; }

  void MoveFocusOnEnter(int index, int& key);
  void FollowInterlockChoice(int index);
  void StoreEmsChoice(int index);
  // Writes the bypass bit of the pair that emergency-stop list `index`
  // belongs to; an index outside 0-11 writes nothing.
  void StoreBypassBit(int index, int value);

  // Makes a pair list show an item, as the mode presets do: the interlock
  // list by its text, so that its text-change handling runs. A list built
  // without a language file lacks the R-key group items (and pair 5's mode
  // list Modes 21-25); the missing items are added first, in the order a
  // language file gives them.
  void ShowItem(PairList list, int pair, int item);

 private:
  void BuildPair(int pair);
  // A label with its built-in caption.
  Label& AddLabel(const std::string& name);

  ControlSet& controls_;
  SetupImage& image_;
  UserInterface& ui_;
  int pairInFocus_ = 0;
};

}  // namespace k9r
