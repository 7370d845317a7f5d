#include "editor/WindowSnapshot.h"

#include <algorithm>
#include <set>

#include "editor/MainWindow.h"
#include "editor/ModePresets.h"
#include "editor/PairEditing.h"
#include "editor/PortSelector.h"
#include "editor/StatusLine.h"
#include "words/LanguageTable.h"

namespace k9r {

namespace {

// The kinds that make up a setup; menus, tabs, the toolbar, the progress
// bar and the window itself belong to the program, not to the setup.
bool KindOfSetup(ControlKind kind) {
  switch (kind) {
    case ControlKind::List:
    case ControlKind::Text:
    case ControlKind::Label:
    case ControlKind::Button:
    case ControlKind::Frame:
    case ControlKind::Picture:
      return true;
    default:
      return false;
  }
}

// The port in use and the status bar say what the program did, not what
// the setup holds; the cells are the setup's own part.
bool BelongsToSetup(MainWindow& window, const Control& control) {
  if (!KindOfSetup(control.Kind()) || dynamic_cast<const CellField*>(&control)) return false;
  const StatusLine& status = window.Status();
  const Control* programs[] = {&window.Ports().COM_PORT_SETUP(), &status.Port(), &status.LinkState(),
                               &status.LastAction(), &status.SetupFile()};
  return std::find(std::begin(programs), std::end(programs), &control) == std::end(programs);
}

// Controls whose captions the window's language sets.
const std::set<std::string, std::less<>>& LanguageCaptions() {
  static const std::set<std::string, std::less<>> names = [] {
    std::set<std::string, std::less<>> all;
    for (const std::string& name : LanguageTargets()) all.insert(name);
    for (const OwnCaption& own : OwnWordCaptions()) all.insert(own.control);
    return all;
  }();
  return names;
}

// The list gets back as many items as it had. Items grow and shrink only
// at the end, so those it still has keep their words, which a language
// chosen since may have changed.
void RestoreItemCount(Choice& list, const std::vector<std::string>& items) {
  while (list.ListCount() > static_cast<int>(items.size())) list.RemoveItem(list.ListCount() - 1);
  for (std::size_t added = static_cast<std::size_t>(list.ListCount()); added < items.size(); ++added) {
    list.AddItem(items[added]);
  }
}

// Shows the window's setup in the cells and text boxes.
void ShowSetupInBoxes(MainWindow& window) {
  // Every text of the window's setup is shown by the box of that name.
  for (const auto& [field, text] : window.EditedSetup().texts) {
    window.Controls().Get<SetupTextField>(field).SetupReplaced();
  }
  for (int cell = 0; cell < Setup::kCellCount; ++cell) window.SETUP_DATA_TXTBOX(cell).ImageChanged();
  window.RefreshSetupButtons();
}

}  // namespace

std::shared_ptr<const WindowView> WindowView::Take(MainWindow& window) {
  auto snapshot = std::make_shared<WindowView>();
  for (const auto& control : window.Controls().All()) {
    if (!BelongsToSetup(window, *control)) continue;
    ControlState state;
    state.name = control->Name();
    state.visible = control->Visible();
    state.enabled = control->OwnEnabled();
    state.keepsCaption = !LanguageCaptions().contains(state.name);
    if (state.keepsCaption) state.caption = control->Caption();
    if (const auto* list = dynamic_cast<const Choice*>(control.get())) {
      state.holdsText = true;
      state.index = list->Index();
      state.text = list->Text();
      state.items = list->Items();
    } else if (const auto* field = dynamic_cast<const TextField*>(control.get())) {
      // A box of the setup's own text gets it back from the setup.
      state.holdsText = !dynamic_cast<const SetupTextField*>(field);
      if (state.holdsText) state.text = field->Text();
      state.backColor = field->BackColor();
    }
    snapshot->controls_.push_back(std::move(state));
  }
  snapshot->pairInFocus_ = window.Pairs().PairInFocus();
  snapshot->lastDecodedFunction_ = window.Presets().LastDecodedFunction();
  snapshot->keepsStoredBypass_ = window.Presets().KeepsStoredBypass();
  return snapshot;
}

void WindowView::Show(MainWindow& window) const {
  for (const ControlState& state : controls_) {
    Control* control = window.Controls().Find(state.name);
    if (!control) continue;
    control->SetVisible(state.visible);
    control->SetEnabled(state.enabled);
    if (state.keepsCaption) control->SetCaption(state.caption);
    if (auto* list = dynamic_cast<Choice*>(control); list && state.holdsText) {
      RestoreItemCount(*list, state.items);
      list->RestoreSelection(state.index, state.text);
    } else if (auto* field = dynamic_cast<TextField*>(control)) {
      if (state.holdsText) field->RestoreText(state.text);
      field->SetBackColor(state.backColor);
    }
  }
  ShowSetupInBoxes(window);
  window.Pairs().FocusPair(pairInFocus_);
  window.Presets().RememberDecodedFunction(lastDecodedFunction_);
  window.Presets().KeepStoredBypass(keepsStoredBypass_);
}

WindowSnapshot WindowSnapshot::Take(MainWindow& window) {
  WindowSnapshot snapshot;
  snapshot.setup_ = window.EditedSetup();
  snapshot.view_ = WindowView::Take(window);
  return snapshot;
}

void WindowSnapshot::Restore(MainWindow& window) const {
  window.Document().Editable() = setup_;
  view_->Show(window);
}

}  // namespace k9r
