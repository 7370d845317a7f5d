#pragma once

#include <string>
#include <vector>

namespace k9r {

class UserInterface;

// One of this program's own texts in the window's language: `english`
// translated by the user interface, its "%1", "%2", ... replaced by the
// arguments in order. A translation may place them where its grammar
// wants them.
std::string OwnWords(const UserInterface& ui, const std::string& english,
                     const std::vector<std::string>& arguments = {});

// Replaces "%1" ... "%9" in `text` by the arguments, in one pass: an
// argument that holds "%2" stays as it is.
std::string FillArguments(const std::string& text, const std::vector<std::string>& arguments);

}  // namespace k9r
