/*
 * Loads the run's language file and fills its setting words and messages from it. The built-in
 * defaults stay when no file is found or read.
 */
#include "words/LanguageOfRun.h"

#include "files/LanguageFile.h"
#include "words/LanguageTable.h"

namespace k9r {

RunLanguage LanguageOfRun(const ProgramSettings& settings, const std::string& languageFile) {
  RunLanguage run;
  run.language.filePath = languageFile.empty() ? settings.ReadLanguagePath() : languageFile;
  const auto file = ChooseLanguageFile(run.language.filePath, settings.ProgramDir());
  const auto texts = file ? ReadLanguageFile(*file, settings.CodePage()) : std::nullopt;
  if (!texts) return run;
  run.words = SettingWords(*texts);
  // Pairs are applied in order, so the later pair for index 18 wins.
  for (const auto& [index, line] : LoadTextLines()) {
    run.language.messages[static_cast<std::size_t>(index)] = texts->Text(line);
  }
  return run;
}

}  // namespace k9r
