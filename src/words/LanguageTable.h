#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "files/LanguageFile.h"

#include "words/EditorFeatures.h"
#include "words/WindowLanguage.h"

namespace k9r {

// Which line of a language file goes where. Every caption, list item, menu,
// toolbar key and message text the language file replaces is named here
// and nowhere else.

// Mode-picker texts that only apply while the window offers a feature (any
// of the flags given); 0 means always.
enum FeatureFlag : unsigned {
  kAlways = 0,
  kThreeFunction = 1,
  kKoreaFunction = 2,
  kToggleNormal = 4,
  kGroupInterlock = 8,
};
bool FeatureApplies(const EditorFeatures& features, unsigned flags);

struct CaptionLine {
  int line;
  std::string control;
  unsigned flags = kAlways;
};

// A caption of the program's own that no language file line holds; the
// translation that goes with the language file gives it.
struct OwnCaption {
  std::string control;
  std::string english;
};

// A list of the program's own whose items no language file line holds.
struct OwnItems {
  std::string control;
  std::vector<std::string> english;
};

struct ListLines {
  std::string control;
  std::vector<int> lines;  // item k comes from lines[k]
};

struct ToolbarLine {
  int line;
  int button;  // counted from 1
};

// Controls that a flag enables when it applies.
struct FeatureEnable {
  unsigned flag;
  std::string control;
};

inline constexpr int kTabCaptionCount = 5;  // tab k from line k
const std::vector<CaptionLine>& CaptionLines();
// Captions and toolbar captions of this program's own lines, which many
// language files leave empty: only a line with text replaces the English.
// The toolbar buttons keep their keys, which the dispatch compares.
const std::vector<CaptionLine>& OwnCaptionLines();
const std::vector<OwnCaption>& OwnWordCaptions();
const std::vector<OwnItems>& OwnWordItems();
// Whether a list's items are among those.
bool IsOwnWordList(std::string_view control);
const std::vector<ToolbarLine>& OwnToolbarCaptionLines();
// The program's own texts beyond the controls, from lines many language
// files leave empty.
struct OwnTextLine {
  int line;
  std::string OwnTexts::*text;
};
const std::vector<OwnTextLine>& OwnTextLines();
const std::vector<ListLines>& ListRebuilds();
const std::vector<ToolbarLine>& ToolbarLines();
const std::vector<FeatureEnable>& FeatureEnables();
// Message text index <- line, in this order.
const std::vector<std::pair<int, int>>& LoadTextLines();
// Labels hidden once a language file has been applied.
const std::vector<std::string>& LabelsHiddenByLanguage();

// The captions a language file gives, in the order the window applies
// them: each caption line that applies to the features, then this
// program's own lines that hold text.
void ForEachLanguageCaption(const LanguageTexts& texts, const EditorFeatures& features,
                            const std::function<void(const std::string& control, const std::string& text)>& apply);
// The items a language file gives a list.
std::vector<std::string> LanguageItems(const LanguageTexts& texts, const ListLines& list);

// Every control the table names (the tab strip and toolbar included).
std::vector<std::string> LanguageTargets();

}  // namespace k9r
