/*
 * Builds and serves the controls of the button pairs and writes the emergency-stop bypass bit when
 * the user picks an item. The constructor creates the column titles, then each pair's button,
 * lists, frames and captions, and finally the hidden pair-5 frame. The accessors look controls up
 * by indexed name in the shared control set. ShowItem is how the presets fill a pair's lists. The
 * handlers tie list events to the image: an interlock text change shows or hides the delay frame
 * of the pair in focus. An emergency-stop selection mirrors into its partner list and stores the
 * bit through the settings codec, then directly in the image.
 */
#include "editor/PairEditing.h"

#include <algorithm>
#include <cctype>

#include "core/ByteMap.h"
#include "core/PairSettingsCodec.h"
#include "core/SetupImage.h"
#include "core/UserInterface.h"
#include "editor/ControlSet.h"
#include "setup/SettingsEdit.h"
#include "words/BuiltInTexts.h"

namespace k9r {

namespace {

// The key code the pair buttons turn into a Tab.
constexpr int kEnterKey = 13;

std::string UpperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

}  // namespace

// Titles are added first, so their controls are created before any pair's controls.
PairEditing::PairEditing(ControlSet& controls, SetupImage& image, UserInterface& ui)
    : controls_(controls), image_(image), ui_(ui) {
  // The titles over the pairs' columns.
  for (int column = 0; column < kPairColumnCount; ++column) AddLabel(Indexed("PAIR_COLUMN_TITLE", column));
  // Pair 5's controls are built like the others; only the frame added next is hidden.
  for (int pair = 0; pair < bytemap::kPairCount; ++pair) BuildPair(pair);
  controls_.Add<Frame>("PAIR5_FRAME").SetVisible(false);
}

Label& PairEditing::AddLabel(const std::string& name) { return controls_.Add<Label>(name, BuiltInCaption(name)); }

// Every control name is the list or control base name indexed by the pair, except the
// emergency-stop lists, which use 2p and 2p + 1.
void PairEditing::BuildPair(int pair) {
  const auto addList = [&](PairList list) -> Choice& {
    const std::string name = Indexed(PairListArray(list), pair);
    return controls_.Add<Choice>(name, BuiltInItems(name));
  };
  const std::string buttonName = Indexed("FUNC_MODE_SELECT", pair);
  Button& pairButton = controls_.Add<Button>(buttonName, BuiltInCaption(buttonName));
  // The handler may clear the key, which stops the button from handling Enter itself.
  pairButton.OnKeyPress([this, pair](int& key) { MoveFocusOnEnter(pair, key); });

  addList(PairList::Mode);
  addList(PairList::FirstKey);
  addList(PairList::SecondKey);
  // Only the interlock list reacts to text changes; the mode and key lists have no handlers.
  addList(PairList::Interlock).OnTextChange([this, pair] { FollowInterlockChoice(pair); });
  // For pair 3 these are lists 6 and 7; each passes its own index to StoreEmsChoice.
  for (int index : {2 * pair, 2 * pair + 1}) {
    const std::string name = Indexed("CONTROL_FUNC_UD", index);
    controls_.Add<Choice>(name, BuiltInItems(name)).OnSelect([this, index] { StoreEmsChoice(index); });
  }

  // A pair starts as Normal / Normal / Non-Interlock, which has no interlock delay.
  controls_.Add<Frame>(Indexed("INTERLOCK_DELAY_TIME_UPDN", pair)).SetVisible(false);
  controls_.Add<Frame>(Indexed("ACCDELAYUP", pair));
  AddLabel(Indexed("ACCTEXT_up", pair));
  controls_.Add<Frame>(Indexed("ACCDELAY_DOWN", pair));
  // The Label1 numbers of a pair's captions and units come from this table, so the same lookup
  // finds them again in the accessors below.
  const DelayCaptionLabels& labels = DelayCaptionLabelsOf(pair);
  AddLabel(Indexed("Label1", labels.accDelay));
  AddLabel(Indexed("Label1", labels.delayTimes)).SetVisible(false);
  AddLabel(Indexed("Label1", labels.interlockDelay));
  for (int unit : labels.units) AddLabel(Indexed("Label1", unit));
}

Button& PairEditing::FUNC_MODE_SELECT(int pair) const {
  return controls_.Get<Button>(Indexed("FUNC_MODE_SELECT", pair));
}

Choice& PairEditing::MODELTYPE_NO(int pair) const {
  return controls_.Get<Choice>(Indexed("MODELTYPE_NO", pair));
}

Choice& PairEditing::UP_FUNC(int pair) const { return controls_.Get<Choice>(Indexed("UP_FUNC", pair)); }
Choice& PairEditing::DOWN_FUNC(int pair) const { return controls_.Get<Choice>(Indexed("DOWN_FUNC", pair)); }

Choice& PairEditing::INTERLOCK_UD(int pair) const {
  return controls_.Get<Choice>(Indexed("INTERLOCK_UD", pair));
}

Choice& PairEditing::CONTROL_FUNC_UD(int index) const {
  return controls_.Get<Choice>(Indexed("CONTROL_FUNC_UD", index));
}

// Mode falls out of the switch to the mode list, which is also what any other value returns.
Choice& PairEditing::List(PairList list, int pair) const {
  switch (list) {
    case PairList::FirstKey: return UP_FUNC(pair);
    case PairList::SecondKey: return DOWN_FUNC(pair);
    case PairList::Interlock: return INTERLOCK_UD(pair);
    case PairList::Mode: break;
  }
  return MODELTYPE_NO(pair);
}

// With a list of 20 items and item 22 wanted, items 20, 21 and 22 are copied from the full list.
// When the full list is shorter than the item, nothing is shown.
void PairEditing::ShowItem(PairList list, int pair, int item) {
  Choice& shown = List(list, pair);
  const auto& fullItems = FullPairItems(list);
  for (int added = shown.ListCount(); added <= item && added < static_cast<int>(fullItems.size()); ++added) {
    shown.AddItem(fullItems[static_cast<std::size_t>(added)]);
  }
  if (item >= shown.ListCount()) return;
  if (list == PairList::Interlock) {
    shown.SetText(shown.Items()[static_cast<std::size_t>(item)]);
  } else {
    shown.Select(item);
  }
}

Frame& PairEditing::INTERLOCK_DELAY_TIME_UPDN(int pair) const {
  return controls_.Get<Frame>(Indexed("INTERLOCK_DELAY_TIME_UPDN", pair));
}

Frame& PairEditing::ACCDELAYUP(int pair) const { return controls_.Get<Frame>(Indexed("ACCDELAYUP", pair)); }

Frame& PairEditing::ACCDELAY_DOWN(int pair) const {
  return controls_.Get<Frame>(Indexed("ACCDELAY_DOWN", pair));
}

Label& PairEditing::AccDelayCaption(int pair) const {
  return controls_.Get<Label>(Indexed("Label1", DelayCaptionLabelsOf(pair).accDelay));
}

Label& PairEditing::DelayTimesCaption(int pair) const {
  return controls_.Get<Label>(Indexed("Label1", DelayCaptionLabelsOf(pair).delayTimes));
}

Label& PairEditing::InterlockDelayCaption(int pair) const {
  return controls_.Get<Label>(Indexed("Label1", DelayCaptionLabelsOf(pair).interlockDelay));
}

Label& PairEditing::DelayUnit(int pair, PairDelay delay) const {
  const int unit = DelayCaptionLabelsOf(pair).units[static_cast<int>(delay)];
  return controls_.Get<Label>(Indexed("Label1", unit));
}

Frame& PairEditing::PairFiveFrame() const { return controls_.Get<Frame>("PAIR5_FRAME"); }

// Setting the key to 0 swallows the Enter after Tab has been sent.
void PairEditing::MoveFocusOnEnter(int /*index*/, int& key) {
  // Enter walks on through the pair buttons as Tab does.
  if (key != kEnterKey) return;
  ui_.SendKeys("{tab}");
  key = 0;
}

// The comparison ignores case. Any text other than the two names leaves the frame as it was.
void PairEditing::FollowInterlockChoice(int /*index*/) {
  // The presets change the lists of several pairs while the pair they work
  // on is in focus; the frame of that pair is the one that follows.
  const int pair = pairInFocus_;
  const std::string text = UpperCase(INTERLOCK_UD(pair).Text());
  if (text == "INTERLOCK") {
    INTERLOCK_DELAY_TIME_UPDN(pair).SetVisible(true);
  } else if (text == "NON-INTERLOCK") {
    INTERLOCK_DELAY_TIME_UPDN(pair).SetVisible(false);
  }
}

// Index 4 pairs with 5 and 7 with 6. Only item 1 stores a bypass; item 0 or no selection stores 0.
void PairEditing::StoreEmsChoice(int index) {
  const int selected = CONTROL_FUNC_UD(index).Index();
  // Both keys of a pair share one bypass bit, so the partner list follows.
  const int partner = index % 2 == 0 ? index + 1 : index - 1;
  CONTROL_FUNC_UD(partner).Select(selected);
  StoreBypassBit(index, selected == 1 ? 1 : 0);
}

// The pair is index / 2, so lists 10 and 11 write pair 5.
void PairEditing::StoreBypassBit(int index, int value) {
  if (index < 0 || index >= kEmsListCount) return;
  const auto pair = static_cast<std::size_t>(index / 2);
  EditSettings(image_, [pair, value](UnitSettings& s) {
    PairSettings& settings = s.pairs[pair];
    // The codec is changed only for a pair the unit's model has and whose mode offers the choice.
    if (pair < static_cast<std::size_t>(PairCountOf(s.model)) && settings.mode && ModeOffersEmsChoice(*settings.mode)) {
      settings.ems = value == 1 ? EmsChoice::BypassEms : EmsChoice::ControlByEms;
    }
  });
  // The codec keeps the choice only for a mode that offers it, while the
  // presets select these lists on every mode, halfway through writing a
  // pair's bytes too, and the standard unit's pair 5 lists are the F1
  // key's bypass bit alone. What the codec could not say is written here.
  const int address = bytemap::PairFunctionAddress(index / 2);
  // The bit is written only when it differs, so a value the codec already stored is not written
  // again.
  if (bytemap::BitAt(image_.ReadImageByte(address), bytemap::kPairEmsBypassBit) != value) {
    image_.SetImageBit(address, bytemap::kPairEmsBypassBit, value);
  }
}

}  // namespace k9r
