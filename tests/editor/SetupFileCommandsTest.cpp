/*
 * Tests saving a setup as a main .K9S text file with three companions (_1.DU1 for the distributor
 * remark, _2.DU2 for the user remark, _3.DU3 for the upper half of the cell image) and loading it
 * back through SaveSetupFiles, LoadSetupFiles and the window's commands. Each test drives one or
 * two Window objects. Each object pairs a MainWindow with a ScriptedUserInterface, which queues
 * file-dialog answers and records every message, and with a decoder that only counts calls. The
 * checks cover exact output bytes, lossless round trips, finding companions after a folder is
 * moved, copied or renamed, failure messages, and that a failed load leaves the model untouched.
 * Code-page reading and writing are tested too.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/Clock.h"
#include "editor/ControlText.h"
#include "editor/MainWindow.h"
#include "editor/ModelDump.h"
#include "core/ScriptedUserInterface.h"
#include "editor/SetupFileCommands.h"
#include "files/ProgramSettings.h"
#include "TempFolder.h"

namespace k9r {
namespace {

namespace fs = std::filesystem;
using k9r::testing::Fixture;
using k9r::testing::ReadBytes;
using k9r::testing::TempFolder;
using k9r::testing::WriteBytes;
using Kind = ScriptedUserInterface::Answer::Kind;

// Exact message texts. The tests compare whole strings, or for a load message its start, against
// these English defaults.
const char* const kSaved = "Saving is completed, to continue the program ..";
const char* const kSaveFailed = "Saving is failed, to continue the program .";
const char* const kMissing = "Files not found,Please check???";
const char* const kLoaded = "Reading is successfully..";
const char* const kLoadFailed = "Reading is failed..";

// A window as the tests drive it, with the unit-information fields that the
// image decoder's window part adds standing in where they are not there yet.
class Window {
 public:
  // Adds the four unit-information fields only where the controls lack them, so Set and Text work
  // on them in every test.
  Window() {
    for (const char* name : {"SERIAL_NUMBER_TXT", "TX_DATE", "RX_DATE", "RC_MODETYPES"}) {
      if (!model.Controls().Find(name)) model.Controls().Add<TextField>(name);
    }
    // Replaces decoding with a counter that always reports success. The lambda captures this, so
    // it counts into the object that installed it.
    model.SetLoadedImageDecoder([this] {
      ++decodes;
      return true;
    });
  }
  std::string Text(std::string_view name) const { return ControlText(model.Controls(), name); }
  void Set(std::string_view name, std::string text) { SetControlText(model.Controls(), name, std::move(text)); }
  // Cells 128 to 255 are the half of the image that a setup saves and loads; the lower half is
  // left alone.
  void FillUpperHalf(const std::string& cell) {
    for (int i = 128; i < 256; ++i) model.Image().SetCellText(i, cell);
  }
  // Precondition: at least one record exists, since back() is taken on the record list.
  const std::string& LastMessage() const { return ui.Records().back().text; }

  // ui and clock are declared before model, so they are constructed first and model receives fully
  // constructed references.
  ScriptedUserInterface ui;
  VirtualClock clock;
  MainWindow model{ui, clock};
  int decodes = 0;  // how often the cells were decoded as a loaded file
};

struct FieldValue {
  const char* field;
  const char* text;
};

// One value for each field in a saved setup. The values include non-ASCII letters, to exercise
// code-page conversion, and an empty fax field.
const FieldValue kFullSetup[] = {
    {"DISTRIBUTOR_COMPANY_NAME", "Hebezeug M\u00fcller GmbH"},
    {"DISTRIBUTOR_ADDRESS", "Hafenstra\u00dfe 12"},
    {"DISTRIBUTOR_TELEPHONE", "+49 40 123456"},
    {"DISTRIBUTOR_FAX", "+49 40 123457"},
    {"DISTRIBUTOR_EMAIL", "info@mueller.example"},
    {"DISTRIBUTOR_COMPANY_SALES", "J. Schmidt"},
    {"DISTRIBUTOR_FRQ1", "433"},
    {"DISTRIBUTOR_FRQ2", "925"},
    {"DISTRIBUTOR_CH", "12"},
    {"DISTRIBUTOR_REMARK", "a\nb"},
    {"USER_COMPANY", "Kranbau Nord"},
    {"USER_ADDRESS", "Werkstra\u00dfe 3"},
    {"USER_TELEPHONE", "+49 40 555"},
    {"USER_FAX", ""},
    {"USER_EMAIL", "kran@nord.example"},
    {"USER_ENGINEER", "P. Lange"},
    {"USER_REMARK", "Halle 4"},
    {"SERIAL_NUMBER_TXT", "24001234"},
    {"TX_DATE", "2011/05/03"},
    {"RX_DATE", "2011/05/04"},
    {"RC_MODETYPES", " K9R"},
};

// Ends every line with "\r\n", the last line included. An empty list gives "".
std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

class SetupFileCommandsTest : public ::testing::Test {
 protected:
  void FillFullSetup(Window& window) {
    // Also fills the upper image half with "FF", so the image is complete and the _3 file gets
    // written.
    for (const auto& [field, text] : kFullSetup) window.Set(field, text);
    window.FillUpperHalf("FF");
  }
  // copy_file with default options fails if the target already exists, so each fixture is copied
  // once into the fresh folder.
  void CopyFixture(const std::string& name, const fs::path& to) { fs::copy_file(Fixture("setup/" + name), to); }
  // unit.old.K9S saved in old/, whose companions are unit.old_1.DU1 and so
  // on, and that folder renamed to new/.
  void SaveTwoDotSetupAndMoveItsFolder() {
    FillFullSetup(saved_);
    fs::create_directory(folder_ / "old");
    ASSERT_TRUE(SaveSetupFiles(saved_.model, folder_ / "old" / "unit.old.K9S"));
    // The companion name comes from the whole stem, "unit.old" plus "_1.DU1", not from the text
    // before the first dot.
    EXPECT_TRUE(fs::exists(folder_ / "old" / "unit.old_1.DU1"));
    fs::rename(folder_ / "old", folder_ / "new");
  }

  // A fresh temporary folder for each test.
  TempFolder folder_;
  Window saved_;
  Window loaded_;
};

TEST_F(SetupFileCommandsTest, SaveWritesTheFourFilesByteForByte) {
  FillFullSetup(saved_);
  const fs::path main = folder_ / "unit.K9S";
  ASSERT_TRUE(SaveSetupFiles(saved_.model, main));
  EXPECT_EQ(saved_.LastMessage(), kSaved);
  EXPECT_EQ(saved_.ui.Records().back().icon, MessageIcon::Information);
  EXPECT_EQ(saved_.ui.Records().back().title, " K9R Message");

  // The main file records each companion as an absolute path: the folder's string with a "/"
  // appended.
  const std::string d = folder_.Path().string() + "/";
  // Twenty-two lines: nine distributor fields, the _1 path, six user fields, the _2 and _3 paths,
  // the serial number, two dates and the model type. In the single-byte code page, ü is written as
  // \xFC and ß as \xDF. "\xDF" "e" is split so that e is not read as a further hex digit.
  EXPECT_EQ(ReadBytes(main),
            CrLfLines({"Hebezeug M\xFCller GmbH", "Hafenstra\xDF" "e 12", "+49 40 123456", "+49 40 123457",
                       "info@mueller.example", "J. Schmidt", "433", "925", "12", d + "unit_1.DU1", "Kranbau Nord",
                       "Werkstra\xDF" "e 3", "+49 40 555", "", "kran@nord.example", "P. Lange", d + "unit_2.DU2",
                       d + "unit_3.DU3", "24001234", "2011/05/03", "2011/05/04", " K9R"}));
  EXPECT_EQ(ReadBytes(folder_ / "unit_1.DU1"), ReadBytes(Fixture("setup/remark-ab_1.DU1")));
  // The user remark is written as its text followed by one "\r\n".
  EXPECT_EQ(ReadBytes(folder_ / "unit_2.DU2"), "Halle 4\r\n");
  EXPECT_EQ(ReadBytes(folder_ / "unit_3.DU3"), ReadBytes(Fixture("setup/allff_3.DU3")));
}

TEST_F(SetupFileCommandsTest, SavedSetupLoadsBackWhole) {
  FillFullSetup(saved_);
  // 0x90 is 144, inside the upper half, so this changed cell travels with the setup.
  saved_.model.Image().SetCellText(0x90, "8C");
  saved_.Set("USER_ADDRESS", "Werkstra\u00dfe 3\n20457 Hamburg");
  ASSERT_TRUE(SaveSetupFiles(saved_.model, folder_ / "unit.K9S"));

  // The state before loading: a lower-half cell and a stale remark. It shows which parts the load
  // overwrites and which it leaves alone.
  loaded_.model.Image().SetCellText(5, "AB");
  loaded_.Set("USER_REMARK", "old text");
  ASSERT_TRUE(LoadSetupFiles(loaded_.model, folder_ / "unit.K9S"));
  EXPECT_EQ(loaded_.LastMessage(), kLoaded);
  for (const auto& [field, text] : kFullSetup) {
    const std::string name = field;
    // Remarks and the multi-line address are checked separately below.
    if (name.ends_with("REMARK") || name == "USER_ADDRESS") continue;
    EXPECT_EQ(loaded_.Text(field), text) << field;
  }
  EXPECT_EQ(loaded_.Text("USER_ADDRESS"), "Werkstra\u00dfe 3\n20457 Hamburg") << "line breaks come back";
  EXPECT_EQ(loaded_.Text("USER_TELEPHONE"), "+49 40 555") << "and shift no later line";
  // A remark comes back with a trailing "\n", which comes from its file's final line end.
  EXPECT_EQ(loaded_.Text("DISTRIBUTOR_REMARK"), "a\nb\n");
  EXPECT_EQ(loaded_.Text("USER_REMARK"), "Halle 4\n");
  for (int cell = 128; cell < 256; ++cell) {
    EXPECT_EQ(loaded_.model.Image().CellText(cell), saved_.model.Image().CellText(cell)) << cell;
  }
  EXPECT_EQ(loaded_.model.Image().CellText(5), "AB") << "the lower half is not part of a setup";
  EXPECT_EQ(loaded_.decodes, 1) << "decoded once, as a loaded file";
  EXPECT_EQ(DumpModel(loaded_.model, {})["state"]["LOADER_OLD_SETUP"], 0);

  // A second round trip changes nothing, not even the remarks' line ends.
  ASSERT_TRUE(SaveSetupFiles(loaded_.model, folder_ / "again.K9S"));
  EXPECT_EQ(ReadBytes(folder_ / "again_1.DU1"), ReadBytes(folder_ / "unit_1.DU1"));
  EXPECT_EQ(ReadBytes(folder_ / "again_3.DU3"), ReadBytes(folder_ / "unit_3.DU3"));
}

TEST_F(SetupFileCommandsTest, FileWithWindowsPathsLoadsThroughTheFolderItIsIn) {
  // These fixture files record paths in a folder that does not exist here, so the load has to take
  // the companions beside the main file.
  for (const char* name : {"crane7.K9S", "crane7_1.DU1", "crane7_2.DU2", "crane7_3.DU3"}) {
    CopyFixture(name, folder_ / name);
  }
  ASSERT_TRUE(LoadSetupFiles(loaded_.model, folder_ / "crane7.K9S")) << "recorded D:\\setups paths are gone";
  EXPECT_EQ(loaded_.Text("DISTRIBUTOR_COMPANY_NAME"), "Hebezeug M\u00fcller GmbH");
  EXPECT_EQ(loaded_.Text("DISTRIBUTOR_REMARK"), "Pr\u00fcfung 2011\nzweite Zeile\n");
  EXPECT_EQ(loaded_.Text("RC_MODETYPES"), " K9R");
  EXPECT_EQ(loaded_.model.Image().CellText(0x80), "00");
  EXPECT_EQ(loaded_.model.Image().CellText(0xA0), "B8");
  EXPECT_EQ(loaded_.model.Image().CellText(0xFF), "A5");
}

TEST_F(SetupFileCommandsTest, MovedFolderStillFindsItsCompanions) {
  FillFullSetup(saved_);
  fs::create_directory(folder_ / "old");
  ASSERT_TRUE(SaveSetupFiles(saved_.model, folder_ / "old" / "unit.K9S"));
  // After the rename, the main file's recorded paths point into old/, which no longer exists.
  fs::rename(folder_ / "old", folder_ / "new");
  ASSERT_TRUE(LoadSetupFiles(loaded_.model, folder_ / "new" / "unit.K9S"));
  EXPECT_EQ(loaded_.Text("DISTRIBUTOR_REMARK"), "a\nb\n");
}

// A copied setup folder loads its own companions, not the files its main
// file names in the folder it was copied from; the message says which of
// the two differing files it took.
TEST_F(SetupFileCommandsTest, ACopiedFolderLoadsTheCopysCompanionsAndSaysSo) {
  FillFullSetup(saved_);
  fs::create_directory(folder_ / "original");
  ASSERT_TRUE(SaveSetupFiles(saved_.model, folder_ / "original" / "unit.K9S"));
  // Copies the four saved files from original/ into copy/.
  fs::copy(folder_ / "original", folder_ / "copy");
  saved_.FillUpperHalf("5A");
  saved_.Set("USER_REMARK", "the copy's remark");
  ASSERT_TRUE(SaveSetupFiles(saved_.model, folder_ / "other.K9S"));
  // In copy/, only _2 and _3 now differ from original/; _1 stays identical.
  fs::copy_file(folder_ / "other_3.DU3", folder_ / "copy" / "unit_3.DU3", fs::copy_options::overwrite_existing);
  fs::copy_file(folder_ / "other_2.DU2", folder_ / "copy" / "unit_2.DU2", fs::copy_options::overwrite_existing);

  ASSERT_TRUE(LoadSetupFiles(loaded_.model, folder_ / "copy" / "unit.K9S"));
  EXPECT_EQ(loaded_.model.Image().CellText(200), "5A");
  EXPECT_EQ(loaded_.Text("USER_REMARK"), "the copy's remark\n");
  EXPECT_EQ(loaded_.Text("DISTRIBUTOR_REMARK"), "a\nb\n");
  const std::string& text = loaded_.LastMessage();
  // rfind at position 0 returning 0 means the message starts with the success text; a note may
  // follow.
  EXPECT_EQ(text.rfind(kLoaded, 0), 0u) << text;
  for (const char* name : {"unit_2.DU2", "unit_3.DU3"}) {
    EXPECT_NE(text.find("Loaded " + (folder_ / "copy" / name).string() + " beside the setup, not " +
                        (folder_ / "original" / name).string()),
              std::string::npos)
        << text;
  }
  EXPECT_EQ(text.find("unit_1.DU1"), std::string::npos) << "the same remark in both folders is not worth a note";
}

// x.K9S made from a.K9S by renaming its four files, with a's files still
// where x.K9S says they are: x's own companions are taken, and when a's
// differ the message names both.
TEST_F(SetupFileCommandsTest, ARenamedSetupLoadsTheCompanionsOfItsOwnNameAndNamesTheOthers) {
  FillFullSetup(saved_);
  fs::create_directory(folder_ / "original");
  ASSERT_TRUE(SaveSetupFiles(saved_.model, folder_ / "original" / "a.K9S"));  // image FF
  saved_.FillUpperHalf("5A");
  ASSERT_TRUE(SaveSetupFiles(saved_.model, folder_ / "renamed.K9S"));  // the same remarks, image 5A
  struct Case {
    const char* name;
    fs::path folder;    // where x.K9S is
    bool ownFiles;      // whether x_1.DU1 ... are beside it
    const char* image;  // the image loaded
  };
  const Case cases[] = {
      {"a renamed copy in another folder", folder_ / "copy", true, "5A"},
      {"renamed beside the original", folder_ / "original", true, "5A"},
      {"only the main file renamed", folder_ / "alone", false, "FF"},
  };
  for (const Case& c : cases) {
    fs::create_directories(c.folder);
    // x.K9S is a byte copy of a.K9S, so it still records the paths of original/a_1.DU1 and its
    // companions.
    fs::copy_file(folder_ / "original" / "a.K9S", c.folder / "x.K9S", fs::copy_options::overwrite_existing);
    for (const char* suffix : {"_1.DU1", "_2.DU2", "_3.DU3"}) {
      // Without its own companions, x.K9S falls back to the recorded a_* files. That case
      // therefore loads image FF, and the message names no pair of files.
      if (!c.ownFiles) continue;
      fs::copy_file(folder_ / ("renamed" + std::string(suffix)), c.folder / ("x" + std::string(suffix)),
                    fs::copy_options::overwrite_existing);
    }
    ASSERT_TRUE(LoadSetupFiles(loaded_.model, c.folder / "x.K9S")) << c.name;
    EXPECT_EQ(loaded_.model.Image().CellText(200), c.image) << c.name;
    const std::string& text = loaded_.LastMessage();
    EXPECT_EQ(text.rfind(kLoaded, 0), 0u) << text;
    const std::string bothNamed = "Loaded " + (c.folder / "x_3.DU3").string() + " beside the setup, not " +
                                  (folder_ / "original" / "a_3.DU3").string() + ", which differs.";
    // The note naming both files must appear exactly when x has its own _3 file, which always
    // differs from a_3 here.
    EXPECT_EQ(text.find(bothNamed) != std::string::npos, c.ownFiles) << c.name << "\n" << text;
    EXPECT_EQ(text.find("_1.DU1"), std::string::npos) << c.name << ": the same remark in both is not worth a note";
  }
}

TEST_F(SetupFileCommandsTest, NameWithTwoDotsIsFoundByItsRecordedNameInAMovedFolder) {
  SaveTwoDotSetupAndMoveItsFolder();
  ASSERT_TRUE(LoadSetupFiles(loaded_.model, folder_ / "new" / "unit.old.K9S"));
  EXPECT_EQ(loaded_.Text("DISTRIBUTOR_REMARK"), "a\nb\n");
  EXPECT_EQ(loaded_.LastMessage(), kLoaded);
}

TEST_F(SetupFileCommandsTest, NameWithTwoDotsIsNotFoundOnceItsRecordedFilesAreGone) {
  SaveTwoDotSetupAndMoveItsFolder();
  // Both the recorded file and the one beside the setup are now gone, so the load cannot find a _1
  // file.
  fs::remove(folder_ / "new" / "unit.old_1.DU1");

  // The pre-load state that a failed load must leave in place.
  loaded_.FillUpperHalf("11");
  loaded_.Set("USER_REMARK", "kept?");
  EXPECT_FALSE(LoadSetupFiles(loaded_.model, folder_ / "new" / "unit.old.K9S"));
  EXPECT_EQ(loaded_.LastMessage(), kMissing) << "unit_1.DU1 is looked for";
  EXPECT_EQ(loaded_.ui.Records().back().icon, MessageIcon::Warning);
  EXPECT_EQ(loaded_.Text("USER_REMARK"), "kept?") << "a load that fails changes nothing";
  EXPECT_EQ(loaded_.model.Image().CellText(200), "11");
  EXPECT_EQ(loaded_.decodes, 0);
}

// The fixture has only nineteen lines. The test expects the last present line, the serial number,
// to be reused for TX_DATE and RX_DATE, and the model type to stay empty.
TEST_F(SetupFileCommandsTest, NineteenLineFileRepeatsItsLastLineAndEmptiesTheModelType) {
  CopyFixture("short19.K9S", folder_ / "short19.K9S");
  // The companions come from another setup, renamed to this stem so the load can find them beside
  // the main file.
  CopyFixture("crane7_1.DU1", folder_ / "short19_1.DU1");
  CopyFixture("crane7_2.DU2", folder_ / "short19_2.DU2");
  CopyFixture("crane7_3.DU3", folder_ / "short19_3.DU3");
  ASSERT_TRUE(LoadSetupFiles(loaded_.model, folder_ / "short19.K9S"));
  EXPECT_EQ(loaded_.Text("SERIAL_NUMBER_TXT"), "24001234");
  EXPECT_EQ(loaded_.Text("TX_DATE"), "24001234");
  EXPECT_EQ(loaded_.Text("RX_DATE"), "24001234");
  EXPECT_EQ(loaded_.Text("RC_MODETYPES"), "");
}

// name becomes the suffix of the test's name; bytes are written as the _3 file.
struct DamagedImage {
  const char* name;
  std::string bytes;
};

class DamagedImageFileTest : public SetupFileCommandsTest, public ::testing::WithParamInterface<DamagedImage> {};

// The main file and the first two companions are good; only the image file is damaged. The load
// must fail with an error icon, leave every upper-half cell at "11" and never call the decoder.
TEST_P(DamagedImageFileTest, SaysReadingFailedAndChangesNoCell) {
  for (const char* name : {"crane7.K9S", "crane7_1.DU1", "crane7_2.DU2"}) CopyFixture(name, folder_ / name);
  WriteBytes(folder_ / "crane7_3.DU3", GetParam().bytes);
  loaded_.FillUpperHalf("11");
  EXPECT_FALSE(LoadSetupFiles(loaded_.model, folder_ / "crane7.K9S"));
  EXPECT_EQ(loaded_.LastMessage(), kLoadFailed);
  EXPECT_EQ(loaded_.ui.Records().back().icon, MessageIcon::Error);
  for (int cell = 128; cell < 256; ++cell) ASSERT_EQ(loaded_.model.Image().CellText(cell), "11") << cell;
  EXPECT_EQ(loaded_.decodes, 0);
}

// Read once, during static initialization, before any test runs.
const std::string kGoodImage = ReadBytes(Fixture("setup/crane7_3.DU3"));

// The damaged images are: empty, cut short at 700 bytes, the first byte replaced by a letter, a
// huge number in front of a good image, and raw bytes. The last string passes its length, 5,
// explicitly because it starts with a "\0".
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedImageFileTest,
    ::testing::Values(DamagedImage{"Empty", ""}, DamagedImage{"Truncated", kGoodImage.substr(0, 700)},
                      DamagedImage{"Letters", "x" + kGoodImage.substr(1)},
                      DamagedImage{"HugeCode", "99999999999 " + kGoodImage},
                      DamagedImage{"Binary", std::string("\0\xFF\x01 7", 5)}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(SetupFileCommandsTest, SaveWithoutACompleteImageWritesTheTextsButNoImage) {
  FillFullSetup(saved_);
  // Each of these texts, an empty cell, non-hex letters and a single digit, leaves the image
  // incomplete. The save then returns false and reports failure, yet it still writes the main file
  // and the remark files, but no _3 file.
  for (const char* cell : {"", "dd", "5"}) {
    saved_.model.Image().SetCellText(130, cell);
    // The folder is recreated on every pass, so files from an earlier pass cannot satisfy the
    // checks.
    fs::remove_all(folder_ / "a");
    fs::create_directory(folder_ / "a");
    EXPECT_FALSE(SaveSetupFiles(saved_.model, folder_ / "a" / "unit.K9S")) << cell;
    EXPECT_EQ(saved_.LastMessage(), kSaveFailed);
    EXPECT_TRUE(fs::exists(folder_ / "a" / "unit.K9S"));
    EXPECT_TRUE(fs::exists(folder_ / "a" / "unit_2.DU2"));
    EXPECT_FALSE(fs::exists(folder_ / "a" / "unit_3.DU3")) << cell;
  }
}

TEST_F(SetupFileCommandsTest, SaveThatCannotWriteSaysSoAndLeavesNoFile) {
  FillFullSetup(saved_);
  // A plain file stands where the first save expects a folder; the second save names a folder that
  // does not exist.
  WriteBytes(folder_ / "not-a-folder", "");
  EXPECT_FALSE(SaveSetupFiles(saved_.model, folder_ / "not-a-folder" / "unit.K9S"));
  EXPECT_EQ(saved_.LastMessage(), kSaveFailed);
  EXPECT_FALSE(SaveSetupFiles(saved_.model, folder_ / "missing" / "unit.K9S"));
  EXPECT_EQ(saved_.LastMessage(), kSaveFailed);
  // Exactly one entry, the plain file, so neither failed save left any file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Path()), {}), 1);
  // The user interface must not be left busy after a failed save.
  EXPECT_FALSE(saved_.ui.Busy());
}

TEST_F(SetupFileCommandsTest, LoadOfAMissingMainFileChangesNothing) {
  loaded_.Set("USER_COMPANY", "kept");
  EXPECT_FALSE(LoadSetupFiles(loaded_.model, folder_ / "nothing.K9S"));
  EXPECT_EQ(loaded_.LastMessage(), kLoadFailed);
  EXPECT_EQ(loaded_.Text("USER_COMPANY"), "kept");
}

TEST_F(SetupFileCommandsTest, CommandsAskForTheFileAndACancelChangesNothing) {
  FillFullSetup(saved_);
  // Controls are disabled before the command; a cancelled dialog must leave them enabled.
  saved_.model.DisableFormControls();
  saved_.ui.QueueAnswer({Kind::Cancel, ""});
  saved_.model.RunCommand(Command::Save);
  // Exactly one record: the file dialog itself, with no message after the cancel.
  ASSERT_EQ(saved_.ui.Records().size(), 1u);
  EXPECT_EQ(saved_.ui.Records()[0].kind, "save");
  EXPECT_EQ(saved_.ui.Records()[0].text, "K9S (*.K9S);;AllFile (*)");
  EXPECT_TRUE(saved_.model.Controls().Get<TextField>("USER_COMPANY").Enabled()) << "controls enabled after a cancel";
  EXPECT_TRUE(fs::is_empty(folder_.Path()));

  saved_.ui.QueueAnswer({Kind::File, (folder_ / "unit.K9S").string()});
  saved_.model.ClickToolbarButton("Save");
  EXPECT_EQ(saved_.LastMessage(), kSaved);

  loaded_.ui.QueueAnswer({Kind::Cancel, ""});
  loaded_.model.RunCommand(Command::Load);
  EXPECT_EQ(loaded_.ui.Records().back().kind, "open");
  // The cancelled load leaves the field at its initial empty text.
  EXPECT_EQ(loaded_.Text("USER_COMPANY"), "");
  loaded_.ui.QueueAnswer({Kind::File, (folder_ / "unit.K9S").string()});
  loaded_.model.Menu("mnuload").Click();
  EXPECT_EQ(loaded_.LastMessage(), kLoaded);
  EXPECT_EQ(loaded_.Text("USER_COMPANY"), "Kranbau Nord");
}

TEST_F(SetupFileCommandsTest, ANameWithoutExtensionIsSavedAsK9SAndTheFolderIsRemembered) {
  const fs::path settings = folder_ / "settings";
  fs::create_directories(settings);
  // Both paths given to ProgramSettings are the same temporary folder. Reading a fresh
  // ProgramSettings below shows the chosen folder was stored, not just kept in memory.
  saved_.model.SetSettings(ProgramSettings({settings, settings}));
  FillFullSetup(saved_);
  const fs::path setups = folder_ / "setups";
  fs::create_directories(setups);
  // A name without an extension gets ".K9S" appended, and the companions take the same stem.
  saved_.ui.QueueAnswer({Kind::File, (setups / "unit1").string()});
  saved_.model.RunCommand(Command::Save);
  EXPECT_EQ(saved_.LastMessage(), kSaved);
  EXPECT_TRUE(fs::exists(setups / "unit1.K9S"));
  EXPECT_TRUE(fs::exists(setups / "unit1_3.DU3"));
  EXPECT_FALSE(fs::exists(setups / "unit1"));
  EXPECT_EQ(ProgramSettings({settings, settings}).ReadSetupFolder(), setups.string()) << "for the next start too";

  saved_.ui.QueueAnswer({Kind::File, (setups / "unit2.k9s").string()});
  saved_.model.RunCommand(Command::SaveAs);  // Save would write unit1.K9S again
  EXPECT_TRUE(fs::exists(setups / "unit2.k9s")) << "a name with an extension is kept as it is";
}

TEST_F(SetupFileCommandsTest, MessagesComeFromTheLanguageTexts) {
  auto& texts = saved_.model.Language().messages;
  // messages[0] is used as the message title and messages[6] as the "saved" text.
  texts[0] = "\u72c0\u614b";
  texts[6] = "\u5132\u5b58\u5b8c\u6210";
  FillFullSetup(saved_);
  ASSERT_TRUE(SaveSetupFiles(saved_.model, folder_ / "unit.K9S"));
  EXPECT_EQ(saved_.ui.Records().back().title, "\u72c0\u614b");
  EXPECT_EQ(saved_.LastMessage(), "\u5132\u5b58\u5b8c\u6210");
  // An empty cell makes the next save fail. The test expects both the failure text and its title
  // in English, although messages[0] is set.
  saved_.model.Image().SetCellText(130, "");
  SaveSetupFiles(saved_.model, folder_ / "unit.K9S");
  EXPECT_EQ(saved_.LastMessage(), kSaveFailed) << "an empty text falls back to English";
  EXPECT_EQ(saved_.ui.Records().back().title, " K9R Message");
}

TEST_F(SetupFileCommandsTest, ChosenCodePageReadsAndWritesBig5) {
  // Overrides the code page for this window only, so saved_ keeps the default code page.
  ASSERT_TRUE(loaded_.model.Settings().OverrideCodePage("BIG5"));
  CopyFixture("taiwan.K9S", folder_ / "taiwan.K9S");
  CopyFixture("crane7_1.DU1", folder_ / "taiwan_1.DU1");
  // The user remark file is written as raw bytes in that code page.
  WriteBytes(folder_ / "taiwan_2.DU2", "\xA5\x78\xC6\x57\r\n");
  CopyFixture("crane7_3.DU3", folder_ / "taiwan_3.DU3");
  ASSERT_TRUE(LoadSetupFiles(loaded_.model, folder_ / "taiwan.K9S"));
  EXPECT_EQ(loaded_.Text("DISTRIBUTOR_COMPANY_NAME"), "\u53f0\u7063\u8d77\u91cd\u6a5f\u68b0");
  EXPECT_EQ(loaded_.Text("USER_REMARK"), "\u53f0\u7063\n");

  ASSERT_TRUE(SaveSetupFiles(loaded_.model, folder_ / "copy.K9S"));
  // Saving writes the remark back as the same bytes, and the main file starts with the same 12
  // bytes as the one that was loaded.
  EXPECT_EQ(ReadBytes(folder_ / "copy_2.DU2"), "\xA5\x78\xC6\x57\r\n");
  EXPECT_EQ(ReadBytes(folder_ / "copy.K9S").substr(0, 12), ReadBytes(folder_ / "taiwan.K9S").substr(0, 12));
}

TEST_F(SetupFileCommandsTest, TextTheCodePageLacksIsKeptAsUtf8) {
  FillFullSetup(saved_);
  // Text that the default code page cannot hold. It is expected to survive a save and load
  // unchanged, while the other fields still round-trip through the code page.
  saved_.Set("USER_COMPANY", "\u9ad8\u96c4\u6e2f\u52d9");
  ASSERT_TRUE(SaveSetupFiles(saved_.model, folder_ / "unit.K9S"));
  ASSERT_TRUE(LoadSetupFiles(loaded_.model, folder_ / "unit.K9S"));
  EXPECT_EQ(loaded_.Text("USER_COMPANY"), "\u9ad8\u96c4\u6e2f\u52d9");
  EXPECT_EQ(loaded_.Text("DISTRIBUTOR_COMPANY_NAME"), "Hebezeug M\u00fcller GmbH");
}

}  // namespace
}  // namespace k9r
