/*
 * Turns a failed settings store into one explanation of what the unit now holds and how to
 * recover. WhatTheUnitHolds picks the case in a fixed order. A lost port is described by the step
 * that failed. After that come an unreadable block, an unchanged block, an erased block and a
 * partly written one. StillHoldsItsSettings decides the unchanged case both there and in
 * DescribeStoreFailure, which then adds where the old settings are kept.
 */
#include "device/StoreFailureReport.h"

#include <algorithm>

namespace k9r {

namespace {

// An empty block counts as erased, since all_of is true over no elements.
bool IsErased(const Bytes& block) {
  return std::all_of(block.begin(), block.end(), [](std::uint8_t byte) { return byte == 0xFF; });
}

// Counts only over the shorter of the two, so bytes past the end of either one are not counted.
std::size_t BytesNotAsWritten(const Bytes& block, const Bytes& image) {
  std::size_t differing = 0;
  for (std::size_t i = 0; i < block.size() && i < image.size(); ++i) differing += block[i] != image[i];
  return differing;
}

// What the unit holds, as far as the session could tell.
std::string WhatTheUnitHolds(const StoreFailure& failure) {
  const std::string unit = "The unit on " + failure.device;
  const std::string failed = failure.triedTwice ? " failed twice" : " failed";
  if (failure.portGone) {
    switch (failure.step) {
      case StoreFailure::Step::Verify:
        return unit + " went away while its new settings were read back to check them (" + failure.cause +
               "). The write itself was done, but whether the unit holds the new settings is not known: read it "
               "once it is connected again.";
      case StoreFailure::Step::Erase:
        return unit + " went away during the erase of its settings block (" + failure.cause +
               "): whether the block was erased is not known. Read the unit once it is connected again.";
      case StoreFailure::Step::Write:
        // A lost port during the write itself falls through to the erased-block message.
        break;
    }
    return unit + " holds no valid settings now: its settings block was erased, and the write" + failed + " (" +
           failure.cause + ").";
  }
  if (!failure.blockAfter) {
    return unit + " may hold no valid settings now: its settings block was erased, and the write" + failed + " (" +
           failure.cause + "). What the block holds could not be read afterwards (" + failure.whyNotRead + ").";
  }
  const Bytes& block = *failure.blockAfter;
  if (StillHoldsItsSettings(failure)) {
    return unit + " still holds the settings it held before: the write" + failed + " (" + failure.cause +
           "), and its settings block reads back unchanged.";
  }
  const std::string erasedAndFailed =
      unit + " holds no valid settings now: its settings block was erased, and the write" + failed + " (" +
      failure.cause + ").";
  if (IsErased(block)) return erasedAndFailed + " The block reads back erased.";
  return erasedAndFailed + " The block reads back partly written: " +
         std::to_string(BytesNotAsWritten(block, failure.image)) + " of its " + std::to_string(block.size()) +
         " bytes are not as written.";
}

}  // namespace

// An original block that was all FF cannot count as kept settings, because it reads the same as an
// erased one. A lost port or an unread block is never treated as unchanged.
bool StillHoldsItsSettings(const StoreFailure& failure) {
  return !failure.portGone && failure.blockAfter && *failure.blockAfter == failure.replaced &&
         !IsErased(failure.replaced);
}

std::string DescribeStoreFailure(const StoreFailure& failure) {
  std::string detail = WhatTheUnitHolds(failure);
  // An unchanged unit needs no backup path, so the message ends here.
  if (StillHoldsItsSettings(failure)) {
    return detail + " Your setup is unchanged. Check the cable and the unit's power, then write again.";
  }
  detail += failure.backup.empty() ? " The settings the unit held were not kept."
                                   : " The settings the unit held are kept in\n" + failure.backup + "\n";
  detail += " Your setup is unchanged. Check the cable and the unit's power, then write again";
  detail += failure.backup.empty() ? "." : ", or load that file and write it to put back what the unit held.";
  return detail;
}

}  // namespace k9r
