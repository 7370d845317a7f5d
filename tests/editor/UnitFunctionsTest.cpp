/*
 * Checks the editor's unit-option handlers in both directions. Choosing a list item must write
 * exactly its bits or bytes into the setup image. The Show functions must turn stored bytes back
 * into list items. Each check edits cells or bytes, then either selects an item and reads the
 * image, or decodes through Stored and Block and reads the lists. Bytes that match no item show as
 * "unknown (…)" and stay as stored until the user picks an item. Further tests cover links between
 * lists: transmit mode against power-off and the timers, pair modes forcing inching, and the
 * start-key bit.
 */
#include "editor/UnitFunctions.h"

#include <gtest/gtest.h>

#include "core/SetupImage.h"
#include "editor/PairEditing.h"
#include "editor/StartF1Keys.h"
#include "words/SettingsInWords.h"
#include "editor/TimeLists.h"
#include "editor/UnitTransfer.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/TestNames.h"

namespace k9r {
namespace {

class UnitFunctionsTest : public EditorTest {
 protected:
  UnitFunctions& Functions() { return Window().Functions(); }
  int Byte(int address) { return Window().Image().ReadImageByte(address); }
  void SetByte(int address, int value) { Window().Image().WriteImageByte(address, value); }
  bool Shown(std::string_view name) { return Named(name).Visible(); }

