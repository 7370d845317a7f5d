#pragma once

namespace k9r {

class MainWindow;

// File > Compare with File... and Compare with Unit: what differs between
// the window's setup and a setup file or the connected unit, setting by
// setting in the window's words with the addresses of the bytes, as
// `k9r diff` says it; then the other side may be loaded into the window.
void CompareWithFile(MainWindow& window);
void CompareWithUnit(MainWindow& window);

}  // namespace k9r
