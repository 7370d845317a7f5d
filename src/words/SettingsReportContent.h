#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "core/Setup.h"
#include "words/SettingWords.h"
#include "words/SettingsInWords.h"

namespace k9r {

// What File > Print Report and `k9r report` put on paper, in the window's
// language: the unit information, the distributor's and the user's details,
// their remarks and every setting in words. The toolkit side lays it out.
struct SettingsReportContent {
  std::string title;
  std::string printedCaption;  // before the print date
  std::string printDate;       // "2026-12-12 23:10"
  std::string pageOfPages;     // "Page %1 of %2"
  // The unit information first; then the contact details, the remarks and
  // the settings. A value may span lines ("\n").
  std::vector<WordedGroup> groups;
};

// What the window shows beyond the setup, for its Print Report.
struct ReportExtras {
  // Whether a setting applies as the window shows the others (a pair's
  // delay that its mode hides does not); empty: every setting applies.
  SettingApplies applies;
  // Lists no unit or file holds, added to the special functions.
  std::vector<WordedSetting> specialFunctions;
  // The keys' delays as the window's lists show them; no group when empty.
  WordedGroup keyDelays;
};

// The report of a setup in these words, printed at `printed`.
SettingsReportContent BuildSettingsReport(const SettingWords& words, const Setup& setup,
                                          std::chrono::system_clock::time_point printed,
                                          const ReportExtras& extras = {});

}  // namespace k9r
