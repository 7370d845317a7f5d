#pragma once

#include <span>
#include <string>
#include <string_view>

#include "words/BuiltInTexts.h"

namespace k9r {

class ControlSet;
class MainWindow;
struct Setup;

// The frame REMOTE_FUNC ("R/C INFORMATION"): ID code, serial number, the
// production dates and the model of the unit last read or loaded. These
// fields only display; the ID code changes only with the image. The others
// show the setup's texts.
void BuildUnitInformation(ControlSet& controls, Setup& setup);

// RC_ID_CODE from the cells 1080-1087; a bad byte of the ID code shows in
// the ID code alone, the serial number the setup holds stays as it is.
void ShowIdCode(MainWindow& window);
// SERIAL_NUMBER_TXT from READ_MODTYPE_SN: eight code bytes separated by blanks.
void ShowSerialNumber(MainWindow& window, std::string_view serialNumberBytes);
// TX_DATE and RX_DATE from READ_MODTYPE_DATE: three bytes separated by blanks.
void ShowProductionDates(MainWindow& window, std::string_view dateBytes);
// Every decode marks the fields it is about to fill.
void MarkUnitInformationFields(MainWindow& window);

}  // namespace k9r
