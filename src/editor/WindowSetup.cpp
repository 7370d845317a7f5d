#include "editor/WindowSetup.h"

#include "editor/ControlText.h"
#include "editor/MainWindow.h"
#include "editor/SettingsEdit.h"
#include "files/SetupFile.h"

namespace k9r {

Setup SetupOfWindow(MainWindow& window) {
  Setup setup;
  for (int cell = 0; cell < Setup::kCellCount; ++cell) {
    setup.cells[static_cast<std::size_t>(cell)] = window.Image().CellText(cell);
  }
  for (const char* remark : kRemarkFields) setup.SetText(remark, ControlText(window.Controls(), remark));
  for (const MainFileFieldLine& entry : kMainFileFieldLines) {
    setup.SetText(entry.field, ControlText(window.Controls(), entry.field));
  }
  setup.model = ModelShown(window.Controls());
  return setup;
}

DecodedSettings DecodeWindowSettings(MainWindow& window) {
  return DecodeSettings(SettingsBlockOf(window.Image()), ModelShown(window.Controls()));
}

void ShowSetupContent(MainWindow& window, const Setup& setup) {
  for (const char* remark : kRemarkFields) SetControlText(window.Controls(), remark, setup.Text(remark));
  for (const MainFileFieldLine& entry : kMainFileFieldLines) {
    SetControlText(window.Controls(), entry.field, setup.Text(entry.field));
  }
  for (int cell = Setup::kFirstBlockCell; cell < Setup::kCellCount; ++cell) {
    window.Image().SetCellText(cell, setup.cells[static_cast<std::size_t>(cell)]);
  }
}

}  // namespace k9r
