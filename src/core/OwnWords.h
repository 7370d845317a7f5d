#pragma once

#include <string>
#include <vector>

#include "core/TextArguments.h"

namespace k9r {

class UserInterface;

// One of this program's own texts in the window's language: `english`
// translated by the user interface, its "%1", "%2", ... replaced by the
// arguments in order. A translation may place them where its grammar
// wants them.
std::string OwnWords(const UserInterface& ui, const std::string& english,
                     const std::vector<std::string>& arguments = {});

}  // namespace k9r
