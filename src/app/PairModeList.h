#pragma once

#include <QComboBox>
#include <QLabel>
#include <string_view>

namespace k9r {

class MainWindow;

// A pair's Mode list: a mode chosen there gives the pair exactly what the
// mode panel gives it. The modes the panel would not offer the pair are
// greyed; Mode 25, which no pair takes, is not listed.
QComboBox* PairModeList(MainWindow& model, int pair, int width);

// A key function or the interlock of a pair, which the pair's mode sets:
// plain text, with a tooltip saying where to change it.
QLabel* PresetText(MainWindow& model, std::string_view list, int width);

}  // namespace k9r
