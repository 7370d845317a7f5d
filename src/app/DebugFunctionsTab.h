#pragma once

#include <QWidget>

namespace k9r {

class MainWindow;

// Lays out the "SPEC-FUNC" tab: battery, auto-off, checksum and EMS
// settings and the per-key delays, in the frame SPEC_FUNC. It is a debug tab,
// closed to users while PROG_DEBUG is 0; its controls are set by start-up
// and decoding all the same.
void BuildDebugFunctionsTab(QWidget* page, MainWindow& model);

}  // namespace k9r
