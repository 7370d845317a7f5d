/*
 * Implements `k9r diff`: each argument is first offered to LoadOptions and then to TakeSource,
 * until exactly two sources are collected. Both are loaded through LoadSettings, which can read a
 * unit as well as a file. The change lines SettingChangeLines produces are printed, and the exit
 * status follows diff: 0 when no setting differs, 1 when some do and 2 on any error.
 */
#include "cli/DiffCommand.h"

#include <ostream>
#include <string>
#include <vector>

#include "cli/LoadedSettings.h"
#include "cli/SettingChanges.h"
#include "cli/UsageError.h"

namespace k9r {

namespace {

constexpr const char* kUsage =
    "usage: k9r diff A B [--lang FILE] [--codepage NAME] [--settings DIR]\n"
    "A and B are each a saved setup (FILE.K9S), --port PORT or --demo. Prints the settings that differ,\n"
    "one a line in the window's words (of the language file FILE, else of the language the window\n"
    "starts in), with A's value, B's value and the addresses of the bytes that hold them; then each\n"
    "other byte that differs, with its address and both values.\n"
    "Exit status 0 when no setting differs, 1 when some do, 2 on an error.\n";

}  // namespace

int RunDiffCommand(int argc, char** argv, std::ostream& out, std::ostream& err) {
  std::vector<PrintSource> sources;
  LoadOptions options;
  for (int i = 2; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--help" || argument == "-h") {
      out << kUsage;
      return 0;
    }
    // Options are tried first, so a word that follows --lang is consumed as that option's value
    // and is never taken as a source.
    if (options.Take(argc, argv, i)) continue;
    if (auto source = TakeSource(argc, argv, i)) {
      sources.push_back(std::move(*source));
    } else {
      return UsageError(err, "k9r diff", "unknown or incomplete option " + argument);
    }
  }
  // Checked only after the whole loop, so one source or three are both refused with the same
  // message.
  if (sources.size() != 2) {
    return UsageError(err, "k9r diff", "name two setups or units to compare");
  }
  const auto before = LoadSettings(sources[0], options, "diff", err);
  // A failure on A returns before B is loaded, so a unit named as B is not contacted.
  if (!before) return 2;
  const auto after = LoadSettings(sources[1], options, "diff", err);
  if (!after) return 2;

  const std::vector<std::string> changes = SettingChangeLines(*before, *after);
  for (const std::string& change : changes) out << change << "\n";
  return changes.empty() ? 0 : 1;
}

}  // namespace k9r
