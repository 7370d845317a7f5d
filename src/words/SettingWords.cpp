/*
 * Holds one language's words for the settings: the built-in English captions, list items and tab
 * captions, with a language file's lines laid over them when the second constructor is used. That
 * constructor delegates to the default one first, so the built-in words are in place before the
 * file's tabs, captions, list items and own texts replace them. Lookups fall back to the built-in
 * words for any control or list the file did not fill. Own words pass through the translation
 * given to SetTranslation, when there is one, before their arguments are filled.
 */
#include "words/SettingWords.h"

#include "words/BuiltInTexts.h"
#include "words/LanguageTable.h"

#include "core/TextArguments.h"

namespace k9r {

SettingWords::SettingWords() : tabs_(BuiltInTabCaptions()) {}

SettingWords::SettingWords(const LanguageTexts& texts, const EditorFeatures& features) : SettingWords() {
  // Tab k takes line k of the file even when that line is empty; only the own texts below keep the
  // built-in word for an empty line.
  for (int tab = 0; tab < kTabCaptionCount; ++tab) tabs_[static_cast<std::size_t>(tab)] = texts.Text(tab);
  ForEachLanguageCaption(texts, features, [this](const std::string& control, const std::string& text) {
    captions_.insert_or_assign(control, text);
  });
  for (const ListLines& list : ListRebuilds()) items_.insert_or_assign(list.control, LanguageItems(texts, list));
  for (const OwnTextLine& line : OwnTextLines()) {
    if (!texts.Text(line.line).empty()) own_.*line.text = texts.Text(line.line);
  }
}

const std::string& SettingWords::Caption(std::string_view control) const {
  const auto found = captions_.find(control);
  // A control the file gave no caption falls back to BuiltInCaption.
  return found == captions_.end() ? BuiltInCaption(control) : found->second;
}

std::string SettingWords::OwnWords(const std::string& english, const std::vector<std::string>& arguments) const {
  return FillArguments(translation_ ? translation_(english) : english, arguments);
}

std::optional<std::string> SettingWords::ItemText(std::string_view list, int item) const {
  if (item < 0) return std::nullopt;
  const auto found = items_.find(list);
  // The file's items win over the built-in ones for any list ListRebuilds named.
  const std::vector<std::string>& items = found == items_.end() ? BuiltInItems(list) : found->second;
  if (item < static_cast<int>(items.size())) {
    const std::string& text = items[static_cast<std::size_t>(item)];
    return IsOwnWordList(list) ? OwnWords(text) : text;
  }
  // Past the list's own items, a pair list's full list supplies the rest, indexed from 0 like the
  // rest: item 7 of a five-item list is FullPairItems()[7].
  const std::optional<PairList> pairList = PairListOf(list);
  if (!pairList || item >= static_cast<int>(FullPairItems(*pairList).size())) return std::nullopt;
  return FullPairItems(*pairList)[static_cast<std::size_t>(item)];
}

const std::string& SettingWords::TabCaption(int tab) const {
  static const std::string kNone;
  // Out-of-range tabs get a static empty string, so the returned reference stays valid.
  return tab >= 0 && tab < static_cast<int>(tabs_.size()) ? tabs_[static_cast<std::size_t>(tab)] : kNone;
}

}  // namespace k9r
