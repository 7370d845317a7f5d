/*
 * Builds every time list into the control set at construction and ties each list's selection to
 * storing its time in the setup image. Pair delays go through StorePairDelay, which chooses by the
 * unit's model: a pair the model has is set through the settings codec, another pair's second-key
 * delay becomes the F1 delay and its other delays are written as raw bytes. The twelve per-key
 * lists are disabled and write one fixed byte. Each accessor looks its list up by name, so the
 * names used in Add and Get must match.
 */
#include "editor/TimeLists.h"

#include <algorithm>
#include <optional>

#include "core/ByteMap.h"
#include "core/SetupImage.h"
#include "core/TimeTables.h"
#include "editor/ControlSet.h"
#include "setup/SettingsEdit.h"
#include "editor/UnknownValue.h"

namespace k9r {

namespace {

// Parallel to kKeyDelayKeyNames: entry n is the list, and the key, whose byte is at
// KeyDelayAddress(n).
constexpr std::string_view kKeyDelayListNames[bytemap::kKeyDelayCount] = {
    "UP_DELAYTIME",    "DOWN_DELAYTIME", "EAST_DELAYTIME", "WEST_DELAYTIME", "SOUTH_DELAYTIME", "NORTH_DELAYTIME",
    "R1_DELAYTIME",    "R2_DELAYTIME",   "R3_DELAYTIME",   "R4_DELAYTIME",   "R5_DELAYTIME",    "R6_DELAYTIME",
};

constexpr std::string_view kKeyDelayKeyNames[bytemap::kKeyDelayCount] = {
    "Up", "Down", "East", "West", "South", "North", "R1", "R2", "R3", "R4", "R5", "R6",
};

}  // namespace

std::span<const std::string_view> TimeLists::KeyDelayKeyNames() { return kKeyDelayKeyNames; }

TimeLists::TimeLists(ControlSet& controls, SetupImage& image)
    : controls_(controls), image_(image) {
  BuildPairLists();
  BuildSingleLists();
}

void TimeLists::BuildPairLists() {
  // One set of items serves the three delay lists of every pair and the F1 list.
  const auto delayItems = ItemTexts(timetables::DelayTimeItems());
  for (int pair = 0; pair < bytemap::kPairCount; ++pair) {
    Choice& interlock = controls_.Add<Choice>(Indexed("INTL_DelayTime_UP", pair), delayItems);
    // The interlock list also makes itself visible before it stores.
    interlock.OnSelect([this, pair] {
      INTL_DelayTime_UP(pair).SetVisible(true);
      StorePairDelay(pair, &PairSettings::interlockDelay, INTL_DelayTime_UP(pair).Text());
    });
    controls_.Add<Choice>(Indexed("TIME_ACCDELAY_UP", pair), delayItems).OnSelect([this, pair] {
      StorePairDelay(pair, &PairSettings::firstKeyDelay, TIME_ACCDELAY_UP(pair).Text());
    });
    controls_.Add<Choice>(Indexed("TIME_ACCDELAY_DN", pair), delayItems).OnSelect([this, pair] {
      StorePairDelay(pair, &PairSettings::secondKeyDelay, TIME_ACCDELAY_DN(pair).Text());
    });
  }
  controls_.Add<Choice>("TIME_ACCDELAY_DN_F1", delayItems).OnSelect([this] { StoreF1Delay(); });
}

void TimeLists::BuildSingleLists() {
  controls_.Add<Choice>("TIME_INCHING", ItemTexts(timetables::InchingTimeItems())).OnSelect([this] {
    StoreTime([](UnitSettings& s) -> TimeSetting& { return s.inchingTime; }, TIME_INCHING().Text());
  });
  controls_.Add<Choice>("PASSIVE_EMS_time", ItemTexts(timetables::PassiveEmsTimeItems())).OnSelect([this] {
    StoreTime([](UnitSettings& s) -> TimeSetting& { return s.passiveEmsTime; }, PASSIVE_EMS_time().Text());
  });

  std::vector<std::string> ledItems;
  // The LED items are the rows' own texts, so StoreLedOffTime can find a row by the shown text.
  for (const auto& row : timetables::LedOffTimeRows()) ledItems.emplace_back(row.text);
  controls_.Add<Choice>("LED_OFF_TIME", std::move(ledItems)).OnSelect([this] { StoreLedOffTime(); });

  // The unit takes the same 0.3 s for every key, so these lists show it and
  // offer no choice: one would reach neither the unit nor the file.
  const auto keyDelayItems = timetables::KeyDelayItems();
  for (int key = 0; key < bytemap::kKeyDelayCount; ++key) {
    Choice& list = controls_.Add<Choice>(std::string(kKeyDelayListNames[key]),
                                         std::vector<std::string>(keyDelayItems.begin(), keyDelayItems.end()));
    list.SetEnabled(false);
    // Whatever item is chosen, the byte written is the fixed stored value at that key's address.
    list.OnSelect([this, key] { image_.WriteImageByte(bytemap::KeyDelayAddress(key), timetables::kKeyDelayStoredByte); });
  }
}

Choice& TimeLists::INTL_DelayTime_UP(int pair) const {
  return controls_.Get<Choice>(Indexed("INTL_DelayTime_UP", pair));
}

Choice& TimeLists::TIME_ACCDELAY_UP(int pair) const {
  return controls_.Get<Choice>(Indexed("TIME_ACCDELAY_UP", pair));
}

Choice& TimeLists::TIME_ACCDELAY_DN(int pair) const {
  return controls_.Get<Choice>(Indexed("TIME_ACCDELAY_DN", pair));
}

Choice& TimeLists::TIME_ACCDELAY_DN_F1() const { return controls_.Get<Choice>("TIME_ACCDELAY_DN_F1"); }
Choice& TimeLists::TIME_INCHING() const { return controls_.Get<Choice>("TIME_INCHING"); }
Choice& TimeLists::PASSIVE_EMS_time() const { return controls_.Get<Choice>("PASSIVE_EMS_time"); }
Choice& TimeLists::LED_OFF_TIME() const { return controls_.Get<Choice>("LED_OFF_TIME"); }

Choice& TimeLists::KeyDelayList(int key) const {
  // The key must lie in 0 to kKeyDelayCount - 1; nothing here checks it.
  return controls_.Get<Choice>(kKeyDelayListNames[static_cast<std::size_t>(key)]);
}

std::span<const std::string_view> TimeLists::KeyDelayListNames() { return kKeyDelayListNames; }

void TimeLists::WriteTimeByte(std::string_view timeText, int address) {
  // An unknown text gives no byte, and the image keeps its old one.
  if (const auto byte = timetables::TimeByteOf(timeText)) image_.WriteImageByte(address, *byte);
}

void TimeLists::ResetDelayTimes(int pair) {
  // All three lists go to item 0.
  TIME_ACCDELAY_UP(pair).Select(0);
  TIME_ACCDELAY_DN(pair).Select(0);
  INTL_DelayTime_UP(pair).Select(0);
}

void TimeLists::StoreTime(const std::function<TimeSetting&(UnitSettings&)>& setting, std::string_view text) {
  // The accessor picks which setting is meant, so one routine serves the inching, passive-EMS, F1
  // and per-pair times; the second function clears that same setting.
  EditSettings(
      image_, [&](UnitSettings& s) { setting(s) = std::string(text); }, [&](UnitSettings& s) { setting(s).reset(); });
}

void TimeLists::StorePairDelay(int pair, TimeSetting PairSettings::*delay, std::string_view text) {
  const auto index = static_cast<std::size_t>(pair);
  // Pairs below the model's pair count are settings of that model and go through the codec.
  if (pair < PairCountOf(image_.Model())) {
    StoreTime([index, delay](UnitSettings& s) -> TimeSetting& { return s.pairs[index].*delay; }, text);
    return;
  }
  // Pair 5 of the standard unit: its second-key delay is the F1 key's, and
  // its other two delay bytes hold no setting of that unit, so the lists
  // write them themselves.
  if (delay == &PairSettings::secondKeyDelay) {
    StoreTime([](UnitSettings& s) -> TimeSetting& { return s.f1Delay; }, text);
  } else {
    // The member pointer chooses the address: the interlock byte for interlockDelay, else the
    // first-key delay byte.
    WriteTimeByte(text, delay == &PairSettings::interlockDelay ? bytemap::InterlockDelayAddress(pair)
                                                          : bytemap::FirstKeyAccDelayAddress(pair));
  }
}

void TimeLists::SelectDefaultKeyDelays() {
  for (int key = 0; key < bytemap::kKeyDelayCount; ++key) KeyDelayList(key).Select(timetables::kKeyDelayDefaultItem);
}

void TimeLists::StoreLedOffTime() {
  // A text without a row stores the default 1.0 s.
  const auto rows = timetables::LedOffTimeRows();
  // The list's current text is compared with each row's text.
  const auto found = std::find_if(rows.begin(), rows.end(),
                                  [this](const auto& row) { return row.text == LED_OFF_TIME().Text(); });
  const std::string time((found != rows.end() ? *found : rows[timetables::kLedOffTimeDefaultItem]).text);
  EditSettings(
      image_,
      [&time](UnitSettings& s) {
        // Storing an off-time also sets the transmitter's LED on.
        s.txLedOn = true;
        s.ledOffTime = time;
      },
      [](UnitSettings& s) { s.ledOffTime.reset(); });
}

void TimeLists::StoreF1Delay() {
  // The F1 key's delay and pair 5's second-key delay are one byte.
  TIME_ACCDELAY_DN(5).Select(TIME_ACCDELAY_DN_F1().Index());
}

void TimeLists::ShowLedOffTime(const std::optional<std::string>& time, const SettingsBytes& bytes) {
  if (!time) {
    // With no decoded time, the kLedOffTimeSize bytes from kLedOffTime are shown as unknown.
    ShowUnknown(LED_OFF_TIME(), bytes, bytemap::kLedOffTime, bytemap::kLedOffTimeSize);
    return;
  }
  // A time that no row holds selects the default item.
  LED_OFF_TIME().Select(timetables::ItemOfTime(timetables::LedOffTimeRows(), time, timetables::kLedOffTimeDefaultItem));
}

}  // namespace k9r
