/*
 * Turns a source named on the command line, whether a setup file, a unit on a port or the demo
 * unit, into a LoadedSettings for `k9r show` and `k9r diff`. LoadOptions::Take and TakeSource
 * parse the arguments. LoadSettings checks the named files and builds the program settings, then
 * takes the words of the run's language from them. It then either reads the unit through a
 * UnitSession or loads the file as File > Load does, and decodes the resulting setup. Every
 * failure returns nullopt with its reason on err.
 */
#include "cli/LoadedSettings.h"

#include <filesystem>
#include <ostream>

#include "cli/FileArgument.h"
#include "cli/UnitSession.h"
#include "core/SetupIdentity.h"
#include "files/LanguageFile.h"
#include "files/SetupFileStore.h"
#include "script/UnitReport.h"
#include "words/LanguageOfRun.h"
#include "words/SettingsInWords.h"

namespace k9r {

bool LoadOptions::Take(int argc, char** argv, int& i) {
  // --lang is handled here; anything else is handed to SettingsOptions, which reports whether it
  // took the argument.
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
  // With no file and no demo the source is a port, so an empty port gives "the unit on ".
  return "the unit on " + source.unit.port;
}

namespace {

std::string LoadFailure(const SetupFileLoad& loaded) {
  switch (loaded.failure) {
    case SetupLoadFailure::MainFileUnreadable: return "the file could not be read";
    case SetupLoadFailure::CompanionMissing: return "its companion " + loaded.companion.string() + " is missing";
    case SetupLoadFailure::DamagedImage: return "its image " + loaded.companion.string() + " is damaged";
  }
  return {};
}

// Reads the unit as `k9r read` does, in the language of this file (empty:
// the one setupLANG.txt names), and gives the setup it shows; nullopt, with
// the messages on err, when it could not be read.
std::optional<Setup> ReadUnitSetup(const UnitChoice& unit, ProgramSettings settings, const std::string& languageFile,
                                   std::ostream& err) {
  // When no session can be made there is nothing to read; Connect is given err for its reason.
  const auto session = UnitSession::Connect(unit, settings, languageFile, err);
  if (!session) return std::nullopt;
  const UnitRead read = session->ReadSetup();
  // Disconnects before the result is checked, so the port is released when decoding fails too.
  session->Disconnect(err);
  if (!read.decoded) {
    PrintMessages(err, session->Ui());
    return std::nullopt;
  }
  return read.setup;
}

// A setup file loaded and taken as the window's File > Load takes it.
std::optional<Setup> LoadSetupForCommand(const std::string& mainFile, const std::string& codePage,
                                         const std::string& command, std::ostream& err) {
  SetupFileLoad loaded = LoadSetupFile(mainFile, codePage);
  if (!loaded.setup) {
    err << "k9r " << command << ": " << mainFile << ": " << LoadFailure(loaded) << "\n";
    return std::nullopt;
  }
  // The file can be read and still be refused by TakeLoadedSetup; the refusal text then becomes
  // the error.
  if (const auto refusal = TakeLoadedSetup(*loaded.setup)) {
    err << "k9r " << command << ": " << mainFile << ": " << *refusal << "\n";
    return std::nullopt;
  }
  return std::move(loaded.setup);
}

}  // namespace

std::optional<LoadedSettings> LoadSettings(const PrintSource& source, const LoadOptions& options,
                                           const std::string& command, std::ostream& err) {
  // Both files are checked before the settings are made, so a bad file name fails before any port
  // is opened.
  if (!options.languageFile.empty() &&
      !FileArgumentLoadable(options.languageFile, "language file", command, err)) {
    return std::nullopt;
  }
  if (!source.setupFile.empty() && !FileArgumentLoadable(source.setupFile, "setup file", command, err)) {
    return std::nullopt;
  }
  auto settings = options.settings.MakeSettings(err);
  if (!settings) return std::nullopt;

  // The words are taken here because the settings are moved into ReadUnitSetup on the unit path.
  SettingWords words = LanguageOfRun(*settings, options.languageFile).words;
  std::optional<Setup> setup;
  if (source.setupFile.empty()) {
    setup = ReadUnitSetup(source.unit, std::move(*settings), options.languageFile, err);
    // Adds a line naming the source after whatever messages the read itself left on err.
    if (!setup) err << "k9r " << command << ": " << SourceName(source) << " could not be read\n";
  } else {
    setup = LoadSetupForCommand(source.setupFile, settings->CodePage(), command, err);
  }
  if (!setup) return std::nullopt;
  DecodedSettings decoded = DecodeSetup(*setup);
  return LoadedSettings{std::move(*setup), std::move(decoded), std::move(words)};
}

}  // namespace k9r
