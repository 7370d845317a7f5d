/*
 * Drives the headless main window from a script, one line at a time. Each line is tokenized, and
 * its first word picks the action, which goes to the window's controls, the scripted user's
 * answers, the edit history or the device link. A bad line throws a ScriptError, which Run turns
 * into status 2. The runner owns the clock, the real serial port and the demo unit, and switches
 * the window between them.
 */
#include "script/ScriptRunner.h"

#include <charconv>
#include <chrono>
#include <istream>
#include <ostream>

#include <nlohmann/json.hpp>

#include "core/ByteMap.h"
#include "editor/ControlSet.h"
#include "editor/EditHistory.h"
#include "editor/ModePanel.h"
#include "editor/ModelDump.h"
#include "editor/PortSelector.h"
#include "editor/SetupFileCommands.h"
#include "editor/UnitTransfer.h"

namespace k9r {

namespace {

// The whole token must be a decimal int, so "12x", an empty word, a quoted token or a value beyond
// int's range all throw. from_chars takes a leading minus, so "-3" parses, but it rejects a plus.
int ParseNumber(const ScriptToken& token, const char* what) {
  int value = 0;
  const char* first = token.text.data();
  const char* last = first + token.text.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (token.quoted || error != std::errc() || end != last) {
    throw ScriptError(std::string(what) + " must be a number, not \"" + token.text + "\"");
  }
  return value;
}

// The count includes the action word, so click OK is two tokens.
void ExpectCount(const std::vector<ScriptToken>& tokens, std::size_t count, const char* usage) {
  if (tokens.size() != count) throw ScriptError(std::string("usage: ") + usage);
}

// The address must be four characters, at or above the first image address, and spelled exactly as
// AddressText spells the parsed value; any other spelling of the same number fails.
int CellOfAddressText(const std::string& address) {
  if (address.size() != 4 || ParseHex(address) < SetupImage::kFirstAddress ||
      AddressText(ParseHex(address)) != address) {
    throw ScriptError("\"" + address + "\" is not a cell address 1000-10FF (four upper-case hex digits)");
  }
  return ImageCellIndex(address);
}

}  // namespace

// ui_ and clock_ are declared before window_, so they are built before the window takes them;
// moving window_ above them would hand it unbuilt objects.
ScriptRunner::ScriptRunner() : window_(ui_, clock_) {}

// Every line is counted, blank ones too, so the error names the line as it stands in the file. The
// first failing line ends the run with status 2. Answers still queued at the end are only
// reported, and the status stays 0.
int ScriptRunner::Run(std::istream& script, std::ostream& out, std::ostream& err) {
  std::string line;
  int lineNumber = 0;
  while (std::getline(script, line)) {
    ++lineNumber;
    try {
      const auto tokens = TokenizeScriptLine(line);
      // A blank or comment-only line gives no tokens and is skipped.
      if (!tokens.empty()) RunLine(tokens, out);
    } catch (const std::exception& error) {
      err << "script line " << lineNumber << ": " << error.what() << "\n  " << line << "\n";
      return 2;
    }
  }
  if (ui_.PendingAnswers() > 0) {
    err << "script: " << ui_.PendingAnswers() << " queued answer(s) were never asked for\n";
  }
  return 0;
}

void ScriptRunner::RunLine(const std::vector<ScriptToken>& tokens, std::ostream& out) {
  const std::string& action = tokens[0].text;
  if (tokens[0].quoted) throw ScriptError("a line must begin with an action");
  if (action == "dump") {
    ExpectCount(tokens, 1, "dump");
    out << DumpModel(window_, ui_.Records()).dump(2) << "\n";
    return;
  }
  // dump is handled before this check, so it still works after the program has ended.
  if (window_.Ended()) throw ScriptError("the program has ended; only dump is possible");
  // The window's start-up is no step of the user's to undo.
  if (action == "startup") {
    ExpectCount(tokens, 1, "startup");
    window_.StartUp();
  } else if (action == "undo" || action == "redo") {
    MoveThroughHistory(tokens);
  } else {
    // The whole line runs inside the history's user action, so whatever it changes is one step for
    // undo.
    window_.History().RunUserAction([&] { RunUserAction(tokens); });
  }
}

void ScriptRunner::RunUserAction(const std::vector<ScriptToken>& tokens) {
  const std::string& action = tokens[0].text;
  if (action == "screen") {
    ExpectCount(tokens, 3, "screen WIDTH HEIGHT");
    ui_.SetScreenSize({ParseNumber(tokens[1], "the width"), ParseNumber(tokens[2], "the height")});
  } else if (action == "instance") {
    ExpectCount(tokens, 2, "instance running|none");
    if (tokens[1].text != "running" && tokens[1].text != "none") throw ScriptError("usage: instance running|none");
    ui_.SetAnotherInstanceRunning(tokens[1].text == "running");
  } else if (action == "select") {
    Select(tokens);
  } else if (action == "mode") {
    ChooseMode(tokens);
  } else if (action == "click") {
    ExpectCount(tokens, 2, "click NAME");
    Click(tokens[1].text);
  } else if (action == "type") {
    ExpectCount(tokens, 3, "type NAME \"TEXT\"");
    Control& control = UsableControl(tokens[1].text);
    // A text field gets typed text; a list gets its text set; any other control throws.
    if (auto* field = dynamic_cast<TextField*>(&control)) {
      field->Type(tokens[2].text);
    } else if (auto* list = dynamic_cast<Choice*>(&control)) {
      list->SetText(tokens[2].text);
    } else {
      throw ScriptError(tokens[1].text + " is no text field or list");
    }
  } else if (action == "cell") {
    ExpectCount(tokens, 3, "cell ADDR \"TEXT\"");
    TypeIntoCell(tokens[1].text, tokens[2].text);
  } else if (action == "setcells") {
    ExpectCount(tokens, 3, "setcells ADDR HEXDIGITS");
    SetCells(tokens[1].text, tokens[2].text);
  } else if (action == "key") {
    ExpectCount(tokens, 3, "key NAME CODE");
    Control& control = UsableControl(tokens[1].text);
    if (!dynamic_cast<TextField*>(&control) && !dynamic_cast<Button*>(&control)) {
      throw ScriptError(tokens[1].text + " takes no key presses");
    }
    control.PressKey(ParseNumber(tokens[2], "the key code"));
  } else if (action == "answer") {
    Answer(tokens);
  } else if (action == "save" || action == "load") {
    // The setup files of a path, as if it had been chosen in the file dialog.
    ExpectCount(tokens, 2, action == "save" ? "save \"PATH\"" : "load \"PATH\"");
    if (action == "save") {
      SaveSetupFiles(window_, tokens[1].text);
    } else {
      LoadSetupFiles(window_, tokens[1].text);
    }
  } else if (action == "port") {
    ExpectCount(tokens, 2, "port NAME");
    // port looks for product data where the program itself looks, while ConnectUnit loads the
    // files named by the unit choice.
    UsePort(tokens[1].text, LoadProductData(DefaultDataFileSearch()));
  } else if (action == "demo") {
    DemoAction(tokens);
  } else if (action == "decode") {
    ExpectCount(tokens, 1, "decode");
    window_.Transfer().DecodeCells();
  } else if (action == "tick") {
    ExpectCount(tokens, 1, "tick");
    window_.ShowClockInTitle(std::chrono::system_clock::now());
  } else {
    throw ScriptError("unknown action \"" + action + "\"");
  }
}

void ScriptRunner::MoveThroughHistory(const std::vector<ScriptToken>& tokens) {
  const bool undo = tokens[0].text == "undo";
  ExpectCount(tokens, 1, undo ? "undo" : "redo");
  EditHistory& history = window_.History();
  // As Edit > Undo and Redo are greyed with nothing to take back or bring back.
  if (!(undo ? history.Undo() : history.Redo())) {
    throw ScriptError(undo ? "mnuundo is disabled: nothing to undo" : "mnuredo is disabled: nothing to redo");
  }
}

// Each action on a named control comes through here, so an unknown or disabled name fails before
// anything changes.
Control& ScriptRunner::UsableControl(const std::string& name) {
  Control* control = window_.Controls().Find(name);
  if (!control) throw ScriptError("no control named " + name);
  if (!control->Enabled()) throw ScriptError(name + " is disabled");
  return *control;
}

void ScriptRunner::Select(const std::vector<ScriptToken>& tokens) {
  ExpectCount(tokens, 3, "select NAME INDEX or select NAME \"TEXT\"");
  Control& control = UsableControl(tokens[1].text);
  // A tab strip takes only a number; selecting a closed tab throws.
  if (auto* tabs = dynamic_cast<TabStrip*>(&control)) {
    if (!tabs->Select(ParseNumber(tokens[2], "the tab"))) throw ScriptError("tab " + tokens[2].text + " is closed");
    return;
  }
  auto* list = dynamic_cast<Choice*>(&control);
  if (!list) throw ScriptError(tokens[1].text + " is no list");
  // A quoted token selects by item text and an unquoted one by index: select L "3" looks for an
  // item whose text is 3, while select L 3 picks index 3.
  if (tokens[2].quoted) {
    if (!list->SelectText(tokens[2].text)) throw ScriptError(tokens[1].text + " has no item \"" + tokens[2].text + "\"");
  } else if (!list->Select(ParseNumber(tokens[2], "the index"))) {
    throw ScriptError(tokens[1].text + " has no item " + tokens[2].text);
  }
}

void ScriptRunner::ChooseMode(const std::vector<ScriptToken>& tokens) {
  ExpectCount(tokens, 3, "mode PAIR MODE");
  const int pair = ParseNumber(tokens[1], "the pair");
  const int mode = ParseNumber(tokens[2], "the mode");
  if (pair < 0 || pair >= bytemap::kPairCount) throw ScriptError("the pair must be 0-5, not " + tokens[1].text);
  const std::string listName = Indexed("MODELTYPE_NO", pair);
  // Only the check matters here: the mode list must exist and be enabled. The mode-select control
  // must also be visible, though the error names the list.
  UsableControl(listName);
  if (!UsableControl(Indexed("FUNC_MODE_SELECT", pair)).Visible()) throw ScriptError(listName + " is hidden");
  if (!window_.Panel().ChooseModeFor(pair, mode)) {
    throw ScriptError("the mode panel does not offer Mode " + tokens[2].text + " to pair " + tokens[1].text);
  }
}

void ScriptRunner::Click(const std::string& name) {
  static constexpr std::string_view kToolbarPrefix = "toolbar:";
  // toolbar:KEY clicks the button with key KEY, once the toolbar is enabled and the button exists
  // and is visible.
  if (name.starts_with(kToolbarPrefix)) {
    Toolbar& toolbar = window_.K9R_P1_Toolbar();
    if (!toolbar.Enabled()) throw ScriptError("the toolbar is disabled");
    const std::string key = name.substr(kToolbarPrefix.size());
    const Toolbar::ToolButton* button = toolbar.FindKey(key);
    if (!button) throw ScriptError("no toolbar button has the key " + name);
    if (!button->visible) throw ScriptError("the toolbar button " + key + " is hidden");
    toolbar.ClickKey(key);
    return;
  }
  Control& control = UsableControl(name);
  // Only buttons and text fields take clicks.
  if (auto* button = dynamic_cast<Button*>(&control)) {
    button->Click();
  } else if (auto* field = dynamic_cast<TextField*>(&control)) {
    field->Click();
  } else {
    throw ScriptError(name + " cannot be clicked");
  }
}

void ScriptRunner::Answer(const std::vector<ScriptToken>& tokens) {
  using K = ScriptedUserInterface::Answer::Kind;
  // answer file "PATH" is the only three-token form, so it is checked before the count of two.
  if (tokens.size() == 3 && !tokens[1].quoted && tokens[1].text == "file") {
    ui_.QueueAnswer({K::File, tokens[2].text});
    return;
  }
  ExpectCount(tokens, 2, "answer yes|no|ok|cancel|save|discard|\"TEXT\"|file \"PATH\"");
  // A quoted answer is always text: answer "yes" queues the text yes, not a Yes.
  if (tokens[1].quoted) {
    ui_.QueueAnswer({K::Text, tokens[1].text});
    return;
  }
  static const std::pair<const char*, K> kWords[] = {{"yes", K::Yes},       {"no", K::No},       {"ok", K::Ok},
                                                     {"cancel", K::Cancel}, {"save", K::Save}, {"discard", K::Discard}};
  for (const auto& [word, kind] : kWords) {
    if (tokens[1].text == word) {
      ui_.QueueAnswer({kind, ""});
      return;
    }
  }
  throw ScriptError("unknown answer \"" + tokens[1].text + "\"");
}

void ScriptRunner::TypeIntoCell(const std::string& address, const std::string& text) {
  CellField& cell = window_.SETUP_DATA_TXTBOX(CellOfAddressText(address));
  if (!cell.Enabled()) throw ScriptError("cell " + address + " is disabled");
  cell.Type(text);
}

void ScriptRunner::UsePort(const std::string& name, ProductData productData) {
  if (name.empty()) throw ScriptError("usage: port NAME (COMn or a device path)");
  // The unit's replies set the pace from here on, so real time is switched on first.
  clock_.UseRealTime(true);
  window_.AttachSerialPort(realPort_, std::move(productData));
  window_.Transfer().SetBackupFolder(UnitBackupFolder());  // a real unit's reads are kept as the window keeps them
  window_.Ports().ShowPortForThisRun(name);
  clock_.Virtual().OnPump({});  // the demo unit's port listens no more
  // The window is attached to the real port before the demo unit is destroyed.
  demoUnit_.reset();
}

void ScriptRunner::DemoAction(const std::vector<ScriptToken>& tokens) {
  bool sixPair = false;
  bool erased = false;
  // Options come in any order and may repeat; a quoted option or any other word throws.
  for (std::size_t i = 1; i < tokens.size(); ++i) {
    if (tokens[i].text == "six-pair" && !tokens[i].quoted) {
      sixPair = true;
    } else if (tokens[i].text == "erased" && !tokens[i].quoted) {
      erased = true;
    } else {
      throw ScriptError("usage: demo [six-pair] [erased]");
    }
  }
  UseDemoUnit(sim::FreshDemoMemory(sixPair, erased));
}

void ScriptRunner::UseDemoUnit(const sim::UnitMemory& memory) {
  clock_.UseRealTime(false);
  auto unit = std::make_unique<sim::InProcessDemoUnit>(clock_.Virtual(), memory);
  // The old unit in demoUnit_ is destroyed only after the window has been attached to the new
  // unit's port.
  window_.AttachSerialPort(unit->Port(), sim::DemoProductData());
  demoUnit_ = std::move(unit);
  window_.Ports().ShowPortForThisRun(sim::InProcessDemoUnit::kPortName);
}

void ScriptRunner::SetCells(const std::string& address, const std::string& digits) {
  const int first = CellOfAddressText(address);
  // Each cell takes two hex digits: "0A1B" is a count of 2 and types 0A into the first cell and 1B
  // into the next. Each pair is checked only when its turn comes, so pairs before a bad one are
  // already typed.
  if (digits.size() % 2 != 0) throw ScriptError("setcells needs two hex digits per cell");
  const int count = static_cast<int>(digits.size() / 2);
  if (first + count > SetupImage::kCellCount) throw ScriptError("setcells runs past cell 10FF");
  for (int i = 0; i < count; ++i) {
    const std::string byte = digits.substr(static_cast<std::size_t>(2 * i), 2);
    if (!IsHexByteText(byte)) throw ScriptError("\"" + byte + "\" is not a hex byte");
    window_.SETUP_DATA_TXTBOX(first + i).Type(byte);
  }
}

}  // namespace k9r
