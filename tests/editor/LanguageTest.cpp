/*
 * Checks how a language file sets the main window's texts, its list items, toolbar keys, messages
 * and the program's own texts. Each line of the file goes to fixed targets. A file of 211 lines is
 * applied, a file of 212 lines changes nothing, and a shorter file leaves the lines it lacks
 * empty. The fixture writes lang.ini and a setupLANG.txt that names it into a temporary program
 * folder, then starts the window with that folder as its settings. Further tests cover the shipped
 * ENG.ini and CHT.ini, the language menu command, and keeping a setup on screen through a switch.
 * Others cover the port setting read at start-up and a check that every table target is a control
 * of the right kind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include <set>

#include <nlohmann/json.hpp>

#include "core/Clock.h"
#include "device/DefaultImages.h"
#include "editor/ControlText.h"
#include "words/LanguageTable.h"
#include "editor/MainWindow.h"
#include "editor/ModelDump.h"
#include "editor/PairEditing.h"
#include "core/ScriptedUserInterface.h"
#include "editor/UnitTransfer.h"
#include "TempFolder.h"

namespace k9r {
namespace {

namespace fs = std::filesystem;
using k9r::testing::ReadBytes;
using k9r::testing::TempFolder;
using k9r::testing::WriteBytes;
using Kind = ScriptedUserInterface::Answer::Kind;

// A language file whose line k reads "t<k>", with count lines.
std::string NumberedLines(int count) {
  // Counts from zero with CRLF endings, so line k holds "t<k>". The expected texts below therefore
  // read directly as the file line each target takes.
  std::string text;
  for (int line = 0; line < count; ++line) text.append("t").append(std::to_string(line)).append("\r\n");
  return text;
}

// The shipped language files live in the source tree's data folder.
fs::path ShippedLanguageFile(const char* name) { return fs::path(K9R_SOURCE_DIR) / "data" / name; }

class LanguageTest : public ::testing::Test {
 protected:
  // The program folder must exist before the settings point at it; both settings paths name that
  // one folder.
  LanguageTest() {
    fs::create_directory(program_);
    window_.SetSettings(ProgramSettings({program_, program_}));
  }
  std::string Text(std::string_view name) const { return ControlText(window_.Controls(), name); }
  void StartWithLanguageFile(const std::string& bytes) {
    // setupLANG.txt holds the full path of lang.ini plus CRLF, which is how StartUp finds the
    // file. Both files are rewritten on each call, so a second call starts again with new
    // contents.
    WriteBytes(program_ / "lang.ini", bytes);
    WriteBytes(program_ / "setupLANG.txt", (program_ / "lang.ini").string() + "\r\n");
    window_.StartUp();
  }

  TempFolder folder_;
  // Members are built in declaration order, so folder_ must come before program_, and ui_ and
  // clock_ before window_, which takes references to them.
  fs::path program_ = folder_ / "program";
  ScriptedUserInterface ui_;
  VirtualClock clock_;
  MainWindow window_{ui_, clock_};
};

TEST_F(LanguageTest, WithoutAnyLanguageFileTheEnglishTextsStay) {
  window_.StartUp();
  EXPECT_EQ(Text("mnuload"), "Load");
  EXPECT_EQ(window_.SSTab1().Captions()[0], " Function-Setting");
  // With no file, every message entry stays empty.
  for (const auto& text : window_.Language().messages) EXPECT_EQ(text, "");
  EXPECT_EQ(window_.Language().filePath, "");
}

TEST_F(LanguageTest, EveryLineReachesItsTarget) {
  StartWithLanguageFile(NumberedLines(211));
  const auto& loadText = window_.Language().messages;
  // Message index paired with the file line it takes. Entries 38 and 45 stay empty even when the
  // file has all 211 lines.
  const std::pair<int, const char*> messages[] = {{0, "t129"},  {17, "t146"}, {18, "t165"}, {19, "t148"},
                                                  {24, "t106"}, {33, "t115"}, {34, "t153"}, {36, "t155"},
                                                  {37, "t190"}, {38, ""},     {45, ""}};
  for (const auto& [index, text] : messages) EXPECT_EQ(loadText[static_cast<std::size_t>(index)], text) << index;

  EXPECT_EQ(window_.SSTab1().Captions(), (std::vector<std::string>{"t0", "t1", "t2", "t3", "t4"}));
  // Some lines go to more than one control, for example t117 to Label23 and Label2, and t193 to
  // two pair column titles.
  const std::pair<const char*, const char*> captions[] = {
      {"READ_SETUP_DATA", "t30"}, {"WRITE_SETUP_DATA", "t31"}, {"mnufile", "t105"}, {"mnuload", "t106"},
      {"mmuVer", "t115"},         {"USER_FRAME", "t116"},      {"Label23", "t117"}, {"Label20", "t120"},
      {"Label19", "t121"},        {"Label17", "t123"},         {"Label2", "t117"},  {"COMPANY_EMAIL", "t120"},
      {"Label7", "t121"},         {"Label6", "t123"},          {"DISTRIBUTOR_FRAME", "t124"},
      {"Label10", "t125"},        {"Label13", "t126"},         {"Label9", "t127"},  {"Label8", "t128"},
      {"Label1(24)", "t6"},       {"Label1(43)", "t11"},
      // The lines this program added to the format.
      {"PAIR_COLUMN_TITLE(0)", "t191"}, {"PAIR_COLUMN_TITLE(2)", "t193"}, {"PAIR_COLUMN_TITLE(4)", "t193"},
      {"PAIR_COLUMN_TITLE(5)", "t195"}, {"START_FUNC", "t196"},           {"PRINTER_MAIN", "t201"},
      {"START_KEY_TITLE", "t208"},      {"Label1(87)", "t209"},           {"mnureport", "t156"},
      {"MODE25_BOX", "t180"},
  };
  for (const auto& [control, text] : captions) EXPECT_EQ(Text(control), text) << control;

  const auto& buttons = window_.K9R_P1_Toolbar().Buttons();
  // Toolbar buttons are numbered from 1, hence number - 1; each listed line becomes both the
  // button's key and its tooltip.
  const std::pair<int, const char*> keys[] = {{1, "t106"}, {8, "t111"}, {10, "t107"}, {12, "t112"}, {14, "t108"}, {93, "t109"}};
  for (const auto& [number, key] : keys) {
    EXPECT_EQ(buttons[static_cast<std::size_t>(number - 1)].key, key) << number;
    EXPECT_EQ(buttons[static_cast<std::size_t>(number - 1)].toolTip, key) << number;
  }
  EXPECT_EQ(buttons[2].key, "New") << "buttons without a line keep their key";
  EXPECT_EQ(buttons[2].caption, "t202") << "and show the caption of their own line";
  EXPECT_EQ(buttons[21].caption, "t207");

  const OwnTexts& own = window_.Language().ownTexts;
  EXPECT_EQ(own.reportTitle, "t157");
  EXPECT_EQ(own.reportPrinted, "t158");
  EXPECT_EQ(own.reportPageOfPages, "t159");
  EXPECT_EQ(own.windowTitle, "t160");
  EXPECT_EQ(own.demoUnitTitleNote, "t161");
}

TEST_F(LanguageTest, ChineseNamesTheProgramTheDemoUnitAndModeTwentyFiveAndEnglishNamesThemAsBuiltIn) {
  window_.ShowDemoUnitInTitle();
  // Switches the language for this run, starts up again, and returns the caption with the clock
  // shown. ShowDemoUnitInTitle was called first, so both titles end with the demo note.
  const auto titleIn = [this](const char* file) {
    window_.UseLanguageForThisRun(ShippedLanguageFile(file).string());
    window_.StartUp();
    window_.ShowClockInTitle(std::chrono::system_clock::now());
    return window_.Window().Caption();
  };
  const std::string chineseTitle = titleIn("CHT.ini");
  EXPECT_TRUE(chineseTitle.starts_with(" K9R \u8a2d\u5b9a\u7a0b\u5f0f V7.10M(01/01/2012)  ")) << chineseTitle;
  EXPECT_TRUE(chineseTitle.ends_with("   [\u793a\u7bc4\u6a5f\uff1a\u6a21\u64ec\u88dd\u7f6e\uff0c\u672a\u9023\u63a5"
                                     "\u786c\u9ad4]"))
      << chineseTitle;
  EXPECT_EQ(Text("MODE25_BOX"), "\u6a21\u5f0f 25");

  const std::string englishTitle = titleIn("ENG.ini");
  // The English file shows the built-in version text unchanged.
  EXPECT_TRUE(englishTitle.starts_with(std::string(MainWindow::kVersionText) + "  ")) << englishTitle;
  EXPECT_TRUE(englishTitle.ends_with("   [DEMO UNIT: simulated, no hardware]")) << englishTitle;
  EXPECT_EQ(Text("MODE25_BOX"), "Mode 25");
}

TEST_F(LanguageTest, ListsAreRebuiltWithoutASelection) {
  window_.StartUp();
  int handlerRuns = 0;
  for (const char* name : {"UP_FUNC(2)", "MODELTYPE_NO(0)", "AUTO_OFF_RX_TIMES"}) {
    auto& list = window_.Controls().Get<Choice>(name);
    list.Select(1);
    // Handlers are attached only after the selection, so any run counted here could come only from
    // the rebuild, which the test expects never to happen.
    list.OnSelect([&handlerRuns] { ++handlerRuns; });
  }
  WriteBytes(program_ / "lang.ini", NumberedLines(211));
  // Setting the path and applying the file directly tests the rebuild without a restart.
  window_.Language().filePath = (program_ / "lang.ini").string();
  window_.ApplyLanguageFile();
  auto& up = window_.Controls().Get<Choice>("UP_FUNC(2)");
  EXPECT_EQ(up.Items(), (std::vector<std::string>{"t33", "t34", "t35", "t36", "t37", "t38", "t39", "t170", "t181",
                                                  "t182", "t183"}));
  EXPECT_EQ(window_.Controls().Get<Choice>("MODELTYPE_NO(0)").Items()[24], "t180");
  EXPECT_EQ(window_.Controls().Get<Choice>("AUTO_OFF_RX_TIMES").Items(),
            (std::vector<std::string>{"t55", "t56", "t57", "t58", "t59", "t60", "t61", "t63"}));
  EXPECT_EQ(window_.Controls().Get<Choice>("CONTROL_FUNC_F1").Items(), (std::vector<std::string>{"t43", "t44"}));
  EXPECT_EQ(up.Index(), -1);
  EXPECT_EQ(handlerRuns, 0);
}

TEST_F(LanguageTest, FileOf211LinesAppliesAndOf212DoesNot) {
  StartWithLanguageFile(NumberedLines(211));
  EXPECT_EQ(Text("mnuload"), "t106");
  // The 212-line file is rejected as a whole, so the texts of the earlier 211-line start remain,
  // messages included.
  StartWithLanguageFile(NumberedLines(212));
  EXPECT_EQ(Text("mnuload"), "t106") << "a longer file changes nothing";
  EXPECT_EQ(window_.Language().messages[0], "t129");
}

TEST_F(LanguageTest, ShortFileEmptiesLaterCaptionsAndMessagesFallBackToEnglish) {
  StartWithLanguageFile(NumberedLines(100));
  EXPECT_EQ(window_.SSTab1().Captions()[1], "t1");
  EXPECT_EQ(Text("READ_SETUP_DATA"), "t30");
  EXPECT_EQ(Text("mnuload"), "") << "lines the file lacks are empty texts";
  EXPECT_EQ(Text("USER_FRAME"), "");
  // A language file without this program's own lines leaves them empty:
  // their captions stay English rather than go blank.
  EXPECT_EQ(Text("PAIR_COLUMN_TITLE(0)"), "Pair / Mode");
  EXPECT_EQ(Text("RC_INFOMATION"), "RECEIVER FUNCTION");
  EXPECT_EQ(window_.K9R_P1_Toolbar().Buttons()[2].caption, "New");
  // The exit message comes out in English because the short file left the messages empty.
  window_.RunCommand(Command::Exit);
  ASSERT_FALSE(ui_.Records().empty());
  EXPECT_EQ(ui_.Records().back().text, "Are you sure to exit program?");
  EXPECT_EQ(ui_.Records().back().title, " K9R Message");
}

TEST_F(LanguageTest, RenamedMenusStillDispatchFromTheToolbar) {
  std::string text = NumberedLines(211);
  StartWithLanguageFile(text);
  // Buttons 1 and 10 carry the keys t106 and t107 now, and they must still open and save.
  window_.K9R_P1_Toolbar().ClickButton(1);
  ASSERT_FALSE(ui_.Records().empty());
  EXPECT_EQ(ui_.Records().back().kind, "open") << "button 1 (key t106) still loads";
  window_.K9R_P1_Toolbar().ClickButton(10);
  EXPECT_EQ(ui_.Records().back().kind, "save");
}

TEST_F(LanguageTest, ChosenPathThatIsGoneDoesNotFallBackToEngIni) {
  // An ENG.ini with Chinese texts is placed in the folder, so any fallback to it would show on
  // mnuload.
  fs::copy_file(ShippedLanguageFile("CHT.ini"), program_ / "ENG.ini");
  WriteBytes(program_ / "setupLANG.txt", (program_ / "gone.ini").string() + "\r\n");
  window_.StartUp();
  EXPECT_EQ(Text("mnuload"), "Load");
  EXPECT_EQ(window_.Language().filePath, (program_ / "gone.ini").string());
}

// Where ENG.ini rightly differs from the design-time window: it adds the
// group items to the pair lists, gives pair 5 the same lists as the other
// pairs, and replaces the "XXXXXX" placeholders of the mode-picture labels.
bool LanguageFileExtends(const Control& design, const Control& english) {
  // Returns true for controls whose differences under ENG.ini are expected, so the comparison
  // skips them.
  const std::string& name = design.Name();
  // Pair 5's controls and its emergency-stop lists 10 and 11 are skipped whole.
  if (name.ends_with("(5)") || name == "CONTROL_FUNC_UD(10)" || name == "CONTROL_FUNC_UD(11)") return true;
  if (design.Kind() == ControlKind::Label && design.Caption().starts_with("XXXXXX")) return true;
  const auto* designList = dynamic_cast<const Choice*>(&design);
  const auto* englishList = dynamic_cast<const Choice*>(&english);
  if (!designList || !englishList) return false;
  const auto& designItems = designList->Items();
  const auto& englishItems = englishList->Items();
  // A list counts as extended only if its English items begin with every design item, add more
  // items, and keep the same selection.
  return englishItems.size() > designItems.size() &&
         std::equal(designItems.begin(), designItems.end(), englishItems.begin()) &&
         designList->Index() == englishList->Index();
}

// The built-in texts that the shipped ENG.ini puts in plain English. The
// built-in ones stay as they are: setup files and scripts rely on them.
const std::pair<std::string, std::string> kShippedEnglish[] = {
    {" Function-Setting",
     " Function Settings"},
    {"User-Infomation",
     "User Information"},
    {"InterlockDelay ",
     "Interlock Delay "},
    {"2 hour",
     "2 hours"},
    {"3 hour",
     "3 hours"},
    {"4 hour",
     "4 hours"},
    {"Not-Execute",
     "Not Executed"},
    {"Any-Pushbutton",
     "Any Pushbutton"},
    {"Start-Pushbutton / Key",
     "Start Pushbutton / Key"},
    {"E.U(Simple)",
     "EU (Simple)"},
    {"E.U(Standard)",
     "EU (Standard)"},
    {"Digital 4S       By pressing the START key, it could simulate the digital signal with the binary combination of relay output to control the digital ",
     "Digital 4S       Pressing the START key simulates a digital signal, as a binary combination of relay outputs, to control digital "},
    {"                          and 1st step relay turn OFF. (For dual motor hoist)",
     "                          and the 1st step relay turns OFF (for dual motor hoists)."},
    {"3 speeds       By pressing the START key, it could control up to 3 speeds.",
     "3 speeds       Pressing the START key controls up to 3 speeds."},
    {"Combination When the two pushbuttons are being pressed simultaneously, it would result for an additional relay output(as toggle) to suit ",
     "Combination When both pushbuttons are pressed together, an additional relay output (as toggle) switches, to suit "},
    {"Dual Motor     When 1st step pushbutton is pressed, the 1st step relay turn ON, if 2nd step is being pressed then 2nd step relay turn ON ",
     "Dual Motor     When the 1st step of a pushbutton is pressed, the 1st step relay turns ON; at the 2nd step the 2nd step relay turns ON "},
    {"Dual Motor(1)  The main characteristic of Dual Motor (1) is same as Dual Motor except the 1st step relay will not be activated (bypass) ",
     "Dual Motor(1)  Works as Dual Motor, except that the 1st step relay is not activated (bypassed) "},
    {"VER",
     "Version"},
    {"Mhz",
     "MHz"},
    {"                           while pushbutton is returning from 2nd step to 1st step.",
     "                           while the pushbutton returns from the 2nd step to the 1st step."},
    {"                        some of the special application such as lighting system (No any extra pushbutton required to save the space and cost)",
     "                        special applications such as lighting systems (no extra pushbutton needed, which saves space and cost)."},
    {"                          interface devices up to 4 speeds such as frequency inverter.",
     "                          interface devices of up to 4 speeds, such as frequency inverters."},
};

// A control's dump with each built-in text, where it is a whole text, as
// the shipped ENG.ini words it.
std::string InShippedEnglish(std::string dump) {
  for (const auto& [builtIn, shipped] : kShippedEnglish) {
    // A JSON dump keeps the quotes, so only a string value equal to the whole built-in text
    // matches, never a part of a longer text.
    const std::string from = nlohmann::json(builtIn).dump();
    const std::string to = nlohmann::json(shipped).dump();
    // The search goes on past the inserted text, so a replacement is never searched again.
    for (std::size_t at = dump.find(from); at != std::string::npos; at = dump.find(from, at + to.size())) {
      dump.replace(at, from.size(), to);
    }
  }
  return dump;
}

TEST_F(LanguageTest, ShippedEngIniReproducesTheEnglishWindowInPlainEnglish) {
  // This window is never given settings, so it keeps the built-in texts. window_ finds the copied
  // ENG.ini in its program folder, where no setupLANG.txt exists.
  MainWindow english{ui_, clock_};
  english.StartUp();
  fs::copy_file(ShippedLanguageFile("ENG.ini"), program_ / "ENG.ini");
  window_.StartUp();
  EXPECT_EQ(window_.Language().messages[13], "Do you really want to exit the program?");
  EXPECT_EQ(window_.Language().messages[10], "Please load or read a setup first.");
  for (const auto& control : english.Controls().All()) {
    const Control& withFile = window_.Controls().Get<Control>(control->Name());
    if (LanguageFileExtends(*control, withFile)) continue;
    // The built-in window's dump is reworded first, so every other difference fails under the
    // control's name.
    EXPECT_EQ(InShippedEnglish(DumpControl(*control).dump()), DumpControl(withFile).dump()) << control->Name();
  }
  // With ENG.ini, pair 0's list has eleven items and pair 5's mode list has all 25 modes.
  EXPECT_EQ(window_.Controls().Get<Choice>("UP_FUNC(0)").ListCount(), 11);
  EXPECT_EQ(window_.Controls().Get<Choice>("MODELTYPE_NO(5)").ListCount(), 25);
}

TEST_F(LanguageTest, LanguageCommandSwitchesToChineseAndBack) {
  window_.StartUp();
  // A cancelled file choice must write no setupLANG.txt.
  ui_.QueueAnswer({Kind::Cancel, ""});
  window_.Menu("mnulanguage").Click();
  EXPECT_FALSE(fs::exists(program_ / "setupLANG.txt")) << "a cancel changes nothing";
  EXPECT_EQ(Text("mnuload"), "Load");

  const std::string chinese = ShippedLanguageFile("CHT.ini").string();
  ui_.QueueAnswer({Kind::File, chinese});
  window_.Menu("mnulanguage").Click();
  // The last record holds the file filter that the open dialog offered.
  EXPECT_EQ(ui_.Records().back().text, "ini (*.ini);;AllFile (*)");
  EXPECT_EQ(Text("mnuload"), "\u958b\u555f");
  EXPECT_EQ(Text("USER_FRAME"), "\u4f7f\u7528\u8005");
  EXPECT_EQ(window_.K9R_P1_Toolbar().Buttons()[0].key, "\u958b\u555f");
  // The choice is stored as the path plus CRLF, the same form the fixture writes.
  EXPECT_EQ(ReadBytes(program_ / "setupLANG.txt"), chinese + "\r\n");

  // A second window reading the same settings folder stands in for the next start of the program.
  MainWindow nextRun{ui_, clock_};
  nextRun.SetSettings(ProgramSettings({program_, program_}));
  nextRun.StartUp();
  EXPECT_EQ(ControlText(nextRun.Controls(), "mnuload"), "\u958b\u555f") << "the choice is remembered";

  ui_.QueueAnswer({Kind::File, ShippedLanguageFile("ENG.ini").string()});
  window_.Menu("mnulanguage").Click();
  EXPECT_EQ(Text("mnuload"), "Load");
  EXPECT_EQ(Text("USER_FRAME"), "USER");
}

// A technician who switches language halfway through a setup keeps it: the
// window shows the same setup, changes included, in the new language. A
// window with no setup on screen starts afresh as before.
TEST_F(LanguageTest, ASetupOnScreenComesBackInTheNewLanguage) {
  window_.StartUp();
  const std::string image = DefaultRepairImage("C5");
  // Loads the default image into the upper half (cells 128 to 255) and decodes it. It then changes
  // the transmit mode and sets pair 0 to Mode 3, so the setup differs from the stored image.
  for (int cell = 128; cell < 256; ++cell) {
    window_.Image().SetCellText(cell, image.substr(static_cast<std::size_t>(2 * (cell - 128)), 2));
  }
  ASSERT_TRUE(window_.Transfer().DecodeCells());
  window_.Controls().Get<Choice>("TRANSMIT_MODE").Select(1);
  window_.Pairs().FUNC_MODE_SELECT(0).Click();
  window_.Controls().Get<Button>("MODE3_BOX").Click();
  std::vector<std::string> cells;
  // All 256 cells are saved, so the switch must keep the lower half too.
  for (int cell = 0; cell < 256; ++cell) cells.push_back(window_.Image().CellText(cell));
  const int powerOnMode = window_.Controls().Get<Choice>("POWER_ON_MODE").Index();

  ui_.QueueAnswer({Kind::File, ShippedLanguageFile("CHT.ini").string()});
  window_.Menu("mnulanguage").Click();
  EXPECT_EQ(Text("mnuload"), "\u958b\u555f");
  for (int cell = 0; cell < 256; ++cell) EXPECT_EQ(window_.Image().CellText(cell), cells[static_cast<std::size_t>(cell)]) << cell;
  EXPECT_EQ(window_.Controls().Get<Choice>("TRANSMIT_MODE").Index(), 1);
  EXPECT_EQ(window_.Controls().Get<Choice>("POWER_ON_MODE").Index(), powerOnMode);
  // Item index 2 is Mode 3 in the new language's items.
  EXPECT_EQ(Text("MODELTYPE_NO(0)"), window_.Controls().Get<Choice>("MODELTYPE_NO(0)").Items().at(2)) << "Mode 3";

  MainWindow fresh{ui_, clock_};
  fresh.SetSettings(ProgramSettings({program_, program_}));
  fresh.StartUp();
  ui_.QueueAnswer({Kind::File, ShippedLanguageFile("ENG.ini").string()});
  fresh.Menu("mnulanguage").Click();
  // A window that never decoded a setup has no mode to show after the switch.
  EXPECT_EQ(ControlText(fresh.Controls(), "MODELTYPE_NO(0)"), "") << "no setup to keep";
}

TEST_F(LanguageTest, LanguageChosenWhereSettingsCannotBeWrittenStillApplies) {
  // No SetSettings call, so the choice cannot be stored; the texts must change anyway.
  MainWindow withoutSettings{ui_, clock_};
  withoutSettings.StartUp();
  ui_.QueueAnswer({Kind::File, ShippedLanguageFile("CHT.ini").string()});
  withoutSettings.RunCommand(Command::Language);
  EXPECT_EQ(ControlText(withoutSettings.Controls(), "mnuload"), "\u958b\u555f");
}

TEST_F(LanguageTest, PortSettingIsReadAtStartupAndHandedOn) {
  std::vector<int> handed;
  // Records each port number handed on. The first start, with no setupCOM.txt, hands on 1, and the
  // second hands on the 3 from the file.
  window_.SetPortSettingHandler([&handed](const PortSetting& port) { handed.push_back(port.number); });
  window_.StartUp();
  WriteBytes(program_ / "setupCOM.txt", "3\r\n");
  window_.StartUp();
  EXPECT_EQ(handed, (std::vector<int>{1, 3}));
  EXPECT_EQ(window_.LinkPort().number, 3);
  EXPECT_EQ(ReadBytes(program_ / "setupCOM.txt"), "3\r\n") << "start-up does not rewrite it";
}

TEST(LanguageTableTest, EveryTargetIsAControlOfTheWindowOfTheRightKind) {
  ScriptedUserInterface ui;
  VirtualClock clock;
  MainWindow window{ui, clock};
  const std::vector<std::string> targets = LanguageTargets();
  // More than 200 targets are expected, since every pair's lists and every mode picture appear in
  // the table.
  ASSERT_GT(targets.size(), 200u) << "the table names every pair's lists and every mode picture";
  for (const std::string& name : targets) EXPECT_NE(window.Controls().Find(name), nullptr) << name;
  // A rebuilt list must be a list, and a caption must land on something
  // that shows one.
  for (const ListLines& list : ListRebuilds()) {
    EXPECT_NE(window.Controls().FindAs<Choice>(list.control), nullptr) << list.control;
  }
  for (const CaptionLine& caption : CaptionLines()) {
    const Control* control = window.Controls().Find(caption.control);
    // A caption target that is missing has already failed at the existence check above.
    if (!control) continue;
    EXPECT_EQ(window.Controls().FindAs<Choice>(caption.control), nullptr) << caption.control << " is a list";
  }
}

}  // namespace
}  // namespace k9r
