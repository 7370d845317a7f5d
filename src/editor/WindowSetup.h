#pragma once

#include "core/SettingsCodec.h"
#include "core/Setup.h"

namespace k9r {

class MainWindow;

// The setup the window shows: the texts of its unit-information, contact
// and remark fields, its cells and the model it shows.
Setup SetupOfWindow(MainWindow& window);

// The settings block the window's cells hold, read by the codec for the
// model the window shows.
DecodedSettings DecodeWindowSettings(MainWindow& window);

// Puts a setup's texts into the window's fields and the cells of its
// settings block into the window's cells, without decoding them; the
// remarks first, then the fields in the order of the main file.
void ShowSetupContent(MainWindow& window, const Setup& setup);

}  // namespace k9r
