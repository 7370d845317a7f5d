#pragma once

namespace k9r {

class MainWindow;

// Print (a picture of the window) and Print Report (every setting in
// words), each through the print dialog, once there is a setup to print;
// the status bar says how each ended. The PRINT button prints as Print.
void InstallPrintCommands(MainWindow& window);

}  // namespace k9r
