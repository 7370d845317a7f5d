#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "cli/SettingsOptions.h"
#include "core/SettingsCodec.h"
#include "core/Setup.h"
#include "script/PrintSource.h"
#include "words/SettingWords.h"

namespace k9r {

// A setup file, a unit on a port or the demo unit as a setup, its settings
// as the codec reads them, and the words of the run's language that name
// them.
struct LoadedSettings {
  Setup setup;
  DecodedSettings decoded;
  SettingWords words;
};

// What `k9r show` and `k9r diff` take besides their sources.
struct LoadOptions {
  SettingsOptions settings;
  std::string languageFile;  // empty: the language of setupLANG.txt, or English

  // True when argv[i] is one of the options with its value; i then stands on the value.
  bool Take(int argc, char** argv, int& i);
};

// nullopt, with the reason on err naming the file or port, when the source
// could not be loaded or read.
std::optional<LoadedSettings> LoadSettings(const PrintSource& source, const LoadOptions& options,
                                           const std::string& command, std::ostream& err);

// FILE, --port PORT or --demo at argv[i]: the source it names, with i then
// on its last argument; nullopt for anything else.
std::optional<PrintSource> TakeSource(int argc, char** argv, int& i);

// The file or port a source names, for messages.
std::string SourceName(const PrintSource& source);

}  // namespace k9r