  // The settings the cells hold, as the image decoding reads them.
  UnitSettings Stored() { return DecodeSetup(Window().EditedSetup()).settings; }
  SettingsBytes Block() { return Window().Image().SettingsBlock(); }
  void SetCells(int address, std::string_view hex) {
    // Two digits go to each cell from address on: "12345678" at 0x109A fills 0x109A to 0x109D with
    // 12, 34, 56 and 78. A trailing odd digit is dropped.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) SetCell(address + static_cast<int>(i / 2), std::string(hex.substr(i, 2)));
  }
  // The switch byte shown as the image decoder shows it.
  void DecodeSwitchByte(int value) {
    SetByte(0x1092, value);
    Functions().ShowSwitchOptions(Stored(), Block());
  }
};

// Selecting `item` writes `bits` under `mask` of `address` and no other bit.
struct BitCase {
  // list names a control and item is an index into it. After the selection the case expects
  // (before & ~mask) | bits at address.
  const char* list;
  int item;
  int address;
  int mask;
  int bits;
};

class SwitchBitTest : public UnitFunctionsTest, public ::testing::WithParamInterface<BitCase> {};

TEST_P(SwitchBitTest, WritesItsBitsOnly) {
  const BitCase& c = GetParam();
  Choice& list = List(c.list);
  // Moves the list off the tested item once before the loop, so each later selection of c.item is
  // a change from another item.
  list.Select(c.item == 0 ? 1 : 0);
  for (int others : {0x00, 0xFF}) {
    // The masked bits start as the complement of the expected ones and the rest as others. A
    // handler that writes nothing, or touches other bits, then fails. Example: POWER_ON_OFF_SW
    // item 1 with others 0xFF starts at 0xDF and must end at 0xBF.
    const int before = (others & ~c.mask) | (~c.bits & c.mask);
    SetByte(c.address, before);
    list.Select(c.item == 0 ? 1 : 0);
    // Selecting the other item just wrote that item's bits, so the starting byte is set again
    // before the tested selection.
    SetByte(c.address, before);
    list.Select(c.item);
    EXPECT_EQ(Byte(c.address), (before & ~c.mask) | c.bits) << c.list << " item " << c.item;
  }
}

// Each list gets a case for both values of its bits. POWER_ON_MODE covers the whole byte.
INSTANTIATE_TEST_SUITE_P(
    Handlers, SwitchBitTest,
    ::testing::Values(BitCase{"POWER_ON_OFF_SW", 0, 0x1092, 0x60, 0x00}, BitCase{"POWER_ON_OFF_SW", 1, 0x1092, 0x60, 0x20},
                      BitCase{"AUTO_OFF_TX_SW", 0, 0x1092, 0x10, 0x10}, BitCase{"AUTO_OFF_TX_SW", 1, 0x1092, 0x10, 0x00},
                      BitCase{"LOWER_BATTERY", 0, 0x1092, 0x08, 0x00}, BitCase{"LOWER_BATTERY", 1, 0x1092, 0x08, 0x08},
                      BitCase{"PASSIVE_ACT", 0, 0x1092, 0x04, 0x04}, BitCase{"PASSIVE_ACT", 1, 0x1092, 0x04, 0x00},
                      BitCase{"SAVE_POWER_SW", 0, 0x1093, 0x10, 0x00}, BitCase{"SAVE_POWER_SW", 1, 0x1093, 0x10, 0x10},
                      BitCase{"AUTO_OFF_RX_SW", 0, 0x1093, 0x08, 0x08}, BitCase{"AUTO_OFF_RX_SW", 1, 0x1093, 0x08, 0x00},
                      BitCase{"REMOTE_SET_SW", 0, 0x1093, 0x06, 0x00}, BitCase{"REMOTE_SET_SW", 1, 0x1093, 0x06, 0x06},
                      BitCase{"BATTERY_CONT_SW", 0, 0x1093, 0x01, 0x01}, BitCase{"BATTERY_CONT_SW", 1, 0x1093, 0x01, 0x00},
                      BitCase{"LED_ON_OFF_SW", 0, 0x1093, 0x20, 0x20}, BitCase{"LED_ON_OFF_SW", 1, 0x1093, 0x20, 0x00},
                      BitCase{"POWER_ON_MODE", 0, 0x1090, 0xFF, 0x00}, BitCase{"POWER_ON_MODE", 2, 0x1090, 0xFF, 0x02}),
    [](const auto& test) { return std::string(test.param.list) + "_" + std::to_string(test.param.item); });

TEST_F(UnitFunctionsTest, ToggleKeepsTheStartKeyBitUntilTheStartKeyListChanges) {
  List("POWER_ON_MODE").Select(1);
  // 0x81 holds the start-key bit 0x80 on top of mode 1.
  SetByte(0x1090, 0x81);
  // Another mode writes the whole byte, 0x80 included. Coming back to item 1 writes 0x01 alone.
  // Only the R0_KEY_EMS list, shown for item 1, puts 0x80 back.
  List("POWER_ON_MODE").Select(0);
  EXPECT_EQ(Byte(0x1090), 0x00);
  List("POWER_ON_MODE").Select(1);
  EXPECT_EQ(Byte(0x1090), 0x01);
  EXPECT_TRUE(Shown("R0_KEY_EMS"));
  List("R0_KEY_EMS").Select(1);
  EXPECT_EQ(Byte(0x1090), 0x81);
}

TEST_F(UnitFunctionsTest, NonContinuousSwitchesAutoOffAndPowerOffAway) {
  ASSERT_EQ(List("PASSIVE_ACT").Text(), "Power-Off");
  SetByte(0x1092, 0xFF);
  List("TRANSMIT_MODE").SelectText("Non-Continuous");
  // 0xFF with 0x01, 0x02, 0x04 and 0x10 cleared is 0xE8. Both mode bits, the power-off bit and the
  // transmitter auto-off bit go, and the other bits stay.
  EXPECT_EQ(Byte(0x1092), 0xFF & ~(0x01 | 0x02 | 0x04 | 0x10));
  // PASSIVE_ACT follows the cleared 0x04 and the timer box hides. AUTO_OFF_TX_SW keeps showing
  // Enable even though its 0x10 bit is now clear.
  EXPECT_EQ(List("PASSIVE_ACT").Text(), "Relay-Off");
  EXPECT_FALSE(Shown("AUTO_OFF_TX_TIMES_BOX"));
  EXPECT_EQ(List("AUTO_OFF_TX_SW").Text(), "Enable") << "the switch list keeps its item";
}

TEST_F(UnitFunctionsTest, PowerOffIsRefusedWhileNotContinuous) {
  List("TRANSMIT_MODE").SelectText("Non-Continuous");
  SetByte(0x1092, 0x00);
  List("PASSIVE_ACT").SelectText("Power-Off");
  // The handler puts the list back on Relay-Off and leaves 0x04 clear.
  EXPECT_EQ(List("PASSIVE_ACT").Text(), "Relay-Off");
  EXPECT_EQ(Byte(0x1092) & 0x04, 0);
}

TEST_F(UnitFunctionsTest, ContinuousRunsTheTimerHandler) {
  List("TRANSMIT_MODE").SelectText("Non-Continuous");
  List("AUTO_OFF_TX_TIMES").SelectText("Not-Execute");
  SetByte(0x1092, 0x00);
  // The timer cells are blanked, so the expected row can only come from the handler that
  // Continuous runs.
  for (int address = 0x109A; address <= 0x109D; ++address) SetCell(address, "");
  List("TRANSMIT_MODE").SelectText("Continuous");
  // Not-Execute is kept in the list, so Continuous writes that row, 997B00A0, with mode bits 0x02,
  // the same as choosing Not-Execute in the timer list.
  EXPECT_EQ(Byte(0x1092) & 0x03, 0x02) << "timer off: position 7 set, position 8 cleared";
  EXPECT_EQ(Cell(0x109A) + Cell(0x109B) + Cell(0x109C) + Cell(0x109D), "997B00A0");
  EXPECT_TRUE(Shown("AUTO_OFF_TX_TIMES_BOX"));
}

class InchingModeTest : public UnitFunctionsTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(InchingModeTest, ThreeSpeedAndDigitalModesForceInching) {
  const auto [pair, modeItem] = GetParam();
  SetByte(0x1090, 0x00);
  // Cell 0x10BE is blanked, so the 1F seen afterward must be written by the handler.
  SetCell(0x10BE, "");
  Window().Pairs().MODELTYPE_NO(pair).Select(modeItem);
  // Toggle is asked for, but Inching / Acceleration takes its place. It brings byte 0x02, the
  // inching time 0.5 in cell 0x10BE and its list shown, and the start-key list hidden.
  List("POWER_ON_MODE").SelectText("Toggle");
  EXPECT_EQ(List("POWER_ON_MODE").Text(), "Inching / Acceleration");
  EXPECT_EQ(Byte(0x1090), 0x02);
  EXPECT_EQ(Cell(0x10BE), "1F");
  EXPECT_EQ(Window().Times().TIME_INCHING().Text(), "0.5");
  EXPECT_TRUE(Shown("INCHINE_TIMES"));
  EXPECT_FALSE(Shown("R0_KEY_EMS"));
}

INSTANTIATE_TEST_SUITE_P(PairsZeroToFour, InchingModeTest,
                         ::testing::Values(std::pair{0, 13}, std::pair{1, 12}, std::pair{2, 14}, std::pair{3, 13},
                                           std::pair{4, 12}));

TEST_F(UnitFunctionsTest, PairFiveDoesNotForceInching) {
  Window().Pairs().MODELTYPE_NO(5).SelectText("Mode 14");
  Window().Pairs().MODELTYPE_NO(0).SelectText("Mode 12");
  // Toggle is tried with pair five on Mode 14 and stands, with no inching list shown.
  List("POWER_ON_MODE").SelectText("Toggle");
  EXPECT_EQ(List("POWER_ON_MODE").Text(), "Toggle");
  EXPECT_FALSE(Shown("INCHINE_TIMES"));
}

TEST_F(UnitFunctionsTest, LedOffKeepsTheOffTimeWord) {
  Window().Times().LED_OFF_TIME().SelectText("2.0");
  // Off clears 0x20 but leaves the 2.0 word 803E in 0x109E-0x109F, and it hides the box.
  List("LED_ON_OFF_SW").SelectText("Off");
  EXPECT_EQ(Byte(0x1093) & 0x20, 0);
  EXPECT_EQ(Cell(0x109E) + Cell(0x109F), "803E");
  EXPECT_FALSE(Shown("LED_TIMESBOX"));

  // On does not bring 2.0 back: the off time goes to 1.0 and its word 401F is written.
  List("LED_ON_OFF_SW").SelectText("On");
  EXPECT_EQ(Byte(0x1093) & 0x20, 0x20);
  EXPECT_EQ(Window().Times().LED_OFF_TIME().Text(), "1.0");
  EXPECT_EQ(Cell(0x109E) + Cell(0x109F), "401F");
  EXPECT_TRUE(Shown("LED_TIMESBOX"));
}

TEST_F(UnitFunctionsTest, ReceiverTimerNotExecuteSwitchesAutoOffOffBehindTheSwitch) {
  List("AUTO_OFF_RX_TIMES").SelectText("2 hour");
  EXPECT_EQ(Byte(0x1093) & 0x08, 0x08);
  // Not-Execute clears 0x08 while AUTO_OFF_RX_SW still reads On.
  List("AUTO_OFF_RX_TIMES").SelectText("Not-Execute");
  EXPECT_EQ(Byte(0x1093) & 0x08, 0);
  EXPECT_EQ(List("AUTO_OFF_RX_SW").Text(), "On");
}

TEST_F(UnitFunctionsTest, ReceiverSwitchShowsAndHidesTheTimer) {
  List("AUTO_OFF_RX_SW").SelectText("Off");
  EXPECT_FALSE(Shown("AUTO_OFF_RX_TIMES_BOX"));
  List("AUTO_OFF_RX_SW").SelectText("On");
  EXPECT_TRUE(Shown("AUTO_OFF_RX_TIMES_BOX"));
}

struct AutoOffRow {
  // item must match the list text exactly, spaces included, as in "1   min". bytes is the four
  // cells joined in address order.
  const char* item;
  const char* bytes;
};

// Transmitter rows, for cells 0x109A-0x109D.
constexpr AutoOffRow kTxRows[] = {
    {"30 sec", "040080A9"}, {"1   min", "08000053"}, {"90 sec", "0B0080FC"}, {"2   min", "0F0000A6"},
    {"3   min", "160000F9"}, {"5   min", "2500009F"}, {"10 min", "4A00003E"}, {"Not-Execute", "997B00A0"},
};
// Receiver rows, for cells 0x1096-0x1099.
constexpr AutoOffRow kRxRows[] = {
    {"10 min", "0100AABB"}, {"20 min", "0200406E"}, {"30 min", "03006025"}, {"1 hour", "0500C04A"},
    {"2 hour", "09008095"}, {"3 hour", "0D0040E0"}, {"4 hour", "1200002B"}, {"Not-Execute", "00010000"},
};

TEST_F(UnitFunctionsTest, TransmitterTimerWritesItsRowAndModeBits) {
  for (const AutoOffRow& row : kTxRows) {
    // ASSERT stops at a row whose text is not in the list, since the byte checks would then test
    // the item left from before.
    ASSERT_TRUE(List("AUTO_OFF_TX_TIMES").SelectText(row.item)) << row.item;
    EXPECT_EQ(Cell(0x109A) + Cell(0x109B) + Cell(0x109C) + Cell(0x109D), row.bytes) << row.item;
    const bool timerOff = std::string_view(row.item) == "Not-Execute";
    // The low two bits of 0x1092 are 0x01 for any time and 0x02 for Not-Execute.
    EXPECT_EQ(Byte(0x1092) & 0x03, timerOff ? 0x02 : 0x01) << row.item;
  }
}

TEST_F(UnitFunctionsTest, ReceiverTimerWritesItsRowAndAutoOffBit) {
  for (const AutoOffRow& row : kRxRows) {
    ASSERT_TRUE(List("AUTO_OFF_RX_TIMES").SelectText(row.item)) << row.item;
    EXPECT_EQ(Cell(0x1096) + Cell(0x1097) + Cell(0x1098) + Cell(0x1099), row.bytes) << row.item;
    const bool timerOff = std::string_view(row.item) == "Not-Execute";
    // 0x08 of 0x1093 is set for any time and cleared for Not-Execute.
    EXPECT_EQ(Byte(0x1093) & 0x08, timerOff ? 0 : 0x08) << row.item;
  }
}

TEST_F(UnitFunctionsTest, AutoOffDecodersFindTheirRows) {
  for (const AutoOffRow& row : kTxRows) {
    // Each row's cells are written directly, so only the decoder can set the list item.
    SetCells(0x109A, row.bytes);
    Functions().ShowTxAutoOffTime(Stored().txAutoOffTime, Block());
    EXPECT_EQ(List("AUTO_OFF_TX_TIMES").Text(), row.item);
  }
  for (const AutoOffRow& row : kRxRows) {
    SetCells(0x1096, row.bytes);
    Functions().ShowRxAutoOffTime(Stored().rxAutoOffTime, Block());
    EXPECT_EQ(List("AUTO_OFF_RX_TIMES").Text(), row.item);
  }
}

// Bytes no row names show as unknown and stay until the user picks a time.
TEST_F(UnitFunctionsTest, AutoOffBytesWithoutARowShowAsUnknownAndKeepTheirBytes) {
  // A known item comes first, so the -1 index and the unknown text can only come from the decode.
  List("AUTO_OFF_TX_TIMES").SelectText("30 sec");
  SetCells(0x109A, "12345678");
  Functions().ShowTxAutoOffTime(Stored().txAutoOffTime, Block());
  EXPECT_EQ(List("AUTO_OFF_TX_TIMES").Index(), -1);
  EXPECT_EQ(List("AUTO_OFF_TX_TIMES").Text(), "unknown (12 34 56 78)");
  // Showing unknown bytes writes nothing back to the cells.
  EXPECT_EQ(Cell(0x109A) + Cell(0x109B) + Cell(0x109C) + Cell(0x109D), "12345678");

  List("AUTO_OFF_RX_TIMES").SelectText("1 hour");
  // The rule would give 01 00 20 B7 for ten minutes; units use 01 00 AA BB.
  SetCells(0x1096, "010020B7");
  Functions().ShowRxAutoOffTime(Stored().rxAutoOffTime, Block());
  EXPECT_EQ(List("AUTO_OFF_RX_TIMES").Text(), "unknown (01 00 20 B7)");
  EXPECT_EQ(Cell(0x1096) + Cell(0x1097) + Cell(0x1098) + Cell(0x1099), "010020B7");

  List("AUTO_OFF_RX_TIMES").SelectText("10 min");
  // Picking a real item replaces the unknown bytes with that item's row.
  EXPECT_EQ(Cell(0x1096) + Cell(0x1097) + Cell(0x1098) + Cell(0x1099), "0100AABB");
}

// Continuous transmission needs a timer: with the list showing none, the
// default is chosen and shown.
TEST_F(UnitFunctionsTest, ContinuousTransmissionChoosesTheDefaultTimerForAnUnknownOne) {
  List("TRANSMIT_MODE").SelectText("Non-Continuous");
  SetCells(0x109A, "12345678");
  Functions().ShowTxAutoOffTime(Stored().txAutoOffTime, Block());
  // With the list on no item, Continuous picks 3   min and writes its row over the unknown bytes.
  List("TRANSMIT_MODE").SelectText("Continuous");
  EXPECT_EQ(List("AUTO_OFF_TX_TIMES").Text(), "3   min");
  EXPECT_EQ(Cell(0x109A) + Cell(0x109B) + Cell(0x109C) + Cell(0x109D), "160000F9");
}

TEST_F(UnitFunctionsTest, EmsTimesStoresAndDecodesEveryCount) {
  Choice& list = List("ems_times");
  ASSERT_EQ(list.ListCount(), 26);
  for (int item = 0; item < list.ListCount(); ++item) {
    list.Select(item);
    // Each item's text is its count in decimal, stored as one byte: 100 goes in as 64 and 5 as 05.
    const std::string stored = ByteText(std::stoi(list.Text()));
    EXPECT_EQ(Cell(0x1095), stored);
    // The list is moved off the item and the cell written again, so the decode has to set the
    // index back.
    list.Select(item == 0 ? 1 : 0);
    SetCell(0x1095, stored);
    Functions().ShowEmsTimes(Stored().emsTimes, Block());
    EXPECT_EQ(list.Index(), item) << stored;
  }
  list.SelectText("100");
  EXPECT_EQ(Cell(0x1095), "64");
  list.SelectText("5");
  EXPECT_EQ(Cell(0x1095), "05");
}

TEST_F(UnitFunctionsTest, UnknownEmsTimesShowTheirByteAndKeepIt) {
  // Each pair is the cell text stored and the byte shown. The cell stays as typed, so 0c is shown
  // as 0C but kept in lower case.
  const std::pair<const char*, const char*> cases[] = {{"0B", "0B"}, {"00", "00"}, {"FF", "FF"}, {"0c", "0C"}, {"", "FF"}};
  for (const auto& [stored, byte] : cases) {
    // Each case starts from a known item.
    List("ems_times").SelectText("250");
    SetCell(0x1095, stored);
    Functions().ShowEmsTimes(Stored().emsTimes, Block());
    EXPECT_EQ(List("ems_times").Text(), std::string("unknown (") + byte + ")") << stored;
    EXPECT_EQ(Cell(0x1095), stored);
  }
}

// The decoding reads a cell as the codec does, so a cell typed in lower
// case or with one digit stands for its byte, as in k9r show.
TEST_F(UnitFunctionsTest, CellsAreReadAsTheBytesTheyHold) {
  // 0a reads as 10, a known count. Later, 2 at 0x1090 reads as 02, inching.
  SetCell(0x1095, "0a");
  Functions().ShowEmsTimes(Stored().emsTimes, Block());
  EXPECT_EQ(List("ems_times").Text(), "10");
  SetCell(0x1090, "2");
  // ShowImageSettings returns true here. It returns false when the power-on byte matches no item,
  // as a later test checks.
  ASSERT_TRUE(Window().Transfer().ShowImageSettings());
  EXPECT_EQ(List("POWER_ON_MODE").Text(), "Inching / Acceleration");
}

struct PowerOnCase {
  const char* stored;
  int mode;
  int startKeyEms;
};

TEST_F(UnitFunctionsTest, PowerOnModeRule) {
  // 0x80 counts only over mode 1. 81 shows mode 1 with start key item 1. 80 and 82 drop the bit
  // and show modes 0 and 2 with start key item 0.
  const PowerOnCase cases[] = {{"00", 0, 0}, {"80", 0, 0}, {"01", 1, 0}, {"81", 1, 1}, {"02", 2, 0}, {"82", 2, 0}};
  for (const PowerOnCase& c : cases) {
    // Before each case the list sits on an item other than the expected one, item 2 when mode 1 is
    // expected and item 1 otherwise. A decode that leaves the list alone therefore fails.
    List("POWER_ON_MODE").Select(c.mode == 1 ? 2 : 1);
    SetCell(0x1090, c.stored);
    ASSERT_TRUE(Window().Transfer().ShowImageSettings()) << c.stored;
    EXPECT_EQ(List("POWER_ON_MODE").Index(), c.mode) << c.stored;
    EXPECT_EQ(List("R0_KEY_EMS").Index(), c.startKeyEms) << c.stored;
  }
}

TEST_F(UnitFunctionsTest, PowerOnModeRuleShowsOtherBytesAsUnknown) {
  const std::pair<const char*, const char*> cases[] = {{"03", "03"}, {"04", "04"}, {"FF", "FF"}, {"3", "03"}, {"", "FF"}};
  for (const auto& [stored, byte] : cases) {
    List("POWER_ON_MODE").SelectText("Toggle");
    SetCell(0x1090, stored);
    // Unlike the ems cell, this cell is rewritten in two digits, so 3 becomes 03.
    EXPECT_FALSE(Window().Transfer().ShowImageSettings()) << stored;
    EXPECT_EQ(List("POWER_ON_MODE").Text(), std::string("unknown (") + byte + ")");
    EXPECT_EQ(Cell(0x1090), byte) << "the byte is kept, in two upper-case digits";
  }
}

struct SwitchByteCase {
  int stored;
  const char* powerSwitch;
  const char* transmitMode;
  const char* txAutoOff;
  const char* lowBattery;
  const char* passiveAct;
};

TEST_F(UnitFunctionsTest, SwitchByteRules) {
  // Cases run in order on one window, so each decodes over the lists the last one left. 0x2D holds
  // 0x20 under mask 0x60, which is Start-Pushbutton / Key. Its 0x01 gives Continuous, its clear
  // 0x10 gives Disable, its 0x08 gives Off and its 0x04 gives Power-Off. 0x12 is Continuous too,
  // so either low bit gives it.
  const SwitchByteCase cases[] = {
      {0x00, "Any-Pushbutton", "Non-Continuous", "Disable", "Continuous", "Relay-Off"},
      {0x11, "Any-Pushbutton", "Continuous", "Enable", "Continuous", "Relay-Off"},
      {0x2D, "Start-Pushbutton / Key", "Continuous", "Disable", "Off", "Power-Off"},
      {0x12, "Any-Pushbutton", "Continuous", "Enable", "Continuous", "Relay-Off"},
      // Continuous without the timer, from a list that showed Non-Continuous:
      // Power-Off is refused only while the list shows Non-Continuous.
      {0x16, "Any-Pushbutton", "Continuous", "Enable", "Continuous", "Power-Off"},
  };
  for (const SwitchByteCase& c : cases) {
    DecodeSwitchByte(c.stored);
    EXPECT_EQ(List("POWER_ON_OFF_SW").Text(), c.powerSwitch) << std::hex << c.stored;
    EXPECT_EQ(List("TRANSMIT_MODE").Text(), c.transmitMode) << std::hex << c.stored;
    EXPECT_EQ(List("AUTO_OFF_TX_SW").Text(), c.txAutoOff) << std::hex << c.stored;
    EXPECT_EQ(List("LOWER_BATTERY").Text(), c.lowBattery) << std::hex << c.stored;
    EXPECT_EQ(List("PASSIVE_ACT").Text(), c.passiveAct) << std::hex << c.stored;
  }
}

TEST_F(UnitFunctionsTest, UnitByteRules) {
  SetCell(0x109E, "A0");
  SetCell(0x109F, "0F");
  // 0x3F sets every bit these lists read and 0x00 none. REMOTE_SET_SW reads the other way round:
  // Disable when set.
  for (int stored : {0x00, 0x3F}) {
    SetByte(0x1093, stored);
    Functions().ShowUnitOptions(Stored(), Block());
    const bool set = stored != 0;
    EXPECT_EQ(List("LED_ON_OFF_SW").Text(), set ? "On" : "Off");
    EXPECT_EQ(Shown("LED_TIMESBOX"), set);
    EXPECT_EQ(List("SAVE_POWER_SW").Text(), set ? "Enable" : "Disable");
    EXPECT_EQ(List("AUTO_OFF_RX_SW").Text(), set ? "On" : "Off");
    EXPECT_TRUE(Shown("AUTO_OFF_RX_TIMES_BOX")) << "the receiver timer stays visible after a decode";
    EXPECT_EQ(List("REMOTE_SET_SW").Text(), set ? "Disable" : "Enable");
    EXPECT_EQ(List("BATTERY_CONT_SW").Text(), set ? "On" : "Off");
  }
  // The A00F word written before the loop shows as 0.5, and the decodes leave both cells as they
  // were.
  EXPECT_EQ(Window().Times().LED_OFF_TIME().Text(), "0.5") << "the unit's off-time word, read before the switch";
  EXPECT_EQ(Cell(0x109E) + Cell(0x109F), "A00F");
}

TEST_F(UnitFunctionsTest, RemoteSettingWritesBothItsBitsWhenOnlyTheCopyDisagrees) {
  List("REMOTE_SET_SW").SelectText("Disable");
  SetByte(0x1093, 0x04);  // position 6 alone: read as enabled
  // The list shows Disable while the byte reads as enabled, yet choosing Enable still writes both
  // bits, clearing 0x04 to give 0x00.
  List("REMOTE_SET_SW").SelectText("Enable");
  EXPECT_EQ(Byte(0x1093), 0x00);
}

TEST_F(UnitFunctionsTest, RemoteSettingIsDecodedFromPositionSevenOnly) {
  List("REMOTE_SET_SW").SelectText("Disable");
  SetByte(0x1093, 0x04);
  // 0x04 alone is shown as Enable, whose bits are 0x00, so the decode ignores 0x04 and reads 0x02.
  Functions().ShowUnitOptions(Stored(), Block());
  EXPECT_EQ(List("REMOTE_SET_SW").Text(), "Enable");
}

// The E.U(Standard) power switch: not offered at start-up, but a unit that
// uses it is shown as such and keeps its switch bits.
TEST_F(UnitFunctionsTest, PowerSwitchListOffersTwoItemsAfterStartUp) {
  EXPECT_EQ(List("POWER_ON_OFF_SW").Items(), (std::vector<std::string>{"Any-Pushbutton", "Start-Pushbutton / Key"}));
}

TEST_F(UnitFunctionsTest, EuStandardUnitIsShownWithItsBitsKept) {
  // 5D and C0 hold 0x40 under mask 0x60 and 7D holds 0x60. Each decodes to E.U(Standard), though
  // the trimmed list starts with two items.
  for (const char* stored : {"5D", "7D", "C0"}) {
    Functions().TrimPowerSwitchList();
    List("POWER_ON_OFF_SW").Select(0);
    SetCell(0x1092, stored);
    Functions().ShowPowerSwitchWithoutStartKey(Stored().powerSwitch);
    Functions().ShowPowerSwitch(Stored().powerSwitch);
    EXPECT_EQ(List("POWER_ON_OFF_SW").Text(), "E.U(Standard)") << stored;
    EXPECT_EQ(Cell(0x1092), stored);
  }
}

TEST_F(UnitFunctionsTest, ChoosingAnotherPowerSwitchLeavesEuAndChoosingItAgainRestoresIt) {
  SetCell(0x1092, "40");
  Functions().ShowPowerSwitchWithoutStartKey(Stored().powerSwitch);
  Functions().ShowPowerSwitch(Stored().powerSwitch);
  List("POWER_ON_OFF_SW").SelectText("Start-Pushbutton / Key");
  // 0x40 under mask 0x60 becomes 0x20 for Start-Pushbutton / Key.
  EXPECT_EQ(Cell(0x1092), "20");
  List("POWER_ON_OFF_SW").SelectText("E.U(Standard)");
  // Choosing E.U(Standard) again writes 0x60, not the 0x40 the unit held.
  EXPECT_EQ(Cell(0x1092), "60");

  Functions().TrimPowerSwitchList();
  // Trimming drops the E.U(Standard) item again.
  EXPECT_EQ(List("POWER_ON_OFF_SW").ListCount(), 2);
  EXPECT_EQ(Cell(0x1092), "60") << "trimming the list writes nothing";
}

}  // namespace
}  // namespace k9r
