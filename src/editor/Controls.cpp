/*
 * Implements the window model's controls: each setter changes state only when the value differs
 * and then calls NotifyView, which runs every observer the view registered, so an unchanged
 * assignment causes no redraw. Lists and text boxes separate user-like changes (Select, SetText,
 * Type), which run their handlers, from Restore methods that only notify. Cell and setup text
 * boxes keep no text of their own; they redirect Text and StoreText to a cell of the SetupImage or
 * to a named text of the Setup. A key press goes first through the control's key handler, which
 * may rewrite or swallow it.
 */
#include "editor/Controls.h"

#include <algorithm>

#include "core/Setup.h"
#include "core/SetupImage.h"

namespace k9r {

std::vector<std::string> ItemTexts(std::span<const std::string_view> texts) {
  return {texts.begin(), texts.end()};
}

std::string_view KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::List: return "list";
    case ControlKind::Frame: return "frame";
    case ControlKind::Label: return "label";
    case ControlKind::Text: return "text";
    case ControlKind::Button: return "button";
    case ControlKind::Tab: return "tab";
    case ControlKind::Menu: return "menu";
    case ControlKind::Progress: return "progress";
    case ControlKind::Form: return "form";
    case ControlKind::Toolbar: return "toolbar";
    case ControlKind::Picture: return "picture";
  }
  // Reached only for a value outside the enumerators, such as a cast integer; the switch names
  // every kind.
  return "unknown";
}

void Control::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  NotifyView();
}

void Control::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  NotifyView();
}

void Control::SetFormLocked(bool locked) {
  if (formLocked_ == locked) return;
  formLocked_ = locked;
  NotifyView();
}

void Control::SetCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  NotifyView();
}

int Control::FilterKey(int key) {
  // The handler gets the key by reference, so it can replace it or set 0 to swallow it; the
  // changed value is returned.
  if (onKeyPress_) onKeyPress_(key);
  return key;
}

void Control::SetViewObserver(std::function<void()> observer) {
  // Clearing first means a view that registers again replaces its old observers instead of being
  // notified twice.
  viewObservers_.clear();
  AddViewObserver(std::move(observer));
}

void Control::AddViewObserver(std::function<void()> observer) {
  // Empty functions are not stored, so NotifyView never calls an empty std::function.
  if (observer) viewObservers_.push_back(std::move(observer));
}

void Control::NotifyView() const {
  for (const auto& observer : viewObservers_) observer();
}

Choice::Choice(std::string name, std::vector<std::string> items)
    : Control(std::move(name), ControlKind::List), items_(std::move(items)) {}

void Choice::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  // The old index could point past the end or at a different item of the new list, so the
  // selection is cleared.
  index_ = -1;
  text_.clear();
  NotifyView();
}

void Choice::AddItem(std::string item) {
  items_.push_back(std::move(item));
  NotifyView();
}

bool Choice::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) return false;
  items_.erase(items_.begin() + index);
  // Removing the selected item clears the selection; removing one before it shifts the index down
  // so it still names the same item, e.g. selected 3, remove 1, index becomes 2.
  if (index_ == index) {
    index_ = -1;
    text_.clear();
  } else if (index_ > index) {
    --index_;
  }
  NotifyView();
  return true;
}

bool Choice::Select(int index) {
  if (index < -1 || index >= ListCount()) return false;
  // Choosing the current index returns true without notifying or running onSelect.
  if (index == index_) return true;
  index_ = index;
  text_ = index < 0 ? std::string() : items_[static_cast<std::size_t>(index)];
  NotifyView();
  if (onSelect_) onSelect_();
  return true;
}

bool Choice::SelectText(std::string_view text) {
  const auto found = std::find(items_.begin(), items_.end(), text);
  if (found == items_.end()) return false;
  return Select(static_cast<int>(found - items_.begin()));
}

void Choice::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  const auto found = std::find(items_.begin(), items_.end(), text_);
  const int newIndex = found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
  // A text matching no item sets the index to -1 but is not a selection change; e.g. index 2 and
  // the text of item 0 runs the text handler, then the select handler.
  const bool selectionChanged = newIndex >= 0 && newIndex != index_;
  index_ = newIndex;
  NotifyView();
  if (onTextChange_) onTextChange_();
  if (selectionChanged && onSelect_) onSelect_();
}

