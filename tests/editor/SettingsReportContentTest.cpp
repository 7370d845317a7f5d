// The settings report's content, before any layout: what is on it, in
// which order and in whose words.
#include <chrono>

#include <algorithm>

#include "EditorFixture.h"
#include "PresetFixture.h"
#include "editor/ControlText.h"
#include "editor/WindowReport.h"

namespace k9r {
namespace {

// Fixture helpers over the window that EditorTest supplies. Report builds a fresh report on every
// call, so each check sees the controls as they are at that moment. It is stamped with the current
// system time, so these tests assert nothing about the printed time.
class SettingsReportContentTest : public EditorTest {
 protected:
  void Set(std::string_view field, std::string text) { SetControlText(Window().Controls(), field, std::move(text)); }
  SettingsReportContent Report() { return BuildWindowReport(Window(), std::chrono::system_clock::now()); }

  // at() throws on an index past the last group, so a short report fails the test instead of
  // reading out of range.
  static const WordedGroup& GroupAt(const SettingsReportContent& report, std::size_t index) {
    return report.groups.at(index);
  }
  // Returns the first setting whose caption matches exactly. A missing caption yields the marker
  // "<no caption>" rather than "", so an absent setting can be told apart from one whose value is
  // empty. AnEmptyFrequencyStaysEmpty relies on that difference.
  static std::string ValueOf(const WordedGroup& group, const std::string& caption) {
    for (const WordedSetting& setting : group.settings) {
      if (setting.caption == caption) return setting.value;
    }
    return "<no " + caption + ">";
  }
};

TEST_F(SettingsReportContentTest, UnitContactsAndRemarksComeBeforeTheSettings) {
  Set("DISTRIBUTOR_COMPANY_NAME", "Crane Parts Ltd");
  // Input line breaks are "\r\n"; the report is expected to carry them as "\n".
  Set("DISTRIBUTOR_ADDRESS", "1 Dock Road\r\nHarbour Town");
  // The two halves 433 and 925 are expected to come out together as "433.925 Mhz" under the single
  // caption "Frequency".
  Set("DISTRIBUTOR_FRQ1", "433");
  Set("DISTRIBUTOR_FRQ2", "925");
  Set("USER_ENGINEER", "J. Smith");
  Set("DISTRIBUTOR_REMARK", "checked\r\ntwice");
  Set("USER_REMARK", "hall 4");

  const SettingsReportContent report = Report();
  EXPECT_EQ(report.title, "Settings Report");
  EXPECT_EQ(report.printedCaption, "Printed:");
  EXPECT_EQ(report.pageOfPages, "Page %1 of %2");
  // Six groups guarantee that the fixed indices 0 to 3 exist and that the heading search from
  // index 4 has groups to look at.
  ASSERT_GE(report.groups.size(), 6u);
  EXPECT_EQ(GroupAt(report, 0).heading, "R/C INFORMATION");
  EXPECT_EQ(GroupAt(report, 0).settings.at(1).caption, "Serial Number");

  const WordedGroup& distributor = GroupAt(report, 1);
  EXPECT_EQ(distributor.heading, "DISTRIBUTOR");
  EXPECT_EQ(ValueOf(distributor, "Company"), "Crane Parts Ltd");
  EXPECT_EQ(ValueOf(distributor, "Address"), "1 Dock Road\nHarbour Town") << "one kind of line break";
  EXPECT_EQ(ValueOf(distributor, "Frequency"), "433.925 Mhz") << "both halves and the unit in one line";
  EXPECT_EQ(ValueOf(distributor, "Remark"), "<no Remark>") << "remarks have their own group";
  EXPECT_EQ(GroupAt(report, 2).heading, "USER");
  EXPECT_EQ(ValueOf(GroupAt(report, 2), "Engineer"), "J. Smith");
  EXPECT_EQ(ValueOf(GroupAt(report, 2), "Frequency"), "<no Frequency>");

  // In the remark group, each caption is the heading of the group that owns the remark.
  const WordedGroup& remarks = GroupAt(report, 3);
  EXPECT_EQ(remarks.heading, "Remark");
  EXPECT_EQ(ValueOf(remarks, "DISTRIBUTOR"), "checked\ntwice");
  EXPECT_EQ(ValueOf(remarks, "USER"), "hall 4");

  std::vector<std::string> headings;
  // From group 4 on, only presence is checked: the expected headings may come in any order, and
  // other groups may sit between them.
  for (std::size_t group = 4; group < report.groups.size(); ++group) headings.push_back(GroupAt(report, group).heading);
  for (const char* heading : {"Up / Down", "START / F1 KEY", "RECEIVER FUNCTION", "TRANSMITTER FUNCTION", "SPEC-FUNC"}) {
    EXPECT_NE(std::find(headings.begin(), headings.end(), heading), headings.end()) << heading;
  }
}

TEST_F(SettingsReportContentTest, AnEmptyFrequencyStaysEmpty) {
  // With no frequency set, the value is "" rather than a lone "." or " Mhz", so empty halves
  // produce no combined text.
  EXPECT_EQ(ValueOf(GroupAt(Report(), 1), "Frequency"), "");
}

TEST_F(SettingsReportContentTest, TheReportFollowsTheLanguageFile) {
  // StartUp follows each language switch. The test then checks the report's words and a menu
  // caption, so both are expected to follow the same file.
  Window().UseLanguageForThisRun(K9R_SOURCE_DIR "/data/CHT.ini");
  Window().StartUp();
  const SettingsReportContent report = Report();
  EXPECT_EQ(report.title, "設定報告");
  EXPECT_EQ(report.pageOfPages, "第 %1 頁，共 %2 頁");
  EXPECT_EQ(GroupAt(report, 0).heading, "遙控器資訊");
  EXPECT_EQ(GroupAt(report, 1).heading, "經銷商");
  EXPECT_EQ(Window().Menu("mnureport").Caption(), "列印報告");

  // Back to English: every own word of the report changes back.
  Window().UseLanguageForThisRun(K9R_SOURCE_DIR "/data/ENG.ini");
  Window().StartUp();
  EXPECT_EQ(Report().title, "Settings Report");
  EXPECT_EQ(Window().Menu("mnureport").Caption(), "Print Report");
}

// A pair's delay that its mode does not use is not on the report; a mode
// that interlocks shows its interlock delay.
TEST_F(SettingsReportContentTest, APairShowsOnlyTheDelaysItsModeUses) {
  // mode is the mode clicked on pair 0. delays is the exact list, in order, of that pair's
  // captions that contain "Delay".
  struct Case {
    int mode;
    std::vector<std::string> delays;
  };
  const Case cases[] = {
      // "Interlock / Delay" is the caption of the pair's interlock list.
      {1, {"Interlock / Delay", "InterlockDelay", "1st Key Acc. Delay", "2nd Key Acc. Delay"}},
      {2, {"Interlock / Delay", "1st Key Acc. Delay", "2nd Key Acc. Delay"}},
      {4, {"Interlock / Delay"}},
  };
  // All cases run on one window, each click replacing the mode set by the previous case. Exact
  // list equality checks both the order and the absence of unused delays.
  for (const Case& c : cases) {
    ClickMode(Window(), 0, c.mode);
    const SettingsReportContent report = Report();
    const auto pair = std::find_if(report.groups.begin(), report.groups.end(),
                                   [](const WordedGroup& group) { return group.heading == "Up / Down"; });
    ASSERT_NE(pair, report.groups.end());
    std::vector<std::string> delays;
    for (const WordedSetting& setting : pair->settings) {
      // Any caption containing "Delay" counts, which is why "Interlock / Delay" appears in every
      // expected list.
      if (setting.caption.find("Delay") != std::string::npos) delays.push_back(setting.caption);
    }
    EXPECT_EQ(delays, c.delays) << "mode " << c.mode;
  }
}

// What the SPEC-FUNC tab shows beside the block's settings is on the
// report too: the battery times, Auto-Off EMS, the checksum and the key
// delays.
TEST_F(SettingsReportContentTest, TheSpecialFunctionsTabIsOnTheReportWhole) {
  Window().Controls().Get<Choice>("BATTERY_TIMES").Select(2);
  // Item 1 of the checksum choice is expected to read "Off" on the report.
  Window().Controls().Get<Choice>("CHKSUM_SW1").Select(1);
  const SettingsReportContent report = Report();
  const auto special = std::find_if(report.groups.begin(), report.groups.end(),
                                    [](const WordedGroup& group) { return group.heading == "SPEC-FUNC"; });
  ASSERT_NE(special, report.groups.end());
  // Compared with the control's own item text at index 2, so the test does not depend on how that
  // item is worded.
  EXPECT_EQ(ValueOf(*special, "Battery Times"), Window().Controls().Get<Choice>("BATTERY_TIMES").Items().at(2));
  EXPECT_NE(ValueOf(*special, "Auto-Off EMS"), "<no Auto-Off EMS>");
  EXPECT_EQ(ValueOf(*special, "Checksum"), "Off");
  // The "Key Delay" group is expected directly after SPEC-FUNC.
  const WordedGroup& keys = *(special + 1);
  EXPECT_EQ(keys.heading, "Key Delay");
  ASSERT_EQ(keys.settings.size(), 12u);
  EXPECT_EQ(keys.settings.front().caption, "Up");
  EXPECT_EQ(keys.settings.back().caption, "R6");
  // A key's value is the control's text passed through SingleSpaced.
  EXPECT_EQ(keys.settings.front().value, SingleSpaced(Window().Controls().Get<Choice>("UP_DELAYTIME").Text()));
}

TEST_F(SettingsReportContentTest, BytesThatNameNoSettingAreListedLast) {
  // The caption is expected to be the cell's address and content joined by a space: "10A0 55".
  SetCell(0x10A0, "55");
  const SettingsReportContent report = Report();
  EXPECT_EQ(report.groups.back().heading, "Bytes that name no setting");
  EXPECT_NE(ValueOf(report.groups.back(), "10A0 55"), "<no 10A0 55>");
}

}  // namespace
}  // namespace k9r
