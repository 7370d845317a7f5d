#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/LanguageFile.h"
#include "words/EditorFeatures.h"
#include "words/WindowLanguage.h"

namespace k9r {

// What the window calls the settings and their items in one language: the
// built-in words with the lines of a language file over them, as the
// window applies them.
class SettingWords {
 public:
  // The built-in English words.
  SettingWords();
  // With a language file's lines over them.
  explicit SettingWords(const LanguageTexts& texts, const EditorFeatures& features = {});

  // A control's caption; empty for a control without one.
  const std::string& Caption(std::string_view control) const;
  // The text of a list's item; nullopt for an item the list does not have,
  // as the time lists, whose items are their values. A pair's list has the
  // items of its full list beyond those it is built with.
  std::optional<std::string> ItemText(std::string_view list, int item) const;
  // The caption of tab `tab` counted from 0.
  const std::string& TabCaption(int tab) const;
  // This program's own words beyond the controls: the report's title ...
  const OwnTexts& Own() const { return own_; }

  // This program's own English words ("unknown", the lines of a change list
  // for bytes, the items of its own lists) with "%1", "%2" ... filled in, in
  // the reader's language: the window gives its translation, the command
  // line keeps English.
  using Translation = std::function<std::string(const std::string& english)>;
  void SetTranslation(Translation translation) { translation_ = std::move(translation); }
  std::string OwnWords(const std::string& english, const std::vector<std::string>& arguments = {}) const;

 private:
  std::map<std::string, std::string, std::less<>> captions_;
  std::map<std::string, std::vector<std::string>, std::less<>> items_;
  std::vector<std::string> tabs_;
  OwnTexts own_;
  Translation translation_;
};

}  // namespace k9r
