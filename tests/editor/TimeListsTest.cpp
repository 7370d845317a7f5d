/*
 * Checks how time lists turn their items into image bytes and back. Interlock delays sit at 0x10AC
 * plus the pair. Key acceleration delays alternate up and down from 0x10B2. The inching and
 * passive-EMS times are at 0x10BE and 0x10BF, the per-key delays at 0x10C0 onward, and the
 * two-byte LED off time at 0x109E-109F. The encoder tests call WriteTimeByte directly; the decoder
 * tests write bytes and call ShowImageSettings. Each list family accepts its own set of bytes, so
 * one byte can name an item in one list and nothing in another. Decoding rewrites a known byte as
 * its item's byte and keeps an unknown one.
 */
#include "editor/TimeLists.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/ByteMap.h"
#include "words/SettingsInWords.h"
#include "editor/UnitFunctions.h"
#include "editor/UnitTransfer.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/TestNames.h"

namespace k9r {
namespace {

class TimeListsTest : public EditorTest {
 protected:
  TimeLists& Times() { return Window().Times(); }
  // The off-time the image decoding reads from 109E-109F, with the LED on.
  std::optional<std::string> StoredLedOffTime() {
    // Without the TX LED bit the decoded settings would not report an off time, so it is set
    // first.
    Window().Image().SetImageBit(bytemap::kUnitOptions, bytemap::kUnitTxLedOnBit, 1);
    // Decodes the whole edited setup and returns only its LED off time, empty if it names none.
    return DecodeSetup(Window().EditedSetup()).settings.ledOffTime;
  }
};

struct EncoderCase {
  const char* text;
  const char* stored;  // nullptr: nothing is written
};

class WriteTimeByteTest : public TimeListsTest, public ::testing::WithParamInterface<EncoderCase> {};

TEST_P(WriteTimeByteTest, WritesTheByteOfItsText) {
  const EncoderCase& c = GetParam();
  // "AA" is preset so that a text which writes nothing leaves a visible "AA".
  SetCell(0x10AC, "AA");
  Times().WriteTimeByte(c.text, 0x10AC);
  EXPECT_EQ(Cell(0x10AC), c.stored ? c.stored : "AA");
}

// Matching is on the exact text: "0.3" writes 0x12, while "0.30", "continue" and "" match nothing.
// "0.0" and "Not-Execute" both write 01, and "Continue" writes 00.
INSTANTIATE_TEST_SUITE_P(
    EncoderTable, WriteTimeByteTest,
    ::testing::Values(EncoderCase{"Not-Execute", "01"}, EncoderCase{"0.0", "01"}, EncoderCase{"0.05", "03"},
                      EncoderCase{"0.1", "06"}, EncoderCase{"0.2", "0C"}, EncoderCase{"0.3", "12"},
                      EncoderCase{"0.4", "19"}, EncoderCase{"0.5", "1F"}, EncoderCase{"0.6", "25"},
                      EncoderCase{"0.7", "2B"}, EncoderCase{"0.8", "32"}, EncoderCase{"0.9", "38"},
                      EncoderCase{"1.0", "3E"}, EncoderCase{"1.5", "5D"}, EncoderCase{"2.0", "7D"},
                      EncoderCase{"3.0", "BB"}, EncoderCase{"4.0", "FA"}, EncoderCase{"Continue", "00"},
                      // Texts outside the table write nothing.
                      EncoderCase{"0.30", nullptr}, EncoderCase{"continue", nullptr}, EncoderCase{"", nullptr},
                      EncoderCase{"5.0", nullptr}),
    [](const auto& test) { return TestNameOf(test.param.text); });

// One stored byte and the item each list family shows for it after a
// read; nullopt: the byte names no item of that list, which shows it as
// unknown.
struct DecoderCase {
  const char* stored;
  std::optional<const char*> delay;
  std::optional<const char*> inching;
  std::optional<const char*> passiveEms;
};

class TimeDecoderTest : public TimeListsTest, public ::testing::WithParamInterface<DecoderCase> {
 protected:
  // The list shows the item, or the byte as unknown.
  void ExpectShown(const Choice& list, const std::optional<const char*>& item, const char* what) {
    // A list that cannot name the byte shows "unknown (" plus the byte's text, for example
    // "unknown (19)".
    const std::string unknown = std::string("unknown (") + GetParam().stored + ")";
    EXPECT_EQ(list.Text(), item ? *item : unknown) << what;
  }
};

TEST_P(TimeDecoderTest, EachListShowsTheItemItsColumnGives) {
  const DecoderCase& c = GetParam();
  // Start from another item, so that reading has to change the lists.
  Times().TIME_INCHING().SelectText("0.8");
  Times().PASSIVE_EMS_time().SelectText("3.0");
  // Pairs 0 and 3 both go through the address functions, so a wrong per-pair offset shows up.
  for (int pair : {0, 3}) {
    Times().INTL_DelayTime_UP(pair).SelectText("4.0");
    // The same byte goes into all three delay cells of the pair, and into inching and passive EMS
    // below.
    SetCell(bytemap::InterlockDelayAddress(pair), c.stored);
    SetCell(bytemap::FirstKeyAccDelayAddress(pair), c.stored);
    SetCell(bytemap::SecondKeyAccDelayAddress(pair), c.stored);
  }
  SetCell(bytemap::kInchingTime, c.stored);
  SetCell(bytemap::kPassiveEmsTime, c.stored);
  Window().Transfer().ShowImageSettings();
  for (int pair : {0, 3}) {
    ExpectShown(Times().INTL_DelayTime_UP(pair), c.delay, "interlock delay");
    ExpectShown(Times().TIME_ACCDELAY_UP(pair), c.delay, "first key's delay");
    ExpectShown(Times().TIME_ACCDELAY_DN(pair), c.delay, "second key's delay");
  }
  ExpectShown(Times().TIME_INCHING(), c.inching, "inching time");
  ExpectShown(Times().PASSIVE_EMS_time(), c.passiveEms, "passive EMS time");
}

// Shorthand for a column in which the byte names no item.
constexpr auto kNone = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    DecoderColumns, TimeDecoderTest,
    ::testing::Values(DecoderCase{"01", "0.0", kNone, kNone}, DecoderCase{"03", kNone, "0.05", kNone},
                      DecoderCase{"06", kNone, "0.1", kNone}, DecoderCase{"0C", kNone, "0.2", kNone},
                      DecoderCase{"0D", "0.3", kNone, kNone}, DecoderCase{"12", "0.3", "0.3", kNone},
                      DecoderCase{"19", kNone, "0.4", kNone}, DecoderCase{"1F", "0.5", "0.5", "0.5"},
                      DecoderCase{"20", kNone, kNone, "0.5"}, DecoderCase{"25", kNone, "0.6", "0.6"},
                      DecoderCase{"26", kNone, kNone, "0.6"}, DecoderCase{"2B", kNone, kNone, "0.7"},
                      DecoderCase{"2C", kNone, kNone, "0.7"}, DecoderCase{"32", kNone, "0.8", "0.8"},
                      DecoderCase{"33", kNone, kNone, "0.8"}, DecoderCase{"38", kNone, kNone, "0.9"},
                      DecoderCase{"39", kNone, kNone, "0.9"}, DecoderCase{"3E", "1.0", kNone, "1.0"},
                      DecoderCase{"3F", kNone, kNone, "1.0"},
                      // 1.5 s is no item of the passive-EMS list.
                      DecoderCase{"5D", "1.5", kNone, kNone},
                      DecoderCase{"7D", "2.0", kNone, "2.0"}, DecoderCase{"BB", "3.0", kNone, "3.0"},
                      DecoderCase{"FA", "4.0", kNone, kNone},
                      // Bytes no column names.
                      DecoderCase{"00", kNone, kNone, kNone}, DecoderCase{"FF", kNone, kNone, kNone}),
    [](const auto& test) { return "Stored" + TestNameOf(test.param.stored); });

// Reading writes a delay as its item's byte, except one shown as 0.0: the
// list has no item for the time the unit holds (0x19 is 0.4 s).
TEST_F(TimeListsTest, ReadingWritesADelayAsItsItemsByteAndKeepsOneThatNamesNoItem) {
  SetCell(0x10AC, "0D");
  // 0x10B6 is pair 2's first-key delay and 0x10B7 its second-key delay.
  SetCell(0x10B6, "7D");
  SetCell(0x10B7, "19");
  Window().Transfer().ShowImageSettings();
  EXPECT_EQ(Times().INTL_DelayTime_UP(0).Text(), "0.3");
  // 0x0D is shown as 0.3 and written back as 0.3's byte, 0x12.
  EXPECT_EQ(Cell(0x10AC), "12");
  EXPECT_EQ(Times().TIME_ACCDELAY_UP(2).Text(), "2.0");
  EXPECT_EQ(Cell(0x10B6), "7D");
  EXPECT_EQ(Times().TIME_ACCDELAY_DN(2).Text(), "unknown (19)");
  EXPECT_EQ(Cell(0x10B7), "19");
}

TEST_F(TimeListsTest, ReadingRewritesAKnownPassiveEmsByteAndKeepsAnUnknownOne) {
  // 0x20 is one of the two bytes passive EMS reads as 0.5; it is written back as 0x1F.
  SetCell(0x10BF, "20");
  Window().Transfer().ShowImageSettings();
  EXPECT_EQ(Times().PASSIVE_EMS_time().Text(), "0.5");
  EXPECT_EQ(Cell(0x10BF), "1F");

  // FA names a delay item and 5D is 1.5 s as a delay, but neither is a passive-EMS item, so both
  // stay.
  for (const char* unknown : {"FA", "5D"}) {
    SetCell(0x10BF, unknown);
    Window().Transfer().ShowImageSettings();
    EXPECT_EQ(Times().PASSIVE_EMS_time().Index(), -1) << unknown;
    EXPECT_EQ(Cell(0x10BF), unknown);
  }
}

TEST_F(TimeListsTest, SelectionHandlersWriteTheirBytes) {
  struct Case {
    Choice& list;
    const char* item;
    int address;
    const char* stored;
  };
  // Addresses follow the layout: interlock 4 is 0x10AC + 4 = 0x10B0, first key of pair 5 is 0x10B2
  // + 2×5 = 0x10BC, and second key of pair 1 is 0x10B3 + 2×1 = 0x10B5.
  const Case cases[] = {
      {Times().INTL_DelayTime_UP(4), "1.5", 0x10B0, "5D"}, {Times().TIME_ACCDELAY_UP(5), "0.5", 0x10BC, "1F"},
      {Times().TIME_ACCDELAY_DN(1), "3.0", 0x10B5, "BB"},  {Times().TIME_INCHING(), "0.8", 0x10BE, "32"},
      {Times().PASSIVE_EMS_time(), "0.9", 0x10BF, "38"},
  };
  for (const Case& c : cases) {
    // SelectText fails when the list has no such item, and then the byte check means nothing, so
    // the test stops.
    ASSERT_TRUE(c.list.SelectText(c.item)) << c.list.Name();
    EXPECT_EQ(Cell(c.address), c.stored) << c.list.Name();
  }
}

TEST_F(TimeListsTest, InterlockDelayListShowsItselfWhenChosen) {
  Choice& list = Times().INTL_DelayTime_UP(2);
  // The list is hidden first, so only the selection handler can make it visible again.
  list.SetVisible(false);
  list.SelectText("1.0");
  EXPECT_TRUE(list.Visible());
}

TEST_F(TimeListsTest, F1DelayIsPairFivesSecondKeyDelay) {
  Times().TIME_ACCDELAY_DN_F1().SelectText("2.0");
  // The F1 delay writes 0x10BD, pair 5's second-key cell, and pair 5's own list follows it.
  EXPECT_EQ(Cell(0x10BD), "7D");
  EXPECT_EQ(Times().TIME_ACCDELAY_DN(5).Text(), "2.0");
}

TEST_F(TimeListsTest, PerKeyDelayAlwaysStoresPointThreeSeconds) {
  // Twelve keys at 0x10C0 to 0x10CB. Whichever index is picked, "12" is written over the "AB".
  for (int key = 0; key < 12; ++key) {
    SetCell(0x10C0 + key, "AB");
    Choice& list = Times().KeyDelayList(key);
    // Key 2 picks index 0 and the others index 32; each still writes "12".
    list.Select(key == 2 ? 0 : 32);
    EXPECT_EQ(Cell(0x10C0 + key), "12") << list.Name();
  }
  EXPECT_EQ(Times().KeyDelayList(2).Name(), "EAST_DELAYTIME");
}

TEST_F(TimeListsTest, ResetDelayTimesResetsThePairsThreeLists) {
  Times().INTL_DelayTime_UP(3).SelectText("2.0");
  Times().TIME_ACCDELAY_UP(3).SelectText("2.0");
  Times().TIME_ACCDELAY_DN(3).SelectText("2.0");
  Times().TIME_ACCDELAY_UP(2).SelectText("2.0");
  // Only pair 3's cells return to "01", the byte of 0.0; pair 2's first-key delay, set above, must
  // stay.
  Times().ResetDelayTimes(3);
  EXPECT_EQ(Times().INTL_DelayTime_UP(3).Text(), "0.0");
  EXPECT_EQ(Times().TIME_ACCDELAY_UP(3).Text(), "0.0");
  EXPECT_EQ(Times().TIME_ACCDELAY_DN(3).Text(), "0.0");
  EXPECT_EQ(Cell(0x10AF), "01");
  EXPECT_EQ(Cell(0x10B8), "01");
  EXPECT_EQ(Cell(0x10B9), "01");
  EXPECT_EQ(Cell(0x10B6), "7D") << "pair 2 keeps its delay";
}

struct LedRow {
  const char* text;
  const char* low;
  const char* high;
};
// The low byte goes to 0x109E and the high byte to 0x109F; for example 1.0 is 0x1F40 and 0.0 is
// 0x0001.
constexpr LedRow kLedRows[] = {
    {"0.0", "01", "00"}, {"0.3", "60", "09"}, {"0.5", "A0", "0F"}, {"1.0", "40", "1F"},
    {"1.5", "E0", "2E"}, {"2.0", "80", "3E"}, {"3.0", "C0", "5D"}, {"4.0", "00", "7D"},
};

TEST_F(TimeListsTest, LedOffTimeWritesItsRowAndSwitchesTheLedOn) {
  for (const LedRow& row : kLedRows) {
    Window().Image().SetImageBit(0x1093, 3, 0);
    ASSERT_TRUE(Times().LED_OFF_TIME().SelectText(row.text));
    EXPECT_EQ(Cell(0x109E), row.low) << row.text;
    EXPECT_EQ(Cell(0x109F), row.high) << row.text;
    // Choosing any off time also sets bit 0x20 of 0x1093.
    EXPECT_EQ(Window().Image().ReadImageByte(0x1093) & 0x20, 0x20) << row.text;
  }
}

TEST_F(TimeListsTest, LedOffTimeDecoderFindsItsRow) {
  // The decoded index must equal the row's place in kLedRows, so the list's items are in the
  // table's order.
  for (std::size_t i = 0; i < std::size(kLedRows); ++i) {
    SetCell(0x109E, kLedRows[i].low);
    SetCell(0x109F, kLedRows[i].high);
    // Given both the decoded time and the raw settings block, the list can show the raw bytes when
    // no row matches.
    Times().ShowLedOffTime(StoredLedOffTime(), Window().Image().SettingsBlock());
    EXPECT_EQ(Times().LED_OFF_TIME().Index(), static_cast<int>(i));
  }
}

TEST_F(TimeListsTest, LedOffTimeWithoutARowShowsAsUnknownAndKeepsItsBytes) {
  Times().LED_OFF_TIME().SelectText("4.0");
  SetCell(0x109E, "12");
  SetCell(0x109F, "34");
  Times().ShowLedOffTime(StoredLedOffTime(), Window().Image().SettingsBlock());
  // Both bytes are shown, low then high, and neither cell is rewritten.
  EXPECT_EQ(Times().LED_OFF_TIME().Text(), "unknown (12 34)");
  EXPECT_EQ(Cell(0x109E), "12");
  EXPECT_EQ(Cell(0x109F), "34");
}

}  // namespace
}  // namespace k9r