void Choice::RestoreSelection(int index, std::string text) {
  // An out-of-range index becomes -1 and the saved text is kept as typed; a valid index takes the
  // item's current text, not the saved one.
  if (index >= ListCount()) index = -1;
  index_ = index;
  text_ = index < 0 ? std::move(text) : items_[static_cast<std::size_t>(index)];
  NotifyView();
}

Frame::Frame(std::string name, std::string caption) : Control(std::move(name), ControlKind::Frame) {
  SetCaption(std::move(caption));
}

Label::Label(std::string name, std::string caption) : Control(std::move(name), ControlKind::Label) {
  SetCaption(std::move(caption));
}

Button::Button(std::string name, std::string caption, ControlKind kind) : Control(std::move(name), kind) {
  SetCaption(std::move(caption));
}

void Button::Click() {
  if (onClick_) onClick_();
}

MenuItem::MenuItem(std::string name, std::string caption)
    : Button(std::move(name), std::move(caption), ControlKind::Menu) {}

void MenuItem::SetChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  NotifyView();
}

TextField::TextField(std::string name, int maxLength)
    : Control(std::move(name), ControlKind::Text), maxLength_(maxLength) {}

void TextField::SetText(std::string text) {
  if (text == Text()) return;
  StoreText(std::move(text));
  NotifyView();
  if (onChange_) onChange_();
}

void TextField::RestoreText(std::string text) {
  if (text == Text()) return;
  StoreText(std::move(text));
  NotifyView();
}

void TextField::Type(std::string_view typed) {
  std::string accepted;
  int characters = 0;
  bool keepingCharacter = false;
  for (char c : typed) {
    // A multi-byte UTF-8 character is kept or dropped whole, and the length
    // limit counts characters, not bytes.
    if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) {
      if (keepingCharacter) accepted.push_back(c);
      continue;
    }
    // The limit is checked at lead bytes only, so with maxLength 2, "abc" gives "ab"; a limit of 0
    // or less means none.
    if (maxLength_ > 0 && characters >= maxLength_) break;
    const bool lineBreak = c == '\n' || c == '\r';
    // Line breaks pass only in a multi-line box; other bytes below 0x20 and DEL are refused, while
    // bytes from 0x80 up pass this test and face only the filter.
    keepingCharacter = lineBreak ? multiLine_ : static_cast<unsigned char>(c) >= 0x20 && c != 0x7F;
    keepingCharacter = keepingCharacter && (!charFilter_ || charFilter_(c));
    if (!keepingCharacter) continue;
    accepted.push_back(c);
    ++characters;
  }
  // SetText compares with the current text, so typing the same content runs no change handler.
  SetText(std::move(accepted));
}

void TextField::SetBackColor(std::optional<std::uint32_t> rgb) {
  if (backColor_ == rgb) return;
  backColor_ = rgb;
  NotifyView();
}

int TextField::PressKey(int key) {
  key = FilterKey(key);
  if (key == kEnterKey && multiLine_) {
    // Typing goes through Type on the whole new text, so the filter and length limit apply; in a
    // full box the added character is dropped.
    Type(Text() + "\n");
  } else if (key >= 0x20 && key < 0x7F) {
    Type(Text() + static_cast<char>(key));
  }
  return key;
}

void TextField::Click() {
  if (onClick_) onClick_();
}

void TextField::StoreText(std::string text) { text_ = std::move(text); }

CellField::CellField(std::string name, SetupImage& image, int cellIndex)
    : TextField(std::move(name), 2), image_(image), cellIndex_(cellIndex) {}

// The text is read straight from the image; the view hears of changes made through the image only
// via ImageChanged.
const std::string& CellField::Text() const { return image_.CellText(cellIndex_); }

void CellField::StoreText(std::string text) { image_.SetCellText(cellIndex_, std::move(text)); }

SetupTextField::SetupTextField(std::string name, Setup& setup, int maxLength)
    : TextField(std::move(name), maxLength), setup_(setup) {
  // Constructing the box sets its text in the setup to empty.
  setup_.SetText(Name(), "");
}

