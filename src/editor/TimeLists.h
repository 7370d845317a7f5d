#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/SettingsCodec.h"
#include "editor/Controls.h"

namespace k9r {

class ControlSet;
class SetupImage;

// Every time list of the window: the interlock and acceleration delays of
// the six pairs, the F1 key's delay, the inching and passive-EMS times, the
// LED off-time and the twelve per-key delays. Each list writes its byte(s)
// the moment its selection changes.
class TimeLists {
 public:
  TimeLists(ControlSet& controls, SetupImage& image);

  Choice& INTL_DelayTime_UP(int pair) const;
  Choice& TIME_ACCDELAY_UP(int pair) const;
  Choice& TIME_ACCDELAY_DN(int pair) const;
  Choice& TIME_ACCDELAY_DN_F1() const;
  Choice& TIME_INCHING() const;
  Choice& PASSIVE_EMS_time() const;
  Choice& LED_OFF_TIME() const;
  // UP_DELAYTIME ... R6_DELAYTIME, key 0-11 in address order.
  Choice& KeyDelayList(int key) const;
  static std::span<const std::string_view> KeyDelayListNames();
  // "Up", "Down", ... "R6": the key of each of those lists.
  static std::span<const std::string_view> KeyDelayKeyNames();

  // Writes the time byte of the text; a text the table does not know
  // writes nothing.
  void WriteTimeByte(std::string_view timeText, int address);
  // The pair gets "0.0" in its three delay lists.
  void ResetDelayTimes(int pair);
  // Shows "05" in each per-key delay list (each choice stores 0.3 s).
  void SelectDefaultKeyDelays();

  // The decoded off-time; an unknown one shows its bytes as unknown.
  void ShowLedOffTime(const std::optional<std::string>& time, const SettingsBytes& bytes);

 private:
  void BuildPairLists();
  void BuildSingleLists();
  void StoreLedOffTime();
  void StoreF1Delay();
  using TimeSetting = std::optional<std::string>;
  // Sets the time through the codec and stores its byte(s) in the codec's
  // form whenever the image holds them in another; a text the time table
  // does not know writes nothing.
  void StoreTime(const std::function<TimeSetting&(UnitSettings&)>& setting, std::string_view text);
  void StorePairDelay(int pair, TimeSetting PairSettings::*delay, std::string_view text);

  ControlSet& controls_;
  SetupImage& image_;
};

}  // namespace k9r
