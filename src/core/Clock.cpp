/*
 * Provides the program's two clocks and the waits and time text built on them. WaitMilliseconds
 * loops over Pump until enough time has passed. On SteadyClock, each pump runs the event pump and
 * sleeps briefly. On VirtualClock, each pump moves time by one millisecond and then calls its
 * single observer, so a wait of n milliseconds on virtual time pumps about n+1 times.
 */
#include "core/Clock.h"

#include <chrono>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <thread>

namespace k9r {

void WaitMilliseconds(Clock& clock, std::int32_t ms) {
  const std::uint32_t start = clock.NowMs();
  // A negative wait counts as zero, yet the loop still pumps at least once.
  const auto limit = static_cast<std::uint32_t>(ms < 0 ? 0 : ms);
  do {
    clock.Pump();
  } while (static_cast<std::uint32_t>(clock.NowMs() - start) <= limit);
}

SteadyClock::SteadyClock(std::function<void()> pumpEvents) : pumpEvents_(std::move(pumpEvents)) {}

std::uint32_t SteadyClock::NowMs() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  // The millisecond count is cut to 32 bits, which is the wrap NowMs allows.
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void SteadyClock::Pump() {
  if (pumpEvents_) pumpEvents_();
  // Without a yield the wait would spin a core at full load.
  std::this_thread::sleep_for(std::chrono::microseconds(500));
}

void VirtualClock::Pump() { Advance(1); }

void VirtualClock::Advance(std::uint32_t ms) {
  nowMs_ += ms;
  // The observer runs after time has moved, so it sees the new time.
  if (onPump_) onPump_();
}

// Only one observer is held; setting another replaces it, and an empty function removes it.
void VirtualClock::OnPump(std::function<void()> observer) { onPump_ = std::move(observer); }

std::string LocalTimeText(std::chrono::system_clock::time_point time, const char* format) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  // localtime_r is the POSIX form that fills the caller's tm instead of a shared one.
  localtime_r(&seconds, &local);
  std::ostringstream text;
  text << std::put_time(&local, format);
  return text.str();
}

}  // namespace k9r
