/*
 * Implements `k9r show`. It gathers options and sources, requires exactly one source, and loads it
 * through LoadSettings. It then prints either the worded groups followed by the undecoded bytes,
 * or the JSON from SettingsDocument. It returns 0 on success, 1 when loading fails, and
 * UsageError's result for bad arguments.
 */
#include "cli/ShowCommand.h"

#include <ostream>
#include <string>
#include <vector>

#include "cli/LoadedSettings.h"
#include "cli/SettingsDocument.h"
#include "cli/UsageError.h"
#include "words/SettingsInWords.h"

namespace k9r {

namespace {

constexpr const char* kUsage =
    "usage: k9r show FILE.K9S|--port PORT|--demo [--json] [--lang FILE] [--codepage NAME] [--settings DIR]\n"
    "Prints every setting of a saved setup or of a unit, one a line, grouped as the window groups them\n"
    "and in the window's words: those of the language file FILE (ENG.ini, CHT.ini in /usr/share/k9r-setup), else\n"
    "of the language the window starts in. Settings the window hides as the others stand are left out.\n"
    "Bytes that name no setting are listed at the end with their addresses.\n"
    "--json prints every setting as a value of its own (described by /usr/share/doc/k9r/show.schema.json).\n";

void PrintGroup(std::ostream& out, const WordedGroup& group) {
  // A group without settings prints no heading at all, so the undecoded-bytes section vanishes
  // when every byte decodes.
  if (group.settings.empty()) return;
  out << group.heading << "\n";
  for (const WordedSetting& setting : group.settings) out << "  " << setting.caption << ": " << setting.value << "\n";
}

void PrintSettings(std::ostream& out, const LoadedSettings& loaded) {
  for (const WordedGroup& group : SettingsInWords(loaded.words, loaded.setup, loaded.decoded.settings)) {
    PrintGroup(out, group);
  }
  WordedGroup undecoded = UndecodedBytes(loaded.decoded);
  // Only the undecoded-bytes heading ends with a colon; the setting groups print their headings as
  // given.
  undecoded.heading += ":";
  PrintGroup(out, undecoded);
}

}  // namespace

int RunShowCommand(int argc, char** argv, std::ostream& out, std::ostream& err) {
  std::vector<PrintSource> sources;
  LoadOptions options;
  bool json = false;
  // Starts at 2 because argv[0] is the program and argv[1] the word "show".
  for (int i = 2; i < argc; ++i) {
    const std::string argument = argv[i];
    // Options are handled in order, so an unknown option placed before --help ends the run with a
    // usage error before --help is seen.
    if (argument == "--help" || argument == "-h") {
      out << kUsage;
      return 0;
    }
    if (argument == "--json") {
      json = true;
    } else if (options.Take(argc, argv, i)) {
    } else if (auto source = TakeSource(argc, argv, i)) {
      sources.push_back(std::move(*source));
    } else {
      return UsageError(err, "k9r show", "unknown or incomplete option " + argument);
    }
  }
  // Both no source and two sources, such as a file together with --demo, are refused here.
  if (sources.size() != 1) {
    return UsageError(err, "k9r show", "name one setup file, --port PORT or --demo");
  }
  const auto loaded = LoadSettings(sources.front(), options, "show", err);
  if (!loaded) return 1;
  if (json) {
    // dump(2) indents the document by two spaces per level.
    out << SettingsDocument(loaded->setup, loaded->decoded).dump(2) << "\n";
  } else {
    PrintSettings(out, *loaded);
  }
  return 0;
}

}  // namespace k9r
