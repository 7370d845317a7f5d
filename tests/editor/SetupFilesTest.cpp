// Save to the setup's own file, File > Recent and Compare with, driven as
// the window's model with the demo unit behind it.
#include <chrono>
#include <filesystem>

#include "TempFolder.h"
#include "UnitFixture.h"
#include "core/Clock.h"
#include "editor/SetupFileCommands.h"
#include "editor/SetupFileHistory.h"
#include "editor/UnsavedWork.h"

namespace k9r {
namespace {

namespace fs = std::filesystem;

class SetupFilesTest : public UnitTest {
 protected:
  void SetUp() override {
    UnitTest::SetUp();
    window.SetSettings(Settings());
    window.Files().KeepInSettings();
    Read();
  }
  ProgramSettings Settings() const { return ProgramSettings({folder_.Path() / "program", folder_.Path() / "program"}); }
  fs::path Setup(const std::string& name) const { return folder_.Path() / (name + ".K9S"); }
  static std::string RecentCaption(const MainWindow& shown, int index) {
    return shown.Menu(RecentMenuName(index)).Caption();
  }
  void SetEmsTimes(const char* cell) { window.Image().SetCellText(0x95, cell); }
  std::size_t DialogsSince(std::size_t from) const {
    std::size_t dialogs = 0;
    for (std::size_t i = from; i < ui.Records().size(); ++i) dialogs += ui.Records()[i].kind == "save";
    return dialogs;
  }

