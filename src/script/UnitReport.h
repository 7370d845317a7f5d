#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Setup.h"

namespace k9r {

class ScriptedUserInterface;

// The boxes the user was shown, one a line: icon, title, text and the
// answer a question got.
void PrintMessages(std::ostream& out, const ScriptedUserInterface& ui);

// What `k9r read` and `k9r decode` print of the setup they read or
// decoded: the unit information, the messages and the image 1080-10FF
// sixteen bytes a line. Without a decoded setup nothing of a unit shows:
// only the messages say why.
// unitBytes, for a read: the settings block as the unit sent it. The image
// printed is then those bytes, followed by the cells the decoding changed.
// Without them the image is the setup's cells 1080-10FF.
void PrintUnitReport(std::ostream& out, const Setup& setup, const ScriptedUserInterface& ui, bool decoded,
                     const std::optional<std::vector<std::uint8_t>>& unitBytes = std::nullopt);

// Adds to a dump of the window what a read got: "unitBytes", the settings
// block as the unit sent it, and "decodingChanges", the cells the decoding
// wrote otherwise.
void AddUnitBytes(nlohmann::ordered_json& dump, const Setup& setup, const std::vector<std::uint8_t>& unitBytes);

}  // namespace k9r
