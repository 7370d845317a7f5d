#include "device/LoaderError.h"

#include "core/SetupImage.h"

namespace k9r {

// Words a loader failure as one line built around the step's text. It adds the refusing byte in
// hex, or the port's detail, where the kind of failure has one.
std::string LoaderError::Describe() const {
  switch (failure) {
    case LoaderFailure::NoAnswer:
      return "no answer to the " + step;
    case LoaderFailure::Refused:
      return "the unit refused the " + step + " (" + ByteText(byte) + "H)";
    case LoaderFailure::BadChecksum:
      return "the reply to the " + step + " was damaged (" + detail + ")";
    case LoaderFailure::ShortReply:
      return "the reply to the " + step + " was cut short (" + detail + ")";
    case LoaderFailure::PortVanished:
      return "the port vanished during the " + step + " (the unit or its adapter was unplugged)";
    case LoaderFailure::PortError:
      // Opening the port has an empty step, so only the port's own words remain.
      return step.empty() ? detail : detail + " (at the " + step + ")";
  }
  return step;
}

}  // namespace k9r
