#include "sim/PtyUnitServer.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <vector>
#include <ostream>
#include <thread>

#include "device/ByteLog.h"
#include "sim/LinePacing.h"

namespace k9r::sim {

namespace {

// How long the server sleeps when nothing is under way, so that it notices
// the stop request.
constexpr std::uint64_t kIdleWaitUs = 20'000;

struct DueByte {
  std::uint64_t dueUs;
  std::uint8_t value;
};

std::uint64_t NowUs() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(since).count());
}

// Both directions of the line between the host and the unit, on real time.
// The terminal hands over at once whatever the host writes; here each byte
// waits until it would have crossed the line.
class PacedLine {
 public:
  PacedLine(LoaderEngine& engine, bool pace, const ReplyTiming& timing, std::ostream* trace)
      : engine_(engine),
        toUnitLine_(pace ? kByteTimeUs : 0),
        toHostLine_(timing, pace ? kByteTimeUs : 0),
        trace_(trace) {}

  // Bytes the host wrote, read from the terminal at nowUs.
  void Arrived(const Bytes& bytes, std::uint64_t nowUs) {
    for (std::uint8_t value : bytes) toUnit_.push_back({toUnitLine_.Carry(nowUs), value});
  }

  // Gives the unit every byte that has crossed by nowUs and puts its replies
  // on the line.
  void Deliver(std::uint64_t nowUs) {
    while (!toUnit_.empty() && toUnit_.front().dueUs <= nowUs) {
      const Bytes reply = engine_.Receive(toUnit_.front().value);
      toUnit_.pop_front();
      if (reply.empty()) continue;
      if (trace_) *trace_ << "> " << SpacedHex(reply) << '\n' << std::flush;
      const std::uint64_t madeUs = nowUs + static_cast<std::uint64_t>(engine_.AnswerHeldBackMs()) * 1000;
      const std::vector<std::uint64_t> arrivals = toHostLine_.Schedule(reply.size(), madeUs);
      for (std::size_t i = 0; i < reply.size(); ++i) toHost_.push_back({arrivals[i], reply[i]});
    }
  }

  // Writes the reply bytes due by nowUs to the terminal; what it does not
  // take now is tried again later.
  void Send(int terminal, std::uint64_t nowUs) {
    while (!toHost_.empty() && toHost_.front().dueUs <= nowUs) {
      if (::write(terminal, &toHost_.front().value, 1) != 1) break;
      toHost_.pop_front();
    }
  }

  std::uint64_t NextDueUs(std::uint64_t nowUs) const {
    std::uint64_t next = nowUs + kIdleWaitUs;
    if (!toUnit_.empty()) next = std::min(next, toUnit_.front().dueUs);
    if (!toHost_.empty()) next = std::min(next, toHost_.front().dueUs);
    return next;
  }

  // The host closed the terminal: what was still on the line is lost.
  void Drop() {
    toUnit_.clear();
    toHost_.clear();
  }

 private:
  LoaderEngine& engine_;
  LineDirection toUnitLine_;
  ReplyLine toHostLine_;
  std::ostream* trace_;
  std::deque<DueByte> toUnit_;
  std::deque<DueByte> toHost_;
};

}  // namespace

PtyUnitServer::~PtyUnitServer() {
  if (master_ >= 0) ::close(master_);
}

bool PtyUnitServer::Open(std::string& error) {
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
    error = std::string("cannot create a pseudo-terminal: ") + std::strerror(errno);
    return false;
  }
  const char* name = ::ptsname(master_);
  if (!name) {
    error = "the pseudo-terminal has no name";
    return false;
  }
  terminalPath_ = name;
  // Raw from the start, so that nothing is echoed or translated before the
  // host configures the line itself.
  const int slave = ::open(name, O_RDWR | O_NOCTTY);
  if (slave >= 0) {
    termios tio{};
    if (::tcgetattr(slave, &tio) == 0) {
      cfmakeraw(&tio);
      ::tcsetattr(slave, TCSANOW, &tio);
    }
    ::close(slave);
  }
  ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
  return true;
}

void PtyUnitServer::Serve(LoaderEngine& engine, bool pace, const ReplyTiming& timing, std::ostream* trace,
                          const std::function<void()>& afterFlashChange, const std::atomic<bool>& stop) {
  PacedLine line(engine, pace, timing, trace);
  bool hostPresent = false;
  while (!stop) {
    const std::uint64_t nowUs = NowUs();
    line.Deliver(nowUs);
    if (engine.TakeFlashChanged() && afterFlashChange) afterFlashChange();
    if (engine.Vanished()) {
      // Unplugged: the terminal goes away under the host.
      if (trace) *trace << "the unit vanished: terminal closed\n" << std::flush;
      ::close(master_);
      master_ = -1;
      return;
    }
    line.Send(master_, nowUs);

    const std::uint64_t wakeUs = line.NextDueUs(nowUs);
    const std::uint64_t sentUs = NowUs();
    const std::uint64_t waitUs = wakeUs > sentUs ? wakeUs - sentUs : 0;
    pollfd waiter{master_, POLLIN, 0};
    const timespec timeout{0, static_cast<long>(waitUs) * 1000};
    if (::ppoll(&waiter, 1, &timeout, nullptr) < 0 && errno != EINTR) break;

    // A hang-up the terminal reports is only believed when reading says so
    // too: on a loaded machine it may still report the host's last close
    // after the host has opened the terminal again and written to it.
    Bytes received(256);
    const bool hangUp = (waiter.revents & POLLHUP) != 0;
    const ssize_t got = (waiter.revents & (POLLIN | POLLHUP)) ? ::read(master_, received.data(), received.size()) : 0;
    if (got < 0 && errno == EIO) {
      // Nobody has the terminal open: the next byte comes from a new entry.
      if (hostPresent && trace) *trace << "host closed the port\n" << std::flush;
      hostPresent = false;
      line.Drop();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      continue;
    }
    if (got <= 0) {
      if (hangUp) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    received.resize(static_cast<std::size_t>(got));
    if (!hostPresent) {
      hostPresent = true;
      engine.EnterLoader();
      if (trace) *trace << "host opened the port: loader entered\n" << std::flush;
    }
    if (trace) *trace << "< " << SpacedHex(received) << '\n' << std::flush;
    line.Arrived(received, NowUs());
  }
}

}  // namespace k9r::sim
