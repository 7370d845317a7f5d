/*
 * Ties the window's undo history to the setup document: it gives the document a way to take and
 * show a window view for each step, wires the Undo and Redo commands to it, and keeps the two menu
 * entries enabled only while the document can undo or redo.
 */
#include "editor/EditHistory.h"

#include "editor/MainWindow.h"
#include "editor/WindowSnapshot.h"

namespace k9r {

EditHistory::EditHistory(MainWindow& window) : window_(window) {
  SetupDocument& document = window.Document();
  // Every step is taken here, so each keeps a view of the window.
  document.SetView([&window] { return WindowView::Take(window); },
                   [&window](const SetupDocument::View* view) { static_cast<const WindowView&>(*view).Show(window); });
  // Given to the document as its history observer; ShowInMenu reads CanUndo and CanRedo afresh
  // each time it runs.
  document.SetHistoryObserver([this] { ShowInMenu(); });
  window.SetCommandAction(Command::Undo, [this] { Undo(); });
  window.SetCommandAction(Command::Redo, [this] { Redo(); });
  // Sets the menu entries once at construction, before the document reports any history change.
  ShowInMenu();
}

void EditHistory::RunUserAction(const std::function<void()>& action, Input input) {
  window_.Document().RunUserAction(action, input);
}

bool EditHistory::CanUndo() const { return window_.Document().CanUndo(); }

bool EditHistory::CanRedo() const { return window_.Document().CanRedo(); }

bool EditHistory::Undo() { return window_.Document().Undo(); }

bool EditHistory::Redo() { return window_.Document().Redo(); }

void EditHistory::ShowInMenu() {
  window_.Menu("mnuundo").SetEnabled(CanUndo());
  window_.Menu("mnuredo").SetEnabled(CanRedo());
}

}  // namespace k9r
