#pragma once

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QString>
#include <string_view>

namespace k9r {

class MainWindow;

// Widgets made for one named control of the window model and bound to it,
// for the tab layouts.
// A list of the given width, or as wide as its longest item.
inline constexpr int kFitItems = 0;
QComboBox* ListWidget(MainWindow& model, std::string_view name, int width = kFitItems);
QLabel* LabelWidget(MainWindow& model, std::string_view name);
QGroupBox* GroupWidget(MainWindow& model, std::string_view name);
// A frame without a caption: the model shows and hides what it holds.
QWidget* ContainerWidget(MainWindow& model, std::string_view name);

// The window packs everything into 800x600: its tabs and the mode panel use
// a slightly smaller font, which stays readable there. Returns that font.
QFont UseCompactFont(QWidget* widget);

// A row of small widgets without margins.
QHBoxLayout* TightRow(QWidget* owner);

// One whole-unit setting in row `row` of a group's grid: the label that
// names its list in column 0; the list, with its unit after a time list, in
// column 1. When the list sits in a frame of its own (shown only in some
// states), that frame holds it and the label comes and goes with it.
// Returns the list's row, for what belongs beside the list.
QHBoxLayout* AddSettingRow(QGridLayout* grid, int row, MainWindow& model, std::string_view list,
                           std::string_view frame = {});
// The same for a setting that no label of the window names: `name` is
// English and shows in the translation in use.
QHBoxLayout* AddNamedSettingRow(QGridLayout* grid, int row, const char* name, MainWindow& model,
                                std::string_view list, std::string_view frame = {});

// A widget that appears and disappears with another one (a row label with
// the list it names).
void FollowVisibility(QWidget* follower, QWidget* leader);

}  // namespace k9r
