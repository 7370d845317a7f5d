#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/UnitConnection.h"
#include "files/ProgramSettings.h"

namespace k9r {

class MainWindow;
class ScriptedUserInterface;

// What `k9r decode` prints of the window it filled, and `k9r read --json`
// of the window its read filled: the report of PrintUnitReport, or with
// json the whole window as the script action dump prints it, with the
// unit's bytes and what the decoding changed of them after a read.
void PrintWindowReport(std::ostream& out, MainWindow& window, const ScriptedUserInterface& ui, bool decoded, bool json,
                       const std::optional<std::vector<std::uint8_t>>& unitBytes = std::nullopt);

// `k9r read --json`: the one read that still fills a window, as the
// window's Read does, only to print the whole window's dump. saveFile, when
// not empty, keeps what was read as File > Save does. The command's exit
// code.
int ReadIntoWindowForDump(const UnitChoice& unit, ProgramSettings settings, const std::string& saveFile, bool quiet,
                          std::ostream& out, std::ostream& err);

}  // namespace k9r
