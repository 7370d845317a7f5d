#pragma once

#include "words/BuiltInTexts.h"

#include <initializer_list>
#include <span>
#include <string_view>

#include "editor/Controls.h"

namespace k9r {

class ControlSet;
class PairEditing;
struct EditorFeatures;

// The mode picker SELECT_MODETYPE laid over the window: 25 mode buttons,
// each in its frame of M1 with three Label3 captions naming the interlock
// setting and the two keys' functions, and EXIT_SELECT_MODE. A pair
// button opens it with the modes that pair may take.
class ModePanel {
 public:
  static constexpr int kModeCount = kModeItemCount;
  static constexpr int kCaptionsPerMode = 3;
  static constexpr int kCaptionCount = kModeCount * kCaptionsPerMode;

  // A mode description: its text, and the label that goes on with it
  // under the text (empty when the description has one label).
  struct Description {
    std::string_view label;
    std::string_view continuation;
  };

  ModePanel(ControlSet& controls, PairEditing& pairs, const EditorFeatures& features);

  static std::span<const Description> Descriptions();

  Frame& SELECT_MODETYPE() const;
  Button& EXIT_SELECT_MODE() const;
  // Mode n = 1..25.
  Button& ModeButton(int mode) const;
  Frame& ModeFrame(int mode) const;
  // The first of the mode's three Label3 elements.
  static int FirstCaptionOfMode(int mode);
  // M1 element of the mode.
  static int FrameOfMode(int mode);
  // The language-file line that names Label3 element `element`, or -1.
  static int ModePictureLine(int element);

  // A mode is offered when its button and the frame around it are enabled.
  bool ModeOffered(int mode) const;

  // Label3 elements first..last.
  void SetCaptionsEnabled(int first, int last, bool enabled);
  void SetModeButtonsEnabled(std::initializer_list<int> modes, bool enabled);

  // A pair button's click: the pair comes into focus and the panel opens
  // with the modes it may take.
  void OpenFor(int pair);

  // Whether the panel, opened for the pair now, would offer the mode.
  bool OffersModeTo(int pair, int mode) const;
  // A mode chosen in the pair's own Mode list: the pair's button and then
  // the mode's button, so the pair gets exactly what the panel gives it.
  // A mode the panel would not offer the pair changes nothing; returns
  // whether the mode was applied.
  bool ChooseModeFor(int pair, int mode);

 private:
  // What a pair button does to a mode button.
  enum class Offer { Offered, Withheld, Unchanged };
  Offer OfferTo(int pair, int mode) const;
  bool StartsRKeyGroup(int pair) const;
  bool StartsThreePairGroup(int pair) const;

  ControlSet& controls_;
  PairEditing& pairs_;
  const EditorFeatures& features_;
};

}  // namespace k9r
