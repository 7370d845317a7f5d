/*
 * Builds widgets for named controls of the window model, binds each to its control, and lays
 * setting rows into a group's grid. AddSettingRow and AddNamedSettingRow differ only in where the
 * name label comes from, and both go through AddRow. AddRow puts that name in column 0 and, in
 * column 1, a tight row holding the list and its unit label if it has one. When a frame is given,
 * the name cell shows and hides with the frame through an event filter that the frame owns.
 */
#include "app/ModelWidgets.h"

#include <QEvent>
#include <stdexcept>
#include <string>

#include "app/Bindings.h"
#include "app/OwnWordsWidgets.h"
#include "editor/MainWindow.h"
#include "editor/UnitFunctions.h"

namespace k9r {

namespace {

// Filters the leader's events to show or hide the follower, and is the leader's child, so it is
// destroyed with the leader.
class VisibilityFollower : public QObject {
 public:
  VisibilityFollower(QWidget* leader, QWidget* follower) : QObject(leader), follower_(follower) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShowToParent) follower_->setVisible(true);
    if (event->type() == QEvent::HideToParent) follower_->setVisible(false);
    // Passes the base result on, so the leader still gets every event it is sent.
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* follower_;
};

QHBoxLayout* AddRow(QGridLayout* grid, int row, QLabel* name, MainWindow& model, std::string_view list,
                    std::string_view frame) {
  // With a frame, the bound container holds the row, so the model hiding that frame also hides the
  // list and unit.
  QWidget* value = frame.empty() ? new QWidget : ContainerWidget(model, frame);
  QHBoxLayout* layout = TightRow(value);
  layout->addWidget(ListWidget(model, list));
  const SettingLabel* entry = SettingLabelOf(list);
  // Only an entry with a unit adds a label after the list.
  if (entry && !entry->unit.empty()) layout->addWidget(LabelWidget(model, entry->unit));
  grid->addWidget(value, row, 1, Qt::AlignLeft);
  if (frame.empty()) {
    grid->addWidget(name, row, 0);
  } else {
    // The model shows and hides a bound label itself, so the label goes
    // with the frame inside a cell of its own.
    auto* nameCell = new QWidget;
    TightRow(nameCell)->addWidget(name);
    grid->addWidget(nameCell, row, 0);
    FollowVisibility(nameCell, value);
  }
  return layout;
}

}  // namespace

QComboBox* ListWidget(MainWindow& model, std::string_view name, int width) {
  auto* widget = new QComboBox;
  // kFitItems (0) leaves the width to the longest item.
  if (width != kFitItems) widget->setFixedWidth(width);
  BindChoice(widget, model.Controls().Get<Choice>(name));
  return widget;
}

QLabel* LabelWidget(MainWindow& model, std::string_view name) {
  auto* widget = new QLabel;
  BindLabel(widget, model.Controls().Get<Label>(name));
  return widget;
}

QGroupBox* GroupWidget(MainWindow& model, std::string_view name) {
  auto* widget = new QGroupBox;
  BindFrame(widget, model.Controls().Get<Frame>(name));
  return widget;
}

QWidget* ContainerWidget(MainWindow& model, std::string_view name) {
  auto* widget = new QWidget;
  BindContainer(widget, model.Controls().Get<Control>(name));
  return widget;
}

QFont UseCompactFont(QWidget* widget) {
  QFont compact = widget->font();
  // Scales the inherited size, so a 10-point font becomes 8.5 points.
  compact.setPointSizeF(compact.pointSizeF() * 0.85);
  widget->setFont(compact);
  return compact;
}

QHBoxLayout* TightRow(QWidget* owner) {
  auto* row = new QHBoxLayout(owner);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(3);
  return row;
}

QHBoxLayout* AddSettingRow(QGridLayout* grid, int row, MainWindow& model, std::string_view list,
                           std::string_view frame) {
  const SettingLabel* entry = SettingLabelOf(list);
  // Every list used here must have a SettingLabel, since its label is the row's name.
  if (!entry) throw std::logic_error("no label names the list " + std::string(list));
  return AddRow(grid, row, LabelWidget(model, entry->label), model, list, frame);
}

QHBoxLayout* AddNamedSettingRow(QGridLayout* grid, int row, const char* name, MainWindow& model,
                                std::string_view list, std::string_view frame) {
  return AddRow(grid, row, OwnWordsLabel(name), model, list, frame);
}

void FollowVisibility(QWidget* follower, QWidget* leader) {
  // isHidden reads the leader's own flag, which is already set before the window is first shown.
  follower->setVisible(!leader->isHidden());
  leader->installEventFilter(new VisibilityFollower(leader, follower));
}

}  // namespace k9r
