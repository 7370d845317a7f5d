/*
 * Translates the English text first and then fills the arguments into the translation, so
 * placeholders follow the translated grammar.
 */
#include "core/OwnWords.h"

#include "core/UserInterface.h"

namespace k9r {

std::string OwnWords(const UserInterface& ui, const std::string& english, const std::vector<std::string>& arguments) {
  return FillArguments(ui.Translate(english), arguments);
}

}  // namespace k9r
