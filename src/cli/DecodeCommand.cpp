/*
 * Implements `k9r decode`: it takes one setup file and the settings options, checks that the file
 * can be loaded, and builds the program settings from the options. With `--json` the file goes to
 * DecodeIntoWindowForDump. Otherwise it is loaded with LoadSetupForEditing through a scripted
 * interface that records the messages in the run's language, and then printed as a unit report.
 */
#include "cli/DecodeCommand.h"

#include <optional>
#include <ostream>
#include <string>

#include "cli/FileArgument.h"
#include "cli/SettingsOptions.h"
#include "cli/UsageError.h"
#include "core/ScriptedUserInterface.h"
#include "script/UnitReport.h"
#include "script/WindowDump.h"
#include "transfer/LanguageMessages.h"
#include "transfer/SetupFileLoading.h"
#include "words/LanguageOfRun.h"

namespace k9r {

namespace {

constexpr const char* kUsage =
    "usage: k9r decode FILE.K9S [--json] [--codepage NAME] [--settings DIR]\n"
    "Loads a saved setup (FILE.K9S and its _1.DU1, _2.DU2, _3.DU3) as the window's File > Load does\n"
    "and prints the unit information, the messages and the decoded image 1080-10FF, or with --json\n"
    "the whole window as the script action dump does. --codepage and --settings as for k9r script.\n";

}  // namespace

int RunDecodeCommand(int argc, char** argv, std::ostream& out, std::ostream& err) {
  std::string mainFile;
  bool json = false;
  SettingsOptions options;
  for (int i = 2; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      out << kUsage;
      return 0;
    }
    if (argument == "--json") {
      json = true;
    } else if (!options.Take(argc, argv, i)) {
      if (argument.starts_with("--") || !mainFile.empty()) {
        return UsageError(err, "k9r decode", "unknown or incomplete option " + argument);
      }
      mainFile = argument;
    }
  }
  if (mainFile.empty()) {
    return UsageError(err, "k9r decode", "name the setup file");
  }
  if (!FileArgumentLoadable(mainFile, "setup file", "decode", err)) return 1;
  auto settings = options.MakeSettings(err);
  // Exit status 2 when the settings cannot be made; MakeSettings is given err for its reason.
  if (!settings) return 2;

  if (json) return DecodeIntoWindowForDump(mainFile, std::move(*settings), out);

  ScriptedUserInterface ui;
  const RunLanguage language = LanguageOfRun(*settings);
  const LanguageMessages messages(ui, language.language);
  const std::optional<Setup> setup = LoadSetupForEditing(ui, messages, mainFile, settings->CodePage());
  // A failed load still prints a report, of an empty Setup marked as not loaded, together with the
  // messages the interface recorded; the exit status is then 1.
  PrintUnitReport(out, setup.value_or(Setup{}), ui, setup.has_value());
  return setup ? 0 : 1;
}

}  // namespace k9r
