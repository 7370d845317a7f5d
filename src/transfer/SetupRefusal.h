#pragma once

#include <string>

namespace k9r {

class UserInterface;

// Tells the user why a setup was not taken, in a warning of its own; the
// editor keeps what it showed before.
void RefuseSetup(UserInterface& ui, const std::string& text);

// Refuses a settings block whose ID code names no unit this program knows.
// idCode is the ID code as the setup's field shows it, error texts
// included; unitRead says whether it came from a unit or a setup file.
void RefuseIdCode(UserInterface& ui, bool unitRead, const std::string& idCode);

}  // namespace k9r
