#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "device/LoaderError.h"
#include "device/SerialPort.h"

namespace k9r {

// What the unit keeps about itself at FFD0-FFDF: the code bytes of its
// serial number, its production date and its model byte.
struct UnitInformation {
  std::array<std::uint8_t, 8> serialCode{};
  std::array<std::uint8_t, 3> date{};
  std::uint8_t model = 0;

  // As the editor shows them from: "33 55 00 00 00 0F 33 3C", "06 0F 18", "C5".
  std::string SerialCodeText() const;
  std::string DateText() const;
  std::string ModelText() const;
  bool IsSixPairModel() const { return model == 0xD2 || model == 0xF4; }
};

// The loader's version as the write needs it: the digits of its two ROM
// bytes, 01 60 being 1.6. A byte that is no decimal number leaves its part
// unknown, and an unknown version counts as an old one.
struct LoaderVersion {
  std::optional<int> major;
  std::optional<int> minor;

  static LoaderVersion FromBytes(std::uint8_t high, std::uint8_t low);
  std::string Text() const;
  bool AtLeast(int wantedMajor, int wantedMinor) const;
  // Loader 1.10 and older program flash correctly only with TI's patch.
  bool NeedsPatch() const { return !(major.value_or(-1) >= 1 && minor.value_or(-1) > 1); }
};

enum class LinkOutcome {
  Done,             // everything the operation set out to do was done
  NoConnection,     // the port could not be opened, or no loader answered
  PasswordRefused,  // the loader refused every known password
  Failed,           // a later step failed; `failure` says which and why
  Cancelled,        // the user chose not to write once the unit was known; nothing was erased
};

// What one read or write did. The window, the command line and the tests
// take everything from here.
struct LinkResult {
  LinkOutcome outcome = LinkOutcome::Failed;
  std::string failure;  // the failed step and its cause; empty when done
  std::string device;
  // The system's error number when the port did not open; 0 when it opened.
  int portOpenError = 0;
  std::optional<UnitInformation> unit;
  std::optional<Bytes> image;  // the settings block as read, or as written and verified
  // A write: what the settings block held before the erase, and whether
  // the write failed after the erase, leaving the block erased.
  std::optional<Bytes> replacedImage;
  bool leftErased = false;
  std::optional<LoaderVersion> loaderVersion;
  int passwordEntry = -1;  // which of the known passwords opened the loader
  std::vector<std::string> log;

  bool Succeeded() const { return outcome == LinkOutcome::Done; }
  bool BlockErased() const;
};

}  // namespace k9r
