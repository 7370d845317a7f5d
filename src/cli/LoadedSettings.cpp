#include "cli/LoadedSettings.h"

#include <filesystem>
#include <ostream>

#include "cli/FileArgument.h"
#include "editor/MainWindow.h"
#include "editor/SettingsInWords.h"

namespace k9r {

bool LoadOptions::Take(int argc, char** argv, int& i) {
  if (std::string(argv[i]) == "--lang" && i + 1 < argc) {
    languageFile = argv[++i];
    return true;
  }
  return settings.Take(argc, argv, i);
}

std::optional<PrintSource> TakeSource(int argc, char** argv, int& i) {
  const std::string argument = argv[i];
  PrintSource source;
  if (argument == "--demo") {
    source.unit.demo = true;
  } else if (argument == "--port" && i + 1 < argc) {
    source.unit.port = argv[++i];
  } else if (!argument.empty() && !argument.starts_with("-")) {
    source.setupFile = argument;
  } else {
    return std::nullopt;
  }
  return source;
}

std::string SourceName(const PrintSource& source) {
  if (!source.setupFile.empty()) return source.setupFile;
  if (source.unit.demo) return "the demo unit";
  return "the unit on " + source.unit.port;
}

std::optional<LoadedSettings> LoadSettings(const PrintSource& source, const LoadOptions& options,
                                           const std::string& command, std::ostream& err) {
  if (!options.languageFile.empty() &&
      !FileArgumentLoadable(options.languageFile, "language file", command, err)) {
    return std::nullopt;
  }
  if (!source.setupFile.empty() && !FileArgumentLoadable(source.setupFile, "setup file", command, err)) {
    return std::nullopt;
  }
  auto settings = options.settings.MakeSettings(err);
  if (!settings) return std::nullopt;

  LoadedSettings loaded{std::make_unique<ScriptRunner>(), {}};
  MainWindow& window = loaded.Window();
  window.SetSettings(std::move(*settings));
  if (!options.languageFile.empty()) window.UseLanguageForThisRun(options.languageFile);
  window.StartUp();
  if (!LoadPrintSource(*loaded.runner, source, err)) {
    err << "k9r " << command << ": " << SourceName(source) << " gave the window no setup\n";
    return std::nullopt;
  }
  loaded.decoded = DecodeWindowSettings(window);
  return loaded;
}

}  // namespace k9r
