#pragma once

#include <string_view>

#include "core/Setup.h"

namespace k9r {

class ControlSet;
class MainWindow;
class TextField;

// Adds the text box of `field`: one that shows the setup's own text when a
// setup file keeps the field (contact fields, remarks, unit information),
// else a box of its own.
TextField& AddTextField(ControlSet& controls, Setup& setup, std::string_view field, int maxLength = 0);

// Puts a setup's texts into the window's fields and the cells of its
// settings block into the window's cells, without decoding them; the
// remarks first, then the fields in the order of the main file.
void ShowSetupContent(MainWindow& window, const Setup& setup);

}  // namespace k9r
