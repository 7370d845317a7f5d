/*
 * Builds the mode picker's controls by name into a ControlSet, and decides each time a pair button
 * opens the picker which mode buttons and Label3 captions are enabled. The constructor registers
 * frames, buttons, captions and description labels, and hooks every pair's FUNC_MODE_SELECT to
 * OpenFor. The getters later find the same controls again by those names, so the names built in
 * the constructor and in the getters must match. Static tables map each mode to its M1 frame and
 * first caption, and each caption to a language-file line. OfferTo and the feature flags decide
 * what is enabled.
 */
#include "editor/ModePanel.h"

#include <array>
#include <map>

#include "core/ByteMap.h"
#include "editor/ControlSet.h"
#include "words/EditorFeatures.h"
#include "editor/PairEditing.h"

namespace k9r {

namespace {

// Where each mode button sits: its M1 frame and its first Label3 caption.
struct ModeBox {
  // M1 element framing the mode; frames are not in mode order, so Mode 5 sits in frame 7.
  int frame;
  // Index of the first of the mode's three consecutive Label3 elements; the 25 values are distinct
  // multiples of 3 from 0 to 72, so each element 0..74 belongs to exactly one mode.
  int firstCaption;
};
// Indexed by mode - 1: Mode 6 is {6, 18}, so it owns frame 6 and captions 18, 19 and 20.
constexpr ModeBox kModeBoxes[ModePanel::kModeCount] = {
    {0, 0},   {1, 3},   {2, 6},   {3, 9},   {7, 12},  {6, 18},  {5, 15},  {4, 21},  {11, 33},
    {10, 30}, {9, 27},  {8, 24},  {15, 45}, {14, 42}, {13, 39}, {12, 36}, {19, 57}, {18, 54},
    {17, 51}, {16, 48}, {20, 60}, {21, 63}, {22, 66}, {23, 69}, {24, 72},
};

// The language-file line of each Label3 caption (Mode 25's have none).
constexpr int kModePictureLines[] = {
    100, 100, 41,  42,  100, 100, 42,  101, 100, 42,  101, 101, 39,  40,  42,  102, 102, 42,
    102, 102, 41,  41,  100, 102, 103, 103, 44,  103, 103, 43,  102, 101, 42,  42,  100, 102,
    170, 170, 41,  38,  38,  41,  37,  101, 42,  41,  37,  37,  181, 182, 184, 101, 101, 41,
    100, 101, 41,  42,  170, 170, 181, 183, 184, 101, 100, 42,  101, 100, 41,  185, 186, 41,
};

// The English item texts those lines carry for Modes 1-17.
const std::map<int, std::string>& EnglishPictureTexts() {
  // Built once on first call. DesignCaption reads it with at(), which throws for a line not listed
  // here, so every line that a Mode 1-17 caption points to must be in this map.
  static const std::map<int, std::string> texts{
      {37, "3 Speed"},        {38, "Digital 4S"}, {39, "On"},         {40, "Off"},
      {41, "Interlock"},      {42, "Non-Interlock"},                  {43, "Control by EMS"},
      {44, "Bypass EMS"},     {100, "Normal"},    {101, "Toggle"},    {102, "Dual Motor"},
      {103, "Combination"},   {170, "Dual Motor(1)"},
  };
  return texts;
}

// Modes 18-25 carry placeholders until a language file names them.
constexpr int kFirstPlaceholderMode = 18;
// Indexed by caption slot 0..2.
constexpr const char* kPlaceholderCaptions[ModePanel::kCaptionsPerMode] = {"XXXXXX", "XXXXXX", "XXXXXXXXX"};

std::string DesignCaption(int mode, int slot) {
  if (mode >= kFirstPlaceholderMode) return kPlaceholderCaptions[slot];
  return EnglishPictureTexts().at(ModePanel::ModePictureLine(ModePanel::FirstCaptionOfMode(mode) + slot));
}

// The descriptions of the less obvious key functions. Each continuation
// begins with the blanks that put it under the text after the name.
struct DescriptionText {
  // Control names: label receives text, and continuation, when not empty, receives continuation.
  ModePanel::Description labels;
  std::string_view text;
  std::string_view continuation;
};
// The constructor gives each label its text; Descriptions() exposes only the label pairs.
constexpr DescriptionText kDescriptions[] = {
    {{"Label12", "Label26"},
     "Dual Motor     When 1st step pushbutton is pressed, the 1st step relay turn ON, if 2nd step is being pressed "
     "then 2nd step relay turn ON ",
     "                          and 1st step relay turn OFF. (For dual motor hoist)"},
    {{"Label14", "Label16"},
     "Dual Motor(1)  The main characteristic of Dual Motor (1) is same as Dual Motor except the 1st step relay will "
     "not be activated (bypass) ",
     "                           while pushbutton is returning from 2nd step to 1st step."},
    {{"Label15", "Label27"},
     "Combination When the two pushbuttons are being pressed simultaneously, it would result for an additional relay "
     "output(as toggle) to suit ",
     "                        some of the special application such as lighting system (No any extra pushbutton "
     "required to save the space and cost)"},
    {{"Label24", ""}, "3 speeds       By pressing the START key, it could control up to 3 speeds.", ""},
    {{"Label25", "Label28"},
     "Digital 4S       By pressing the START key, it could simulate the digital signal with the binary combination of "
     "relay output to control the digital ",
     "                          interface devices up to 4 speeds such as frequency inverter."},
};

// Copies the label pairs out at compile time, so Descriptions() can return a span over a static
// array that holds no texts.
constexpr auto DescriptionLabels() {
  std::array<ModePanel::Description, std::size(kDescriptions)> labels{};
  for (std::size_t i = 0; i < labels.size(); ++i) labels[i] = kDescriptions[i].labels;
  return labels;
}
constexpr auto kDescriptionLabels = DescriptionLabels();

// Modes 18-21 and 24 wait for the feature flags and the pair buttons;
// Mode 25 has no preset at all.
bool EnabledAtDesign(int mode) { return mode <= 17 || mode == 22 || mode == 23; }

// The frames of Modes 22-24 wait for their feature flags.
bool FrameEnabledAtDesign(int frame) { return frame < 21 || frame > 23; }

}  // namespace

// Registers every control before any getter can look it up; the order of the Add calls matters
// only for Label3, whose elements go in element order.
ModePanel::ModePanel(ControlSet& controls, PairEditing& pairs, const EditorFeatures& features)
    : controls_(controls), pairs_(pairs), features_(features) {
  // The picker starts hidden; OpenFor shows it, and ModePresets hides it again.
  controls.Add<Frame>("SELECT_MODETYPE").SetVisible(false);
  for (int frame = 0; frame < kModeCount; ++frame) {
    // Frames 21-23, those of Modes 22-24, start disabled.
    controls.Add<Frame>(Indexed("M1", frame)).SetEnabled(FrameEnabledAtDesign(frame));
  }
  for (int mode = 1; mode <= kModeCount; ++mode) {
    const std::string name = "MODE" + std::to_string(mode) + "_BOX";
    // The button caption is "Mode n"; Modes 18-21, 24 and 25 start disabled.
    controls.Add<Button>(name, "Mode " + std::to_string(mode)).SetEnabled(EnabledAtDesign(mode));
  }
  // Label3 elements in index order; each takes its mode's design state.
  struct CaptionOwner {
    int mode;
    int slot;
  };
  // Inverse of kModeBoxes, so that element 18 maps to {6, 0}. It is needed because captions are
  // added in element order while the modes own them out of order.
  std::array<CaptionOwner, kCaptionCount> owners{};
  for (int mode = 1; mode <= kModeCount; ++mode) {
    for (int slot = 0; slot < kCaptionsPerMode; ++slot) {
      owners[static_cast<std::size_t>(FirstCaptionOfMode(mode) + slot)] = {mode, slot};
    }
  }
  for (int element = 0; element < kCaptionCount; ++element) {
    const CaptionOwner& owner = owners[static_cast<std::size_t>(element)];
    // Each caption starts enabled or disabled together with its mode's button.
    controls.Add<Label>(Indexed("Label3", element), DesignCaption(owner.mode, owner.slot))
        .SetEnabled(EnabledAtDesign(owner.mode));
  }
  controls.Add<Button>("EXIT_SELECT_MODE", "EXIT");
  for (const DescriptionText& description : kDescriptions) {
    controls.Add<Label>(std::string(description.labels.label), std::string(description.text));
    // The "3 speeds" description has no continuation label, so no control with an empty name is
    // added.
    if (!description.labels.continuation.empty()) {
      controls.Add<Label>(std::string(description.labels.continuation), std::string(description.continuation));
    }
  }
  for (int pair = 0; pair < bytemap::kPairCount; ++pair) {
    // The handlers capture this, so the panel must outlive any click on a pair button.
    pairs.FUNC_MODE_SELECT(pair).OnClick([this, pair] { OpenFor(pair); });
  }
}

// A span over the compile-time array, valid for the whole run.
std::span<const ModePanel::Description> ModePanel::Descriptions() { return kDescriptionLabels; }

Frame& ModePanel::SELECT_MODETYPE() const { return controls_.Get<Frame>("SELECT_MODETYPE"); }
Button& ModePanel::EXIT_SELECT_MODE() const { return controls_.Get<Button>("EXIT_SELECT_MODE"); }

// Builds the same name as the constructor does: Mode 7 is "MODE7_BOX".
Button& ModePanel::ModeButton(int mode) const {
  return controls_.Get<Button>("MODE" + std::to_string(mode) + "_BOX");
}

Frame& ModePanel::ModeFrame(int mode) const { return controls_.Get<Frame>(Indexed("M1", FrameOfMode(mode))); }

// mode must be 1..25; both tables are indexed without a check.
int ModePanel::FirstCaptionOfMode(int mode) { return kModeBoxes[mode - 1].firstCaption; }
int ModePanel::FrameOfMode(int mode) { return kModeBoxes[mode - 1].frame; }

// Bounds-checked, unlike the two lookups above. Elements 72-74 (Mode 25) and any negative index
// give -1.
int ModePanel::ModePictureLine(int element) {
  if (element < 0 || element >= static_cast<int>(std::size(kModePictureLines))) return -1;
  return kModePictureLines[element];
}

// Reads only the current control states, so the answer reflects the last OpenFor,
// SetModeButtonsEnabled or design state.
bool ModePanel::ModeOffered(int mode) const { return ModeButton(mode).Enabled() && ModeFrame(mode).Enabled(); }

// Inclusive range: (57, 59) touches three elements, which are one mode's captions.
void ModePanel::SetCaptionsEnabled(int first, int last, bool enabled) {
  for (int element = first; element <= last; ++element) {
    controls_.Get<Label>(Indexed("Label3", element)).SetEnabled(enabled);
  }
}

void ModePanel::SetModeButtonsEnabled(std::initializer_list<int> modes, bool enabled) {
  for (int mode : modes) ModeButton(mode).SetEnabled(enabled);
}

// Modes 1-5, 22 and 23 suit every pair, and Modes 18 and 19 keep what
// start-up or the first pair gave them; the rest depend on the pair.
ModePanel::Offer ModePanel::OfferTo(int pair, int mode) const {
  const auto offeredIf = [](bool offered) { return offered ? Offer::Offered : Offer::Withheld; };
  if (mode >= 6 && mode <= 17) return offeredIf(pair == 0);
  // At pair 0 without the three-function feature, and at every other pair, Modes 18 and 19 stay as
  // they were instead of being withheld.
  if (mode == 18 || mode == 19) return pair == 0 && features_.threeFunction ? Offer::Offered : Offer::Unchanged;
  // Example: pair 3 with koreaFunction set gets Offered; every other pair gets Withheld.
  if (mode == 20 || mode == 21) return offeredIf(StartsRKeyGroup(pair));
  if (mode == 24) return offeredIf(StartsThreePairGroup(pair));
  if (mode == 25) return Offer::Withheld;
  return Offer::Unchanged;
}

// The R-key group (Modes 20 and 21) starts at pair R1/R2 only.
bool ModePanel::StartsRKeyGroup(int pair) const { return pair == 3 && features_.koreaFunction; }

// The three-pair group (Mode 24) starts at pair South/North only.
bool ModePanel::StartsThreePairGroup(int pair) const { return pair == 2 && features_.groupInterlock; }

// Order matters here. The pair comes into focus first, so the mode button clicked next applies to
// it, because ModePresets reads PairInFocus.
void ModePanel::OpenFor(int pair) {
  pairs_.FocusPair(pair);
  SELECT_MODETYPE().SetVisible(true);

  for (int mode = 1; mode <= kModeCount; ++mode) {
    const Offer offer = OfferTo(pair, mode);
    // Unchanged leaves a button as the previous opening or start-up left it.
    if (offer != Offer::Unchanged) ModeButton(mode).SetEnabled(offer == Offer::Offered);
  }

  // Captions 0-14 (Modes 1-5) and 63-68 (Modes 22 and 23) are never touched here.
  if (pair == 0) {
    // Elements 15-47 are Modes 6-16; Mode 17's captions sit at 57-59.
    SetCaptionsEnabled(15, 47, true);
    if (features_.threeFunction) {
      // Elements 48-62 cover Modes 17-21; the code below overrides 48-50 and 60-62.
      SetCaptionsEnabled(48, 62, true);
    } else {
      SetCaptionsEnabled(57, 59, true);
    }
  } else {
    // Other pairs lose the captions of Modes 6-20. With three-function set, 51-56 (Modes 19 and
    // 18) come back, but Mode 17's captions at 57-59 stay off.
    SetCaptionsEnabled(15, 59, false);
    if (features_.threeFunction) {
      SetCaptionsEnabled(48, 62, true);
      SetCaptionsEnabled(57, 59, false);
    }
  }
  // Runs after the branches above, so Mode 20's captions always follow the R-key rule, even at
  // pair 0, where 48-62 was just enabled.
  SetCaptionsEnabled(48, 50, StartsRKeyGroup(pair));
  // Mode 21's captions.
  SetCaptionsEnabled(60, 62, StartsRKeyGroup(pair));
  // Mode 24's captions; elements 72-74 belong to Mode 25 and are always off.
  SetCaptionsEnabled(69, 71, StartsThreePairGroup(pair));
  SetCaptionsEnabled(72, 74, false);
}

// Predicts the result without changing anything. Unchanged falls back on the button's current
// state, so for Modes 1-5, 22 and 23, and for 18 and 19 when they are not offered, the answer
// depends on earlier openings. Modes out of range give false before any table lookup.
bool ModePanel::OffersModeTo(int pair, int mode) const {
  if (mode < 1 || mode > kModeCount) return false;
  const Offer offer = OfferTo(pair, mode);
  const bool buttonEnabled = offer == Offer::Unchanged ? ModeButton(mode).Enabled() : offer == Offer::Offered;
  return buttonEnabled && ModeFrame(mode).Enabled();
}

// The pair's button is clicked first, so that its OpenFor handler sets the focus and the button
// states before the mode's click reaches ModePresets.
bool ModePanel::ChooseModeFor(int pair, int mode) {
  if (!OffersModeTo(pair, mode)) return false;
  pairs_.FUNC_MODE_SELECT(pair).Click();
  ModeButton(mode).Click();
  return true;
}

}  // namespace k9r
