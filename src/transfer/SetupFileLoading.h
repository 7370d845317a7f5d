#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/Setup.h"

namespace k9r {

class LanguageMessages;
class UserInterface;

// Loads a setup file as the editor takes it, without a window: the main
// file and its companions read whole, the model known from the model text
// or the ID code, the settings block in canonical form. Each step that
// fails says why, as does a power-on mode no unit holds, and the load ends
// with the message File > Load ends with. nullopt when the setup was not
// taken.
std::optional<Setup> LoadSetupForEditing(UserInterface& ui, const LanguageMessages& messages,
                                         const std::filesystem::path& mainFile, const std::string& codePage);

}  // namespace k9r
