/*
 * Shows the warning boxes that refuse a setup, clearing the busy state before each one.
 * RefuseIdCode gets the reason's wording from RefusalOfIdCode, passes the ID code only when it is
 * readable, and adds a note that the editor still shows what it showed before.
 */
#include "transfer/SetupRefusal.h"

#include <algorithm>
#include <optional>

#include "core/OwnWords.h"
#include "core/SetupIdentity.h"
#include "core/UserInterface.h"

namespace k9r {

void RefuseSetup(UserInterface& ui, const std::string& text) {
  ui.SetBusy(false);
  ui.ShowMessage(MessageIcon::Warning, OwnWords(ui, " K9R Message"), text, MessageButtons::Ok);
}

void RefuseIdCode(UserInterface& ui, bool unitRead, const std::string& idCode) {
  // Cells that hold no digits show error texts in the ID code.
  const bool readable = !idCode.empty() && std::all_of(idCode.begin(), idCode.end(),
                                                      [](char c) { return c >= '0' && c <= '9'; });
  const IdCodeRefusal why = RefusalOfIdCode(unitRead, readable ? std::optional(idCode) : std::nullopt);
  RefuseSetup(ui, OwnWords(ui, why.english, {why.argument}) + "\n" +
                      OwnWords(ui, "The settings were not taken into the editor, which still shows what it showed "
                                   "before."));
}

}  // namespace k9r
