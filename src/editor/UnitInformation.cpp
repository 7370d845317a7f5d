/*
 * Builds the R/C information frame, with a label and text field per information row and two
 * front-view pictures, and fills its fields from the image cells and the read texts. ShowIdCode
 * takes the ID code cells straight from the image, while the serial number and dates come from
 * byte texts handed in by the caller. MarkUnitInformationFields colors three fields before a
 * decode fills them.
 */
#include "editor/UnitInformation.h"

#include "core/ByteMap.h"
#include "core/DigitCode.h"
#include "editor/MainWindow.h"
#include "editor/WindowSetup.h"
#include "transfer/UnitInformationText.h"

namespace k9r {

namespace {

constexpr std::uint32_t kLightOrange = 0xFFE0C0;

TextField& Field(MainWindow& window, std::string_view name) { return window.Controls().Get<TextField>(name); }

}  // namespace

void BuildUnitInformation(ControlSet& controls, Setup& setup) {
  controls.Add<Frame>("REMOTE_FUNC", BuiltInCaption("REMOTE_FUNC"));
  for (const UnitInformationRow& row : UnitInformationRows()) {
    controls.Add<Label>(row.label, row.caption);
    AddTextField(controls, setup, row.field);
  }
  // Front views of the two transmitters; the unit's type decides which shows.
  controls.Add<Picture>("Picture1");
  // Only Picture1 shows at first; Picture2 starts hidden.
  controls.Add<Picture>("Picture2").SetVisible(false);
}

void ShowIdCode(MainWindow& window) {
  std::vector<std::string> idCells;
  // Collects one cell text per ID code address, from kIdCode up to but not including kIdCode +
  // kIdCodeSize.
  for (int address = bytemap::kIdCode; address < bytemap::kIdCode + bytemap::kIdCodeSize; ++address) {
    idCells.push_back(window.Image().CellText(ImageCellIndex(address)));
  }
  const std::string id = IdCodeText(window.Ui(), idCells);
  Field(window, "RC_ID_CODE").SetText(id);
  // Only when the formatted ID has a bad digit is the serial number field overwritten with the
  // error text; otherwise it keeps whatever it showed.
  if (HasBadDigit(id)) Field(window, "SERIAL_NUMBER_TXT").SetText(kSerialNumberError);
}

void ShowSerialNumber(MainWindow& window, std::string_view serialNumberBytes) {
  Field(window, "SERIAL_NUMBER_TXT").SetText(SerialNumberText(window.Ui(), serialNumberBytes));
}

void ShowProductionDates(MainWindow& window, std::string_view dateBytes) {
  const std::string date = ProductionDateText(dateBytes);
  // The single decoded date fills both the transmitter and the receiver date fields.
  Field(window, "TX_DATE").SetText(date);
  Field(window, "RX_DATE").SetText(date);
}

void MarkUnitInformationFields(MainWindow& window) {
  for (const char* name : {"RC_ID_CODE", "TX_DATE", "RX_DATE"}) Field(window, name).SetBackColor(kLightOrange);
}

}  // namespace k9r
