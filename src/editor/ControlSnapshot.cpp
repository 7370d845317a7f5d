/*
 * Take walks the controls in creation order and records, for each setup control except cell
 * fields, its visibility, own enabled flag, caption, and list selection or text-box text and
 * colour, then copies every cell of the image. Restore writes these back by name, skipping names
 * the set no longer has, through setters that run no list or text handler, and then puts every
 * cell back.
 */
#include "editor/ControlSnapshot.h"

#include "editor/ControlSet.h"

namespace k9r {

namespace {

// The kinds that make up a setup; menus, tabs, the toolbar, the progress
// bar and the window itself belong to the program, not to the setup.
bool BelongsToSetup(ControlKind kind) {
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

}  // namespace

ControlSnapshot ControlSnapshot::Take(const ControlSet& controls, const SetupImage& image,
                                      const std::set<std::string>& languageCaptions) {
  ControlSnapshot snapshot;
  for (const auto& control : controls.All()) {
    // Cell fields are skipped because their text is the image's cell, which the loop below saves
    // and restores.
    if (!BelongsToSetup(control->Kind()) || dynamic_cast<const CellField*>(control.get())) continue;
    Value value;
    value.name = control->Name();
    value.visible = control->Visible();
    // OwnEnabled, not Enabled, so a window locked for a device operation at Take time is not
    // restored as disabled.
    value.enabled = control->OwnEnabled();
    // For names in languageCaptions this is false, so Restore leaves their current captions alone.
    value.keepsCaption = !languageCaptions.contains(value.name);
    value.caption = control->Caption();
    if (const auto* list = dynamic_cast<const Choice*>(control.get())) {
      value.holdsText = true;
      value.index = list->Index();
      value.text = list->Text();
    } else if (const auto* field = dynamic_cast<const TextField*>(control.get())) {
      value.holdsText = true;
      value.text = field->Text();
      value.backColor = field->BackColor();
    }
    snapshot.values_.push_back(std::move(value));
  }
  for (int cell = 0; cell < SetupImage::kCellCount; ++cell) {
    snapshot.cells_[static_cast<std::size_t>(cell)] = image.CellText(cell);
  }
  return snapshot;
}

void ControlSnapshot::Restore(ControlSet& controls, SetupImage& image) const {
  for (const Value& value : values_) {
    Control* control = controls.Find(value.name);
    if (!control) continue;
    control->SetVisible(value.visible);
    control->SetEnabled(value.enabled);
    if (value.keepsCaption) control->SetCaption(value.caption);
    if (!value.holdsText) continue;
    if (auto* list = dynamic_cast<Choice*>(control)) {
      // RestoreSelection and RestoreText run no handler, so restoring one list cannot set off
      // another list's selection logic partway through.
      list->RestoreSelection(value.index, value.text);
    } else if (auto* field = dynamic_cast<TextField*>(control)) {
      field->RestoreText(value.text);
      field->SetBackColor(value.backColor);
    }
  }
  for (int cell = 0; cell < SetupImage::kCellCount; ++cell) {
    image.SetCellText(cell, cells_[static_cast<std::size_t>(cell)]);
  }
}

}  // namespace k9r
