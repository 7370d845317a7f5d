#include "setup/SettingsEdit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "core/PairSettingsCodec.h"
#include "core/SetupImage.h"
#include "tests/editor/EditorFixture.h"

namespace k9r {
namespace {

constexpr int kPowerOnMode = 0x1090;
constexpr int kSwitchOptions = 0x1092;
constexpr int kUnitOptions = 0x1093;
constexpr int kEmsTimes = 0x1095;
constexpr int kPassiveEmsTime = 0x10BF;
constexpr int kPairFiveFunction = 0x10AA;

// The window's start-up image: a setup every handler can work on.
class SettingsEditTest : public EditorTest {
 protected:
  SetupImage& Image() { return Window().Image(); }

  std::vector<std::string> Cells() {
    std::vector<std::string> cells;
    for (int cell = 0; cell < SetupImage::kCellCount; ++cell) cells.push_back(Image().CellText(cell));
    return cells;
  }

  // The cells the edit wrote, in address order.
  std::vector<int> WrittenAddresses(UnitModel model, const SettingsChange& change) {
    std::vector<int> written;
    Image().SetObserver([&](int cell) { written.push_back(SetupImage::kFirstAddress + cell); });
    EditSettings(Image(), model, change);
    Image().SetObserver(nullptr);
    return written;
  }
};

TEST_F(SettingsEditTest, AChangeWritesOnlyTheBitsItMovesEvenInBytesTheCodecCannotRead) {
  // Power-on byte with bits no mode uses, switch byte with every bit set:
  // the codec would store both in another form.
  SetCell(kPowerOnMode, "44");
  SetCell(kSwitchOptions, "FF");
  const std::vector<std::string> before = Cells();

  EXPECT_EQ(WrittenAddresses(UnitModel::Standard, [](UnitSettings& s) { s.lowBatteryWarningOff = false; }),
            std::vector<int>{kSwitchOptions});
  EXPECT_EQ(Cell(kSwitchOptions), "F7");
  EXPECT_EQ(Cell(kPowerOnMode), "44");

  std::vector<std::string> expected = before;
  expected[static_cast<std::size_t>(ImageCellIndex(kSwitchOptions))] = "F7";
  EXPECT_EQ(Cells(), expected);
}

// No other bit belongs to the power-on mode's byte: a mode chosen over a
// byte that named none writes the whole byte, which then names the mode.
TEST_F(SettingsEditTest, ChoosingAModeOnAnUnreadablePowerOnByteWritesTheModesByte) {
  SetCell(kPowerOnMode, "44");
  EditSettings(Image(), UnitModel::Standard, [](UnitSettings& s) { s.powerOnMode = PowerOnMode::Toggle; });
  EXPECT_EQ(Cell(kPowerOnMode), "01");
}

TEST_F(SettingsEditTest, AnEditThatChangesNothingWritesNothing) {
  for (int address = 0x1080; address < 0x1100; ++address) SetCell(address, "");
  EXPECT_TRUE(WrittenAddresses(UnitModel::Standard, [](UnitSettings&) {}).empty());
  const UnitSettings shown = DecodeSettings(Image().SettingsBlock(), UnitModel::Standard).settings;
  EXPECT_TRUE(WrittenAddresses(UnitModel::Standard, [&](UnitSettings& s) { s = shown; }).empty());
}

TEST_F(SettingsEditTest, AValueStoredOutrightRewritesTheImagesOtherFormOfIt) {
  // 20 reads as the passive-EMS time 0.5, whose own byte is 1F.
  SetCell(kPassiveEmsTime, "20");
  const SettingsChange halfSecond = [](UnitSettings& s) { s.passiveEmsTime = "0.5"; };
  EditSettings(Image(), UnitModel::Standard, halfSecond);
  EXPECT_EQ(Cell(kPassiveEmsTime), "20") << "the value did not change";
  EditSettings(Image(), UnitModel::Standard, halfSecond, [](UnitSettings& s) { s.passiveEmsTime.reset(); });
  EXPECT_EQ(Cell(kPassiveEmsTime), "1F");
}

TEST_F(SettingsEditTest, CellsWithoutAByteKeepTheirTextThroughAnUnrelatedEdit) {
  SetCell(kEmsTimes, "5");
  SetCell(kPassiveEmsTime, "");
  SetCell(kUnitOptions, "zz");
  EditSettings(Image(), UnitModel::Standard,
               [](UnitSettings& s) { s.continuousTransmission = !s.continuousTransmission; });
  EXPECT_EQ(Cell(kEmsTimes), "5");
  EXPECT_EQ(Cell(kPassiveEmsTime), "");
  EXPECT_EQ(Cell(kUnitOptions), "zz");
}

TEST_F(SettingsEditTest, ACellWithoutAByteIsWrittenWhenTheEditOwnsIt) {
  SetCell(kEmsTimes, "5");
  EditSettings(Image(), UnitModel::Standard, [](UnitSettings& s) { s.emsTimes = 20; });
  EXPECT_EQ(Cell(kEmsTimes), "14");
}

// A list writes the cells of its setting as two upper-case digits, also a
// cell whose value it leaves as the user typed it.
TEST_F(SettingsEditTest, AListWritesItsCellsAsTwoUpperCaseDigits) {
  struct Case {
    const char* list;
    const char* other;
    const char* item;
    int address;
    const char* typed;
    const char* written;
  };
  const Case cases[] = {
      {"PASSIVE_EMS_time", "0.6", "0.5", kPassiveEmsTime, "1f", "1F"},
      {"TIME_INCHING", "0.1", "0.05", 0x10BE, "3", "03"},
      {"ems_times", "1", "20", kEmsTimes, "a", "14"},
  };
  for (const Case& c : cases) {
    Choice& list = Window().Controls().Get<Choice>(c.list);
    list.SelectText(c.other);
    SetCell(c.address, c.typed);
    list.SelectText(c.item);
    EXPECT_EQ(Cell(c.address), c.written) << c.list;
  }
}

// A mode of pair 5 that leaves the emergency-stop choice to its lists.
int ModeWithEmsChoice() {
  for (int mode = 1; mode <= 24; ++mode) {
    if (ModeOffersEmsChoice(mode)) return mode;
  }
  return 0;
}

struct PairFiveCase {
  const char* name;
  UnitModel model;
  bool editsF1Key;  // else pair 5's emergency-stop choice
  bool writes;
};

class PairFiveOrF1Test : public SettingsEditTest, public ::testing::WithParamInterface<PairFiveCase> {};

TEST_P(PairFiveOrF1Test, TheModelDecidesWhoOwnsTheSharedByte) {
  const PairFiveCase& c = GetParam();
  // Pair 5 holds a mode with an emergency-stop choice, whose bits also
  // read as an F1 setting.
  EditSettings(Image(), UnitModel::SixPair, [](UnitSettings& s) {
    s.pairs[5].mode = ModeWithEmsChoice();
    s.pairs[5].ems = EmsChoice::ControlByEms;
  });
  const std::string shared = Cell(kPairFiveFunction);
  ASSERT_NE(ModeWithEmsChoice(), 0);
  ASSERT_EQ(Image().ReadImageByte(kPairFiveFunction) & 0x80, 0);

  const std::vector<int> written = WrittenAddresses(c.model, [&](UnitSettings& s) {
    if (c.editsF1Key) {
      s.f1Function = F1Function::Toggle;
      s.f1Ems = EmsChoice::BypassEms;
    } else {
      s.pairs[5].ems = EmsChoice::BypassEms;
    }
  });
  if (!c.writes) {
    EXPECT_TRUE(written.empty());
    EXPECT_EQ(Cell(kPairFiveFunction), shared);
    return;
  }
  EXPECT_EQ(written, std::vector<int>{kPairFiveFunction});
  EXPECT_EQ(Image().ReadImageByte(kPairFiveFunction) & 0x80, 0x80);
}

INSTANTIATE_TEST_SUITE_P(
    Models, PairFiveOrF1Test,
    ::testing::Values(PairFiveCase{"StandardF1Key", UnitModel::Standard, true, true},
                      PairFiveCase{"StandardPairFive", UnitModel::Standard, false, false},
                      PairFiveCase{"SixPairF1Key", UnitModel::SixPair, true, false},
                      PairFiveCase{"SixPairPairFive", UnitModel::SixPair, false, true}),
    [](const auto& instance) { return std::string(instance.param.name); });

// A list click on a block whose every cell holds "5", a text that is no
// byte: the click writes its own cells and leaves every other cell's text.
struct OwnCellsCase {
  const char* list;
  const char* item;
  std::vector<int> owned;
};

class ClickOwnCellsTest : public SettingsEditTest, public ::testing::WithParamInterface<OwnCellsCase> {};

TEST_P(ClickOwnCellsTest, AClickLeavesTheTextOfCellsItDoesNotOwn) {
  const OwnCellsCase& c = GetParam();
  Choice& list = List(c.list);
  if (list.Text() == c.item) list.Select(list.Index() == 0 ? 1 : 0);
  for (int address = 0x1080; address < 0x1100; ++address) SetCell(address, "5");
  list.SelectText(c.item);
  ASSERT_EQ(list.Text(), c.item);
  for (int address = 0x1080; address < 0x1100; ++address) {
    const bool owned = std::find(c.owned.begin(), c.owned.end(), address) != c.owned.end();
    if (!owned) {
      EXPECT_EQ(Cell(address), "5") << c.list << " wrote " << AddressText(address);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ClickOwnCellsTest,
    ::testing::Values(OwnCellsCase{"SAVE_POWER_SW", "Enable", {kUnitOptions}},
                      OwnCellsCase{"LOWER_BATTERY", "Off", {kSwitchOptions}},
                      OwnCellsCase{"AUTO_OFF_TX_SW", "Disable", {kSwitchOptions}},
                      OwnCellsCase{"REMOTE_SET_SW", "Disable", {kUnitOptions}},
                      OwnCellsCase{"ems_times", "20", {kEmsTimes}},
                      OwnCellsCase{"TIME_INCHING", "0.8", {0x10BE}},
                      OwnCellsCase{"PASSIVE_EMS_time", "2.0", {kPassiveEmsTime}},
                      OwnCellsCase{"INTL_DelayTime_UP(2)", "1.0", {0x10AE}},
                      OwnCellsCase{"TIME_ACCDELAY_DN(5)", "1.0", {0x10BD}},
                      OwnCellsCase{"AUTO_OFF_RX_TIMES", "1 hour", {kUnitOptions, 0x1096, 0x1097, 0x1098, 0x1099}},
                      OwnCellsCase{"LED_OFF_TIME", "2.0", {kUnitOptions, 0x109E, 0x109F}}));

TEST_F(SettingsEditTest, TheWindowsModelIsTheOneItShows) {
  Window().Controls().Get<TextField>("RC_MODETYPES").SetText(" K9R-16A/B");
  EXPECT_EQ(Window().EditedSetup().model, UnitModel::SixPair);
  Window().Controls().Get<TextField>("RC_MODETYPES").SetText(" K9R");
  EXPECT_EQ(Window().EditedSetup().model, UnitModel::Standard);
}

}  // namespace
}  // namespace k9r
