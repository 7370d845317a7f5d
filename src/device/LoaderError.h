#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace k9r {

// Why a loader command did not give what it was sent for.
enum class LoaderFailure {
  NoAnswer,     // nothing came back before the deadline
  Refused,      // the loader answered with another byte than the one awaited (0xA0 is its NAK)
  BadChecksum,  // a data frame arrived whole, but its checksum is wrong
  ShortReply,   // a data frame began and then stopped, or its header is not the one asked for
  PortError,    // the port itself failed (cannot be opened, cannot be written)
  PortVanished, // the device went away under the open port: the unit or its adapter was unplugged
};

struct LoaderError {
  LoaderFailure failure = LoaderFailure::NoAnswer;
  std::string step;            // what was asked: "password", "read of 1080-10FF", ...; empty for opening the port
  std::uint8_t byte = 0;       // the refusing byte (Refused)
  std::string detail;          // what the port said, or how much of a reply came
  // One line for the log and the messages: "no answer to the password".
  std::string Describe() const;
};

// The value a loader command gives, or why it gave none.
template <typename Value = std::monostate>
class LoaderResult {
 public:
  LoaderResult(Value value) : value_(std::move(value)) {}  // NOLINT: a value is a success
  LoaderResult(LoaderError error) : error_(std::move(error)) {}  // NOLINT: an error is a failure

  bool Ok() const { return value_.has_value(); }
  explicit operator bool() const { return Ok(); }
  const Value& operator*() const { return *value_; }
  const Value* operator->() const { return &*value_; }
  const LoaderError& Error() const { return *error_; }

 private:
  std::optional<Value> value_;
  std::optional<LoaderError> error_;
};

using LoaderStatus = LoaderResult<>;

}  // namespace k9r
