#include "app/DebugFunctionsTab.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "app/ModelWidgets.h"
#include "app/OwnWordsWidgets.h"
#include "app/QtUserInterface.h"
#include "editor/MainWindow.h"
#include "editor/TimeLists.h"

namespace k9r {

namespace {

// A list whose setting the unit does not store offers no choice; the
// tooltip of its row says why (the list's own tooltip is for a value it
// cannot name).
void ExplainNotStored(QHBoxLayout* row, const char* why) { row->parentWidget()->setToolTip(OwnText(why)); }

QWidget* KeyDelays(MainWindow& model) {
  QGroupBox* delays = OwnWordsGroupBox("Key Delay");
  auto* columns = new QHBoxLayout(delays);
  const auto names = TimeLists::KeyDelayListNames();
  constexpr int kKeysPerColumn = 6;
  for (int first = 0; first < static_cast<int>(names.size()); first += kKeysPerColumn) {
    // A space between the key columns only: the grids take their row
    // spacing from this layout, and the rows should be as close as the
    // settings beside them.
    if (first > 0) columns->addSpacing(16);
    auto* grid = new QGridLayout;
    for (int key = first; key < first + kKeysPerColumn; ++key) {
      const std::string_view keyName = TimeLists::KeyDelayKeyNames()[static_cast<std::size_t>(key)];
      ExplainNotStored(AddNamedSettingRow(grid, key - first, keyName.data(), model, names[static_cast<std::size_t>(key)]),
                       "The unit keeps every key's delay at 0.3 s: this list shows it and offers no choice.");
    }
    columns->addLayout(grid);
  }
  return delays;
}

// No byte of the settings block holds the auto-off EMS choice, so a read
// has nothing to show there: the row says so instead of offering a list
// that would change nothing.
QLabel* NotStoredNote() {
  QLabel* note = OwnWordsLabel("not stored in the unit");
  note->setEnabled(false);
  note->setToolTip(
      OwnText("The unit's settings hold no auto-off EMS choice: reading shows none and writing sends none."));
  return note;
}

}  // namespace

void BuildDebugFunctionsTab(QWidget* page, MainWindow& model) {
  UseCompactFont(page);
  auto* pageLayout = new QVBoxLayout(page);
  QGroupBox* frame = GroupWidget(model, "SPEC_FUNC");
  pageLayout->addWidget(frame);

  auto* settings = new QGridLayout;
  AddSettingRow(settings, 0, model, "LOWER_BATTERY");
  AddSettingRow(settings, 1, model, "BATTERY_CONT_SW");
  ExplainNotStored(AddNamedSettingRow(settings, 2, "Battery Times", model, "BATTERY_TIMES"),
                   "The unit's settings hold no battery times: this list offers no choice.");
  AddNamedSettingRow(settings, 3, "Rx Auto-Off", model, "AUTO_OFF_RX_SW", "AUTO_OFF_RXBOX");
  settings->addWidget(OwnWordsLabel("Auto-Off EMS"), 4, 0);
  settings->addWidget(NotStoredNote(), 4, 1);
  ExplainNotStored(AddSettingRow(settings, 5, model, "CHKSUM_SW1"),
                   "The unit's settings hold no checksum choice: this list offers no choice.");
  AddSettingRow(settings, 6, model, "ems_times");
  settings->setRowStretch(7, 1);

  auto* columns = new QHBoxLayout(frame);
  columns->addLayout(settings);
  columns->addSpacing(20);
  columns->addWidget(KeyDelays(model), 0, Qt::AlignTop);
  columns->addStretch();
}

}  // namespace k9r