const std::string& SetupTextField::Text() const { return setup_.Text(Name()); }

void SetupTextField::StoreText(std::string text) {
  // The model box also derives setup.model from its text; a text naming no model gives
  // UnitModel::Standard.
  if (Name() == kModelTypeField) setup_.model = ModelOfTypeText(text).value_or(UnitModel::Standard);
  setup_.SetText(Name(), std::move(text));
}

TabStrip::TabStrip(std::string name, std::vector<std::string> captions)
    : Control(std::move(name), ControlKind::Tab),
      captions_(std::move(captions)),
      tabEnabled_(captions_.size(), true) {}

void TabStrip::SetTabCaption(int tab, std::string caption) {
  if (tab < 0 || tab >= static_cast<int>(captions_.size())) return;
  captions_[static_cast<std::size_t>(tab)] = std::move(caption);
  NotifyView();
}

bool TabStrip::Select(int tab) {
  // TabEnabled also rejects out-of-range tabs, so one check covers both failures.
  if (!TabEnabled(tab)) return false;
  if (tab != index_) {
    index_ = tab;
    NotifyView();
  }
  return true;
}

bool TabStrip::TabEnabled(int tab) const {
  return tab >= 0 && tab < static_cast<int>(tabEnabled_.size()) && tabEnabled_[static_cast<std::size_t>(tab)];
}

void TabStrip::SetTabEnabled(int tab, bool enabled) {
  if (tab < 0 || tab >= static_cast<int>(tabEnabled_.size())) return;
  tabEnabled_[static_cast<std::size_t>(tab)] = enabled;
  NotifyView();
}

ProgressBar::ProgressBar(std::string name) : Control(std::move(name), ControlKind::Progress) {}

void ProgressBar::SetValue(int value) {
  // Clamped before the change test, e.g. 150 becomes 100 and -5 becomes 0.
  value = std::clamp(value, 0, 100);
  if (value_ == value) return;
  value_ = value;
  NotifyView();
}

Toolbar::Toolbar(std::string name, std::vector<ToolButton> buttons)
    : Control(std::move(name), ControlKind::Toolbar), buttons_(std::move(buttons)) {}

void Toolbar::SetButton(int number, ToolButton button) {
  if (number < 1 || number > static_cast<int>(buttons_.size())) return;
  // Numbers are 1-based, so button 1 is buttons_[0]; numbers out of range are ignored.
  buttons_[static_cast<std::size_t>(number - 1)] = std::move(button);
  NotifyView();
}

void Toolbar::SetButtonVisible(int number, bool visible) {
  if (number < 1 || number > static_cast<int>(buttons_.size())) return;
  ToolButton& button = buttons_[static_cast<std::size_t>(number - 1)];
  if (button.visible == visible) return;
  button.visible = visible;
  NotifyView();
}

const Toolbar::ToolButton* Toolbar::FindKey(std::string_view key) const {
  // An empty key would match a spacer, so it finds nothing instead.
  if (key.empty()) return nullptr;
  const auto found = std::find_if(buttons_.begin(), buttons_.end(), [key](const ToolButton& b) { return b.key == key; });
  return found == buttons_.end() ? nullptr : &*found;
}

void Toolbar::ClickButton(int number) {
  if (number < 1 || number > static_cast<int>(buttons_.size())) return;
  if (onButtonClick_) onButtonClick_(buttons_[static_cast<std::size_t>(number - 1)].key);
}

bool Toolbar::ClickKey(std::string_view key) {
  const ToolButton* button = FindKey(key);
  if (!button || !button->visible) return false;
  // The pointer's offset gives back the 1-based number, e.g. the third element gives 3, so the
  // click goes through ClickButton.
  ClickButton(static_cast<int>(button - buttons_.data()) + 1);
  return true;
}

Form::Form(std::string name, std::string caption) : Control(std::move(name), ControlKind::Form) {
  SetCaption(std::move(caption));
}

void Form::Move(int left, int top) {
  left_ = left;
  top_ = top;
  // Move and Resize notify even when the values are unchanged, unlike the other setters.
  NotifyView();
}

void Form::Resize(int width, int height) {
  width_ = width;
  height_ = height;
  NotifyView();
}

}  // namespace k9r
