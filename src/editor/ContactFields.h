#pragma once

#include <string_view>

#include "words/ContactFieldTable.h"

namespace k9r {

class MainWindow;
struct Setup;

// Adds the two frames, the fields and their labels to the window, with the
// keyboard handling: Enter moves on as Tab would (except in the remarks),
// and "." in the integer part of the frequency moves on to its fraction.
void BuildContactFields(MainWindow& window, Setup& setup);

}  // namespace k9r
