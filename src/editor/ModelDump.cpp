/*
 * Turns the editor's whole state into one ordered JSON document for scripts and tests. DumpModel
 * writes five keys in a fixed order: the image cells by address, every control by name, the shared
 * variables, the message boxes recorded so far and whether the window has ended. DumpControl gives
 * each control kind its own fields and then adds the common caption, visibility and enabled flags
 * through DumpCommon. Because the document is an ordered_json, keys come out in the order they are
 * set here, so moving a line changes the output.
 */
#include "editor/ModelDump.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "editor/ModePresets.h"
#include "editor/PairEditing.h"

namespace k9r {

namespace {

using Json = nlohmann::ordered_json;

// Only some kinds have a caption worth showing. Lists, text fields, tabs, toolbars and pictures
// pass false, and menus, frames, labels, buttons and forms pass true.
void DumpCommon(const Control& control, Json& out, bool withCaption) {
  if (withCaption) out["caption"] = control.Caption();
  out["visible"] = control.Visible();
  out["enabled"] = control.Enabled();
}

// The shared variables under the names the dump uses. The pair in focus, the last decoded function
// byte and the keep-bypass flag come from the editor objects; the feature flags are written as 0
// or 1.
Json DumpState(MainWindow& window) {
  const EditorFeatures& features = window.Features();
  Json out;
  out["BUTTON_MODEL"] = window.Pairs().PairInFocus();
  out["MODE_TYPES"] = window.Presets().LastDecodedFunction();
  out["READ_MODE"] = window.Presets().KeepsStoredBypass() ? 1 : 0;
  // Whether a loaded file or a repaired unit is being decoded: never while
  // a script looks, between its actions.
  out["LOADER_OLD_SETUP"] = 0;
  // Written as a fixed 0, like the loader flag above.
  out["FIX430F149AACLEANERROR"] = 0;
  // The technicians' debug tab is closed and the window runs as a user's
  // in every release.
  out["PROG_DEBUG"] = 0;
  out["USER_MODE"] = 1;
  out["new_3_function"] = features.threeFunction ? 1 : 0;
  out["new_KOREA_function"] = features.koreaFunction ? 1 : 0;
  out["new_TOGGLE_NORMAL"] = features.toggleNormal ? 1 : 0;
  out["new_GROUP_INTERLOCK"] = features.groupInterlock ? 1 : 0;
  out["LANGUAGE_file_path"] = window.Language().filePath;
  out["LOADTEXT"] = window.Language().messages;
  return out;
}

// The kind is left out for a plain "message" record, and "unanswered" is written only when it is
// true, so the usual box carries just icon, title, text, buttons and answer.
Json DumpMessage(const ScriptedUserInterface::Record& record) {
  Json out;
  if (record.kind != "message") out["kind"] = record.kind;
  out["icon"] = IconName(record.icon);
  out["title"] = record.title;
  out["text"] = record.text;
  out["buttons"] = ButtonsName(record.buttons);
  out["answer"] = record.answer;
  if (record.unanswered) out["unanswered"] = true;
  return out;
}

}  // namespace

Json DumpControl(const Control& control) {
  Json out;
  out["kind"] = KindName(control.Kind());
  switch (control.Kind()) {
    case ControlKind::List: {
      const auto& list = static_cast<const Choice&>(control);
      out["index"] = list.Index();
      out["text"] = list.Text();
      out["items"] = list.Items();
      DumpCommon(control, out, false);
      break;
    }
    case ControlKind::Text: {
      const auto& field = static_cast<const TextField&>(control);
      out["text"] = field.Text();
      DumpCommon(control, out, false);
      // The key appears only when the field has its own back colour set.
      if (field.BackColor()) {
        char rgb[8];
        // Six upper-case hex digits, so 0xFF8000 is written as "FF8000".
        std::snprintf(rgb, sizeof rgb, "%06X", static_cast<unsigned>(*field.BackColor()));
        out["back_color"] = rgb;
      }
      break;
    }
    case ControlKind::Tab: {
      const auto& tabs = static_cast<const TabStrip&>(control);
      out["index"] = tabs.Index();
      out["items"] = tabs.Captions();
      Json enabled = Json::array();
      // One flag per caption, in tab order, so items and tabs_enabled line up index by index.
      for (int tab = 0; tab < static_cast<int>(tabs.Captions().size()); ++tab) enabled.push_back(tabs.TabEnabled(tab));
      out["tabs_enabled"] = enabled;
      DumpCommon(control, out, false);
      break;
    }
    // A progress bar gets only its value, with no visible or enabled flags.
    case ControlKind::Progress:
      out["value"] = static_cast<const ProgressBar&>(control).Value();
      break;
    case ControlKind::Toolbar: {
      Json keys = Json::array();
      Json shown = Json::array();
      for (const auto& button : static_cast<const Toolbar&>(control).Buttons()) {
        keys.push_back(button.key);
        shown.push_back(button.visible);
      }
      out["items"] = keys;
      out["items_visible"] = shown;
      DumpCommon(control, out, false);
      break;
    }
    case ControlKind::Picture:
      DumpCommon(control, out, false);
      break;
    case ControlKind::Menu:
      // "checked" appears only for a checkable menu item.
      if (const auto& item = static_cast<const MenuItem&>(control); item.Checkable()) out["checked"] = item.Checked();
      DumpCommon(control, out, true);
      break;
    case ControlKind::Frame:
    case ControlKind::Label:
    case ControlKind::Button:
    case ControlKind::Form:
      DumpCommon(control, out, true);
      break;
  }
  return out;
}

Json DumpModel(MainWindow& window, const std::vector<ScriptedUserInterface::Record>& messages) {
  Json out;
  Json cells;
  // Cell i is keyed by the text of address kFirstAddress + i, so the keys run in address order.
  for (int cell = 0; cell < SetupImage::kCellCount; ++cell) {
    cells[AddressText(SetupImage::kFirstAddress + cell)] = window.Image().CellText(cell);
  }
  out["cells"] = cells;
  Json controls;
  // Controls are keyed by name, so a later control with the same name would replace an earlier
  // one's entry.
  for (const auto& control : window.Controls().All()) controls[control->Name()] = DumpControl(*control);
  out["controls"] = controls;
  out["state"] = DumpState(window);
  Json shown = Json::array();
  for (const auto& record : messages) shown.push_back(DumpMessage(record));
  out["messages"] = shown;
  out["ended"] = window.Ended();
  return out;
}

}  // namespace k9r
