// Applying a language file to the window, and the Language command that
// chooses one. A control the table names that this window does not have is
// passed over, as every failing step of start-up is.
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/ByteMap.h"
#include "words/LanguageTable.h"
#include "editor/MainWindow.h"
#include "editor/PortSelector.h"
#include "editor/StatusLine.h"
#include "editor/UnitTransfer.h"
#include "words/SettingWords.h"
#include "files/LanguageFile.h"

namespace k9r {

namespace {

// The translation of the program's own words that goes with a language
// file, known by the file's name: CHT.ini is Traditional Chinese. Any
// other file leaves those words English.
std::string TranslationOf(const std::filesystem::path& languageFile) {
  std::string name = languageFile.stem().string();
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  return name == "CHT" ? "zh_TW" : "";
}

}  // namespace

void MainWindow::ApplyLanguageFile() {
  const auto file = ChooseLanguageFile(language_.filePath, settings_.ProgramDir());
  if (!file) return;
  const auto texts = ReadLanguageFile(*file, settings_.CodePage());
  if (!texts) return;
  ui_.UseTranslation(TranslationOf(*file));
  words_ = SettingWords(*texts, features_);
  TranslateOwnWords();

  for (int tab = 0; tab < kTabCaptionCount; ++tab) SSTab1().SetTabCaption(tab, texts->Text(tab));
  ForEachLanguageCaption(*texts, features_, [this](const std::string& name, const std::string& text) {
    if (Control* control = controls_.Find(name)) control->SetCaption(text);
  });
  for (const ListLines& list : ListRebuilds()) {
    if (auto* choice = controls_.FindAs<Choice>(list.control)) choice->SetItems(LanguageItems(*texts, list));
  }
  for (const FeatureEnable& enable : FeatureEnables()) {
    Control* control = controls_.Find(enable.control);
    if (control && FeatureApplies(features_, enable.flag)) control->SetEnabled(true);
  }
  Toolbar& toolbar = K9R_P1_Toolbar();
  for (const ToolbarLine& entry : ToolbarLines()) {
    // The key must stay equal to its menu's caption, so the toolbar still
    // dispatches; the caption under the icon follows the language as well.
    const std::string& text = texts->Text(entry.line);
    toolbar.SetButton(entry.button, {text, text, text});
  }
  for (const ToolbarLine& entry : OwnToolbarCaptionLines()) {
    const std::string& text = texts->Text(entry.line);
    if (text.empty()) continue;
    Toolbar::ToolButton button = toolbar.Buttons()[static_cast<std::size_t>(entry.button - 1)];
    button.caption = text;
    button.toolTip = text;
    toolbar.SetButton(entry.button, button);
  }

  language_.ownTexts = words_.Own();

  language_.messages = {};
  for (const auto& [index, line] : LoadTextLines()) language_.messages[static_cast<std::size_t>(index)] = texts->Text(line);

  for (const std::string& label : LabelsHiddenByLanguage()) {
    if (Control* control = controls_.Find(label)) control->SetVisible(false);
  }
  ShowOwnWordsInLanguage();
}

void MainWindow::ShowOwnWordsInLanguage() {
  for (const OwnCaption& own : OwnWordCaptions()) {
    if (Control* control = controls_.Find(own.control)) control->SetCaption(ui_.Translate(own.english));
  }
  for (const OwnItems& own : OwnWordItems()) {
    auto* list = controls_.FindAs<Choice>(own.control);
    if (!list) continue;
    // The same item stays chosen, in the new words, and no handler runs.
    const int index = list->Index();
    const std::string text = list->Text();
    std::vector<std::string> items;
    for (const std::string& english : own.english) items.push_back(ui_.Translate(english));
    list->SetItems(std::move(items));
    list->RestoreSelection(index, text);
  }
  Status().ShowInWindowLanguage();
  Ports().ShowNote();
}

void MainWindow::ChooseLanguage() {
  // The dialog opens where the language files are: beside the one in use,
  // else beside the program, where the shipped ones lie.
  const std::filesystem::path current = language_.filePath;
  const std::filesystem::path folder = current.empty() ? settings_.ProgramDir() : current.parent_path();
  const auto chosen = ui_.OpenFileDialog({"", "ini (*.ini);;AllFile (*)", folder.string()});
  if (!chosen || chosen->empty()) {
    ui_.SetBusy(false);
    return;
  }
  ui_.SetBusy(true);
  chosenLanguagePath_ = *chosen;
  settings_.WriteLanguagePath(*chosen);
  // Start-up puts every editor control back to its default, and the setup
  // on screen, read or loaded and perhaps changed since, would be lost with
  // them: it is decoded again from its cells, in the new language.
  std::vector<std::string> shownSetup;
  if (Transfer().LastReadDecoded()) {
    for (int cell = bytemap::kFirstUpperCell; cell < SetupImage::kCellCount; ++cell) {
      shownSetup.push_back(Image().CellText(cell));
    }
  }
  StartUp();
  if (!shownSetup.empty()) {
    for (int cell = bytemap::kFirstUpperCell; cell < SetupImage::kCellCount; ++cell) {
      Image().SetCellText(cell, shownSetup[static_cast<std::size_t>(cell - bytemap::kFirstUpperCell)]);
    }
    Transfer().DecodeCells();
  }
  ui_.SetBusy(false);
}

}  // namespace k9r
