/*
 * Builds the contact section: two captioned frames, then for each table entry a label and a
 * setup-bound text field, and for entries that ask for it a key handler that moves the focus to
 * the next entry's field.
 */
#include "editor/ContactFields.h"

#include <iterator>
#include <string>

#include "editor/MainWindow.h"
#include "editor/WindowSetup.h"
#include "words/BuiltInTexts.h"

namespace k9r {

namespace {

constexpr int kDecimalPointKey = '.';

}  // namespace

void BuildContactFields(MainWindow& window, Setup& setup) {
  ControlSet& controls = window.Controls();
  for (std::string_view frame : {kDistributorFrame, kUserFrame}) {
    controls.Add<Frame>(std::string(frame), BuiltInCaption(frame));
  }
  for (auto entry = std::begin(kContactFields); entry != std::end(kContactFields); ++entry) {
    controls.Add<Label>(std::string(entry->label), std::string(entry->caption));
    TextField& field = AddTextField(controls, setup, entry->name, entry->maxLength);
    field.SetMultiLine(entry->multiLine);
    if (!entry->enterMovesOn) continue;
    // An entry with enterMovesOn set is never the table's last, because its follower's name is
    // read here.
    const std::string next(std::next(entry)->name);
    const bool pointMovesOn = entry->name == "DISTRIBUTOR_FRQ1";
    field.OnKeyPress([&window, next, pointMovesOn](int& key) {
      if (key == TextField::kEnterKey || (pointMovesOn && key == kDecimalPointKey)) {
        window.SetFocus(next);
        // Setting the key to 0 swallows it: TextField::PressKey neither types 0 nor treats it as
        // Enter.
        key = 0;
      }
    });
  }
}

}  // namespace k9r
