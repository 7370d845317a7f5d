/*
 * Checks how the window turns the unit-information image cells and code-byte strings into the ID
 * code, serial number and production dates it shows. Each test fills cells or passes a byte
 * string, calls one free display function on the window, and reads the text fields back by control
 * name. Bad code bytes are checked both in the displayed text and in the message boxes recorded by
 * the scripted user interface. The last test also checks the back colour and frame caption set by
 * the marking step.
 */
#include "editor/UnitInformation.h"

#include <gtest/gtest.h>

#include "core/Clock.h"
#include "editor/ControlText.h"
#include "editor/MainWindow.h"
#include "core/ScriptedUserInterface.h"

namespace k9r {
namespace {

class UnitInformationTest : public ::testing::Test {
 protected:
  // Looks the control up as a TextField by name, so a misspelt name or a control of another type
  // fails inside Get rather than returning empty text.
  std::string Text(const char* name) { return window_.Controls().Get<TextField>(name).Text(); }
  void SetIdCells(const char* digits) {
    // Splits the string into eight two-character pieces for cells 0x80 to 0x87, so the argument
    // needs at least 16 characters; "3355000000000000" gives cell 0x80 "33", 0x81 "55" and every
    // other cell "00".
    for (int i = 0; i < 8; ++i) window_.Image().SetCellText(0x80 + i, std::string(digits + 2 * i, 2));
  }

  // ui_ and clock_ are declared before window_, so they are built first and are alive when window_
  // takes them in its initializer.
  ScriptedUserInterface ui_;
  VirtualClock clock_;
  MainWindow window_{ui_, clock_};
};

TEST_F(UnitInformationTest, IdCodeFromTheCells) {
  SetIdCells("3355000000000000");
  ShowIdCode(window_);
  EXPECT_EQ(Text("RC_ID_CODE"), "24000000");
  SetIdCells("FFFFFFFFFFFFFFFF");
  ShowIdCode(window_);
  EXPECT_EQ(Text("RC_ID_CODE"), "FFFFFFFF");
  // Valid cells raise no message box at all.
  EXPECT_TRUE(ui_.Records().empty());
}

TEST_F(UnitInformationTest, OneDigitCellReadsWithALeadingZero) {
  SetIdCells("3355000000000000");
  // Only the last cell changes, to a single character, and the expected code differs from the
  // first case only in its last digit, so "F" reads the same as "0F".
  window_.Image().SetCellText(0x87, "F");
  ShowIdCode(window_);
  EXPECT_EQ(Text("RC_ID_CODE"), "24000001");
}

TEST_F(UnitInformationTest, BadCodeByteShowsTheErrorOncePerByte) {
  SetIdCells("3334000000c30000");
  SetControlText(window_.Controls(), "SERIAL_NUMBER_TXT", "24000123");
  ShowIdCode(window_);
  // The second and sixth cells are replaced by the error text in place of their digit, and each of
  // them raises its own message box.
  EXPECT_EQ(Text("RC_ID_CODE"), "2ERROR SERIAL-NUMBER000ERROR SERIAL-NUMBER00");
  ASSERT_EQ(ui_.Records().size(), 2u);
  EXPECT_EQ(ui_.Records()[0].text, "==ERROR SERIAL-NUMBER==");
  EXPECT_EQ(ui_.Records()[0].title, " K9R Message");
  EXPECT_EQ(ui_.Records()[0].icon, MessageIcon::Error);
  EXPECT_EQ(Text("SERIAL_NUMBER_TXT"), "ERROR SERIAL-NUMBER") << "the serial number box says the unit's codes are bad";
}

TEST_F(UnitInformationTest, SerialNumberFromTheUnitsCodeBytes) {
  // The bytes come as one space-separated string, not as cells; the third byte is the only one
  // that differs between the two calls.
  ShowSerialNumber(window_, "33 55 00 0F 33 3C 55 5A");
  EXPECT_EQ(Text("SERIAL_NUMBER_TXT"), "24012345");
  ShowSerialNumber(window_, "33 55 F 0F 33 3C 55 5A");
  EXPECT_EQ(Text("SERIAL_NUMBER_TXT"), "24112345") << "one-digit bytes get a leading zero";
}

TEST_F(UnitInformationTest, SerialNumberWithABadByteKeepsTheErrorInFront) {
  ShowSerialNumber(window_, "33 55 12 0F 33 3C 55 5A");
  // The error replaces what was shown, then the display appends the error
  // digit and the rest of the number to it.
  EXPECT_EQ(Text("SERIAL_NUMBER_TXT"), "ERROR SERIAL-NUMBERERROR SERIAL-NUMBER12345");
  // The one bad byte raises one message, even though the error text appears twice in the field.
  EXPECT_EQ(ui_.Records().size(), 1u);
}

TEST_F(UnitInformationTest, DatesAndMarking) {
  MarkUnitInformationFields(window_);
  // The expected text shows the three bytes read as month, day and a two-digit year, and both the
  // transmitter and receiver dates get the same value.
  ShowProductionDates(window_, "0C 1F 0C");
  EXPECT_EQ(Text("TX_DATE"), "12/31/2012");
  EXPECT_EQ(Text("RX_DATE"), "12/31/2012");
  EXPECT_EQ(window_.Controls().Get<TextField>("TX_DATE").BackColor(), 0xFFE0C0u);
  // Marking colours the date field but leaves the serial number field with no back colour.
  EXPECT_FALSE(window_.Controls().Get<TextField>("SERIAL_NUMBER_TXT").BackColor());
  EXPECT_EQ(window_.Controls().Get<Frame>("REMOTE_FUNC").Caption(), "R/C INFORMATION");
}

}  // namespace
}  // namespace k9r
