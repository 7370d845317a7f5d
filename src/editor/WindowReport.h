#pragma once

#include <chrono>

#include "words/SettingsReportContent.h"

namespace k9r {

class MainWindow;

// File > Print Report: the report of the setup the window shows, with what
// only the window shows beside it (the lists no unit or file holds) and
// without the pair delays the pairs' modes hide.
SettingsReportContent BuildWindowReport(MainWindow& window, std::chrono::system_clock::time_point printed);

}  // namespace k9r
