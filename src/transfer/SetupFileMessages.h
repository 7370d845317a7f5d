#pragma once

#include <string>

namespace k9r {

class LanguageMessages;
class UserInterface;

enum class SetupFileOutcome { Saved, SaveFailed, CompanionMissing, Loaded, LoadFailed };

// Says how a save or load of a setup's files went, in the window's
// language; detail is a note under the message, such as which companion
// file a load took.
void TellSetupFileOutcome(UserInterface& ui, const LanguageMessages& messages, SetupFileOutcome outcome,
                          const std::string& detail = {});

}  // namespace k9r
