/*
 * Builds a pair's Mode combo box and the framed labels that show what the mode sets. ModeList
 * marks which modes the mode panel offers the pair each time its popup opens and whenever
 * ShowChoice refreshes it; a choice goes to the panel, and a refused one puts the list back on the
 * pair's own mode.
 */
#include "app/PairModeList.h"

#include <QCoreApplication>
#include <QListView>
#include <QStandardItemModel>

#include "app/Bindings.h"
#include "app/QtUserInterface.h"
#include "editor/ControlSet.h"
#include "editor/MainWindow.h"
#include "editor/ModePanel.h"
#include "editor/PairEditing.h"

namespace k9r {

namespace {

QString Text(const char* text) { return QCoreApplication::translate(kOwnWordsContext, text); }

class ModeList : public QComboBox {
 public:
  ModeList(MainWindow& model, int pair) : model_(model), pair_(pair) {}

  // Which modes the panel offers may have changed since the list was shown.
  void MarkOfferedModes() {
    auto* items = qobject_cast<QStandardItemModel*>(model());
    auto* rows = qobject_cast<QListView*>(view());
    if (!items || !rows) return;
    for (int row = 0; row < count(); ++row) {
      // Rows count from 0 and modes from 1: the last mode, kModeCount, is hidden rather than
      // removed, so each row still matches its mode number.
      const int mode = row + 1;
      items->item(row)->setEnabled(model_.Panel().OffersModeTo(pair_, mode));
      rows->setRowHidden(row, mode == ModePanel::kModeCount);
    }
    // Set on the first marking only, in the language in use then.
    if (toolTip().isEmpty()) {
      setToolTip(Text("The pair's mode, as the pair's button sets it. Greyed modes do not suit this pair."));
    }
  }

 protected:
  void showPopup() override {
    MarkOfferedModes();
    QComboBox::showPopup();
  }

 private:
  MainWindow& model_;
  int pair_;
};

}  // namespace

QComboBox* PairModeList(MainWindow& model, int pair, int width) {
  auto* widget = new ModeList(model, pair);
  widget->setFixedWidth(width);
  Choice& list = model.Pairs().MODELTYPE_NO(pair);
  ShowChoice(widget, list, [widget](QComboBox*) { widget->MarkOfferedModes(); });
  // activated fires for the user's choice and not for setCurrentIndex, so putting the index back
  // starts no loop; index + 1 turns the row into the mode number.
  QObject::connect(widget, &QComboBox::activated, widget, [&model, &list, widget, pair](int index) {
    // A mode the panel does not offer changes nothing: show the pair's own again.
    if (!model.Panel().ChooseModeFor(pair, index + 1)) widget->setCurrentIndex(list.Index());
  });
  return widget;
}

QLabel* PresetText(MainWindow& model, std::string_view list, int width) {
  auto* widget = new QLabel;
  widget->setFixedWidth(width);
  widget->setFrameShape(QFrame::StyledPanel);
  widget->setFrameShadow(QFrame::Sunken);
  widget->setIndent(3);
  widget->setToolTip(Text("Set by the pair's mode: choose another mode in the Mode list below the pair's button, "
                          "or with the button."));
  BindChoiceText(widget, model.Controls().Get<Choice>(list));
  return widget;
}

}  // namespace k9r
