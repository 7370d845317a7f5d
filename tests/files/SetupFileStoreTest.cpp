/*
 * Tests saving a setup to a main .K9S file plus its companion files, and loading them back.
 * SixPairSetup fills every cell of the settings block and every text field, and SaveSetupFile
 * writes them all in the given code page. LoadSetupFile returns either a setup or a failure
 * reason; each failure case damages one file of a fresh save. A settings block that cannot be
 * written is refused before the image companion is created.
 */
#include <gtest/gtest.h>

#include "files/CodePage.h"
#include "files/SetupFileStore.h"
#include "TempFolder.h"

namespace k9r {
namespace {

namespace fs = std::filesystem;
using k9r::testing::TempFolder;
using k9r::testing::WriteBytes;

// The default code page is used for both saving and loading, so the texts convert back to what
// they were.
constexpr const char* kCodePage = kDefaultCodePage;

Setup SixPairSetup() {
  Setup setup;
  // Cells alternate by index: odd cells hold "B8" and even ones "0A", from kFirstBlockCell up to
  // but not including kCellCount.
  for (int cell = Setup::kFirstBlockCell; cell < Setup::kCellCount; ++cell) {
    setup.cells[static_cast<std::size_t>(cell)] = cell % 2 ? "B8" : "0A";
  }
  setup.SetText("USER_COMPANY", "Kranbau Nord");
  setup.SetText("USER_ADDRESS", "Werkstra\u00dfe 3\n20457 Hamburg");
  // The trailing newline makes the remark come back unchanged, since a remark read from its lines
  // ends with a newline.
  setup.SetText("DISTRIBUTOR_REMARK", "a\nb\n");
  setup.SetText("USER_REMARK", "");
  setup.SetText("SERIAL_NUMBER_TXT", "24001234");
  setup.SetText("TX_DATE", "2011/05/03");
  setup.SetText("RX_DATE", "2011/05/04");
  setup.SetText("RC_MODETYPES", kSixPairModelText);
  setup.model = UnitModel::SixPair;
  return setup;
}

TEST(SetupFileStoreTest, ASavedSetupLoadsBackAsTheSameValue) {
  TempFolder folder;
  const k9r::Setup saved = SixPairSetup();
  ASSERT_TRUE(SaveSetupFile(saved, folder / "unit.K9S", kCodePage));

  const SetupFileLoad loaded = LoadSetupFile(folder / "unit.K9S", kCodePage);
  ASSERT_TRUE(loaded.setup);
  EXPECT_TRUE(SameFileContent(*loaded.setup, saved));
  // SameFileContent alone could hide a field that fails to convert, so each text is also compared
  // by name.
  for (const auto& [field, text] : saved.texts) EXPECT_EQ(loaded.setup->Text(field), text) << field;
  EXPECT_EQ(loaded.setup->model, UnitModel::SixPair);
  EXPECT_EQ(loaded.setup->origin, SetupOrigin::File);
  EXPECT_EQ(loaded.setup->where, (folder / "unit.K9S").string());
  EXPECT_EQ(loaded.setup->cells[5], "") << "a setup file holds no cell below the settings block";
}

TEST(SetupFileStoreTest, SaysWhyASetupCouldNotBeLoaded) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& folder)> damage;
    SetupLoadFailure failure;
  };
  // Both remark companions and the image are separate files. Removing one yields CompanionMissing,
  // while an image file holding just "66 70" yields DamagedImage.
  const Case cases[] = {
      {"no main file", [](const fs::path& f) { fs::remove(f / "unit.K9S"); }, SetupLoadFailure::MainFileUnreadable},
      {"no user remark", [](const fs::path& f) { fs::remove(f / "unit_2.DU2"); }, SetupLoadFailure::CompanionMissing},
      {"no image", [](const fs::path& f) { fs::remove(f / "unit_3.DU3"); }, SetupLoadFailure::CompanionMissing},
      {"a damaged image", [](const fs::path& f) { WriteBytes(f / "unit_3.DU3", "66 70\r\n"); },
       SetupLoadFailure::DamagedImage},
  };
  for (const Case& c : cases) {
    // A fresh folder and save per case keeps one case's damage from affecting the next.
    TempFolder folder;
    ASSERT_TRUE(SaveSetupFile(SixPairSetup(), folder / "unit.K9S", kCodePage));
    c.damage(folder.Path());
    const SetupFileLoad loaded = LoadSetupFile(folder / "unit.K9S", kCodePage);
    EXPECT_FALSE(loaded.setup) << c.name;
    EXPECT_EQ(loaded.failure, c.failure) << c.name;
  }
}

TEST(SetupFileStoreTest, ASettingsBlockWithACellThatHoldsNoByteIsNotSaved) {
  TempFolder folder;
  k9r::Setup setup = SixPairSetup();
  // "5" is a single character, unlike the two-character values in every other cell. The save is
  // refused, and the image companion is never written.
  setup.cells[200] = "5";
  EXPECT_FALSE(SaveSetupFile(setup, folder / "unit.K9S", kCodePage));
  EXPECT_FALSE(fs::exists(folder / "unit_3.DU3"));
}

}  // namespace
}  // namespace k9r
