#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <vector>

namespace k9r {

class MainWindow;
class ScriptedUserInterface;

// The boxes the window showed, one a line: icon, title, text and the answer
// a question got.
void PrintMessages(std::ostream& out, const ScriptedUserInterface& ui);

// What `k9r read` and `k9r decode` print of the window they filled: the unit
// information, the messages and the image 1080-10FF sixteen bytes a line, or
// with json the whole window as the script action dump prints it. Without a
// decoded setup the window shows nothing of a unit: only the messages say why.
// unitBytes, for a read: the settings block as the unit sent it. The image
// printed is then those bytes, followed by the cells the window's decoding
// changed; the json adds them as "unitBytes" and "decodingChanges". Without
// them the image is the window's cells 1080-10FF.
void PrintUnitReport(std::ostream& out, MainWindow& window, const ScriptedUserInterface& ui, bool decoded, bool json,
                     const std::optional<std::vector<std::uint8_t>>& unitBytes = std::nullopt);

}  // namespace k9r