  k9r::testing::TempFolder folder_;
};

TEST_F(SetupFilesTest, RecentHoldsTheLastEightNewestFirstAndIsKeptForTheNextRun) {
  for (int n = 1; n <= 9; ++n) ASSERT_TRUE(SaveSetupFiles(window, Setup("crane" + std::to_string(n))));
  for (int index = 0; index < SetupFileHistory::kRecentCount; ++index) {
    EXPECT_EQ(RecentCaption(window, index), std::to_string(index + 1) + "  " + Setup("crane" + std::to_string(9 - index)).string());
    EXPECT_TRUE(window.Menu(RecentMenuName(index)).Enabled());
  }
  // Choosing one loads it and puts it first; the others move down.
  SetEmsTimes("14");
  ui.QueueAnswer({Kind::Discard, ""});
  window.Menu(RecentMenuName(6)).Click();
  EXPECT_EQ(Cell(0x1095), "0A") << "crane3 loaded";
  EXPECT_EQ(window.Files().Current(), Setup("crane3"));
  EXPECT_EQ(RecentCaption(window, 0), "1  " + Setup("crane3").string());
  EXPECT_EQ(RecentCaption(window, 1), "2  " + Setup("crane9").string());
  EXPECT_EQ(RecentCaption(window, 7), "8  " + Setup("crane2").string());

  ScriptedUserInterface nextUi;
  MainWindow nextRun{nextUi, clock};
  nextRun.SetSettings(Settings());
  nextRun.Files().KeepInSettings();
  nextRun.StartUp();
  for (int index = 0; index < SetupFileHistory::kRecentCount; ++index) {
    EXPECT_EQ(RecentCaption(nextRun, index), RecentCaption(window, index));
  }
  EXPECT_TRUE(nextRun.Menu("mnurecent").Enabled());
}

TEST_F(SetupFilesTest, ARecentFileThatIsGoneIsMarkedAndCannotBeLoaded) {
  ASSERT_TRUE(SaveSetupFiles(window, Setup("gone")));
  ASSERT_TRUE(SaveSetupFiles(window, Setup("there")));
  fs::remove(Setup("gone"));
  window.Files().ShowRecent();
  EXPECT_EQ(RecentCaption(window, 1), "2  " + Setup("gone").string() + "  (missing)");
  EXPECT_FALSE(window.Menu(RecentMenuName(1)).Enabled());
  EXPECT_TRUE(window.Menu(RecentMenuName(0)).Enabled());
  EXPECT_FALSE(window.Menu(RecentMenuName(2)).Visible());

  SetEmsTimes("14");
  EXPECT_FALSE(OpenSetupFile(window, Setup("gone")));
  EXPECT_EQ(ui.Records().back().text, "The setup file " + Setup("gone").string() + " is not there any more.");
  EXPECT_EQ(Cell(0x1095), "14") << "the window keeps its setup";
}

TEST_F(SetupFilesTest, SaveWritesTheSetupsOwnFileAndSaveAsSuggestsSerialAndDateInTheLastFolder) {
  const std::string suggested = "24000123-" + LocalTimeText(std::chrono::system_clock::now(), "%Y%m%d") + ".K9S";
  ui.QueueAnswer({Kind::File, Setup("first").string()});
  window.RunCommand(Command::SaveAs);
  EXPECT_EQ(fs::path(ui.LastFileDialog().initialPath).filename(), suggested);
  EXPECT_NE(fs::path(ui.LastFileDialog().initialPath).parent_path(), Settings().ProgramDir())
      << "never the program's folder";
  ui.QueueAnswer({Kind::Cancel, ""});
  window.RunCommand(Command::SaveAs);
  EXPECT_EQ(fs::path(ui.LastFileDialog().initialPath), folder_.Path() / suggested) << "the folder used last";

  SetEmsTimes("14");
  const std::size_t from = ui.Records().size();
  window.RunCommand(Command::Save);
  EXPECT_EQ(DialogsSince(from), 0u) << "Save writes the setup's own file";
  EXPECT_FALSE(window.Unsaved().Changed());
  EXPECT_EQ(BackupImage(Setup("first")).substr(2 * 0x15, 2), "14");

  // Read from the unit, the setup has no file of its own any more.
  SetEmsTimes("1E");
  ui.QueueAnswer({Kind::Discard, ""});
  Read();
  const std::size_t beforeSave = ui.Records().size();
  window.RunCommand(Command::Save);
  EXPECT_EQ(DialogsSince(beforeSave), 1u);
  EXPECT_EQ(BackupImage(Setup("first")).substr(2 * 0x15, 2), "14") << "the file is left alone";
}

TEST_F(SetupFilesTest, CompareWithAFileListsWhatDiffersAndLoadsItOnYes) {
  ASSERT_TRUE(SaveSetupFiles(window, Setup("other")));
  SetEmsTimes("14");
  const std::string other = Setup("other").string();
  ui.QueueAnswer({Kind::File, other});
  ui.QueueAnswer({Kind::No, ""});
  window.RunCommand(Command::CompareWithFile);
  EXPECT_EQ(ui.Records().back().text, "What differs between this setup and " + other +
                                           " (this setup → the other):\n\n  SPEC-FUNC, EMS Times: 20 → 10 (1095)\n\nLoad " +
                                           other + " into the window?");
  EXPECT_EQ(Cell(0x1095), "14") << "No leaves the window as it was";

  ui.QueueAnswer({Kind::File, other});
  ui.QueueAnswer({Kind::Yes, ""});
  ui.QueueAnswer({Kind::Discard, ""});
  window.RunCommand(Command::CompareWithFile);
  EXPECT_EQ(Cell(0x1095), "0A");
  EXPECT_EQ(window.Files().Current(), Setup("other"));

  ui.QueueAnswer({Kind::File, other});
  window.RunCommand(Command::CompareWithFile);
  EXPECT_EQ(ui.Records().back().text, "This setup and " + other + " hold the same settings.");

  ui.QueueAnswer({Kind::File, Setup("none").string()});
  window.RunCommand(Command::CompareWithFile);
  EXPECT_EQ(ui.Records().back().icon, MessageIcon::Error);
  EXPECT_NE(ui.Records().back().text.find(Setup("none").string() + " could not be read"), std::string::npos);
}

TEST_F(SetupFilesTest, CompareWithTheUnitLooksAtItWithoutChangingTheWindow) {
  ASSERT_TRUE(SaveSetupFiles(window, Setup("mine")));
  SetEmsTimes("14");
  const std::string unitBefore = UnitSettings();
  ui.QueueAnswer({Kind::No, ""});
  window.RunCommand(Command::CompareWithUnit);
  // The window holds the pairs' bytes in canonical form, the unit as it
  // was written: those bytes are listed after the settings.
  const std::string& compared = ui.Records().back().text;
  EXPECT_EQ(compared.rfind("What differs between this setup and unit 24000123 (this setup → the other):\n\n"
                           "  SPEC-FUNC, EMS Times: 20 → 10 (1095)\n  5 bytes are written in this program's form; their settings "
                           "stay the same: 10A0, ",
                           0),
            0u)
      << compared;
  EXPECT_TRUE(compared.ends_with("\n\nLoad unit 24000123 into the window?")) << compared;
  EXPECT_EQ(Cell(0x1095), "14");
  EXPECT_EQ(window.Files().Current(), Setup("mine")) << "the setup keeps its file";
  EXPECT_TRUE(window.Unsaved().Changed());
  EXPECT_EQ(UnitSettings(), unitBefore);

  ui.QueueAnswer({Kind::Yes, ""});
  ui.QueueAnswer({Kind::Discard, ""});
  window.RunCommand(Command::CompareWithUnit);
  EXPECT_EQ(Cell(0x1095), "0A") << "the unit was read into the window";
  EXPECT_TRUE(window.Files().Current().empty());
}

}  // namespace
}  // namespace k9r
