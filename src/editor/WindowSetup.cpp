/*
 * Connects the window's text boxes and cells to a setup: fields a setup file keeps get a box bound
 * to the setup itself, and ShowSetupContent copies a setup's texts and block cells into the
 * window.
 */
#include "editor/WindowSetup.h"

#include <algorithm>

#include "editor/ControlText.h"
#include "editor/MainWindow.h"
#include "files/SetupFile.h"

namespace k9r {

namespace {

bool KeptInSetupFile(std::string_view field) {
  // A field counts as kept when it names a remark or the field of a main-file line.
  return std::any_of(std::begin(kRemarkFields), std::end(kRemarkFields),
                     [field](const char* remark) { return field == remark; }) ||
         std::any_of(std::begin(kMainFileFieldLines), std::end(kMainFileFieldLines),
                     [field](const MainFileFieldLine& entry) { return field == entry.field; });
}

}  // namespace

TextField& AddTextField(ControlSet& controls, Setup& setup, std::string_view field, int maxLength) {
  if (KeptInSetupFile(field)) return controls.Add<SetupTextField>(std::string(field), setup, maxLength);
  return controls.Add<TextField>(std::string(field), maxLength);
}

void ShowSetupContent(MainWindow& window, const Setup& setup) {
  for (const char* remark : kRemarkFields) SetControlText(window.Controls(), remark, setup.Text(remark));
  for (const MainFileFieldLine& entry : kMainFileFieldLines) {
    SetControlText(window.Controls(), entry.field, setup.Text(entry.field));
  }
  // Cells below kFirstBlockCell are left as the window had them.
  for (int cell = Setup::kFirstBlockCell; cell < Setup::kCellCount; ++cell) {
    window.Image().SetCellText(cell, setup.cells[static_cast<std::size_t>(cell)]);
  }
}

}  // namespace k9r
