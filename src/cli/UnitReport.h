#pragma once

#include <iosfwd>

namespace k9r {

class MainWindow;
class ScriptedUserInterface;

// The boxes the window showed, one a line: icon, title, text and the answer
// a question got.
void PrintMessages(std::ostream& out, const ScriptedUserInterface& ui);

// What `k9r read` and `k9r decode` print of the window they filled: the unit
// information, the messages and cells 1080-10FF sixteen a line, or with json
// the whole window as the script action dump prints it. Without a decoded
// setup the window shows nothing of a unit: only the messages say why.
void PrintUnitReport(std::ostream& out, MainWindow& window, const ScriptedUserInterface& ui, bool decoded, bool json);

}  // namespace k9r
