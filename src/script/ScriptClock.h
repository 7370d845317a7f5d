#pragma once

#include <functional>

#include "core/Clock.h"

namespace k9r {

// A script runs on virtual time, so that a device write against the demo
// unit takes no time at all; once it talks to a real port the unit's
// replies set the pace and the clock is real.
class ScriptClock : public Clock {
 public:
  std::uint32_t NowMs() override { return real_ ? steady_.NowMs() : virtual_.NowMs(); }
  void Pump() override {
    if (!real_) return virtual_.Pump();
    steady_.Pump();
    if (onRealPump_) onRealPump_();
  }

  VirtualClock& Virtual() { return virtual_; }
  void UseRealTime(bool real) { real_ = real; }
  // Runs while a real unit is waited for: what shows the progress.
  void OnRealPump(std::function<void()> pump) { onRealPump_ = std::move(pump); }

 private:
  VirtualClock virtual_;
  SteadyClock steady_;
  bool real_ = false;
  std::function<void()> onRealPump_;
};

}  // namespace k9r
