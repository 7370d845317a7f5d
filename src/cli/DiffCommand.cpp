#include "cli/DiffCommand.h"

#include <ostream>
#include <string>
#include <vector>

#include "cli/LoadedSettings.h"
#include "editor/SettingWords.h"
#include "editor/SettingsEdit.h"
#include "core/SettingFields.h"
#include "core/SetupImage.h"

namespace k9r {

namespace {

constexpr const char* kUsage =
    "usage: k9r diff A B [--lang FILE] [--codepage NAME] [--settings DIR]\n"
    "A and B are each a saved setup (FILE.K9S), --port PORT or --demo. Prints the settings that differ,\n"
    "one a line in the window's words (of the language file FILE, else of the language the window\n"
    "starts in), with A's value, B's value and the addresses of the bytes that hold them; then each\n"
    "other byte that differs, with its address and both values.\n"
    "Exit status 0 when no setting differs, 1 when some do, 2 on an error.\n";

// A setting the window does not show on one side (the LED off-time with
// the LED off, R5/R6 of the standard unit) is "-" there.
std::string SideValue(MainWindow& window, const SettingField& field) {
  return field.shown ? ValueOf(window, field) : "-";
}

std::string AddressList(const std::vector<int>& addresses) {
  std::string list;
  for (int address : addresses) list += (list.empty() ? "" : ", ") + AddressText(address);
  return list.empty() ? "" : " (" + list + ")";
}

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
    if (options.Take(argc, argv, i)) continue;
    if (auto source = TakeSource(argc, argv, i)) {
      sources.push_back(std::move(*source));
    } else {
      err << "k9r diff: unknown or incomplete option " << argument << "\n" << kUsage;
      return 2;
    }
  }
  if (sources.size() != 2) {
    err << "k9r diff: name two setups or units to compare\n" << kUsage;
    return 2;
  }
  const auto before = LoadSettings(sources[0], options, "diff", err);
  if (!before) return 2;
  const auto after = LoadSettings(sources[1], options, "diff", err);
  if (!after) return 2;

  const auto differences = DiffSettings(before->decoded.settings, after->decoded.settings);
  for (const SettingDifference& difference : differences) {
    // The names as the side that shows the setting calls it.
    const bool afterNames = difference.after.shown || !difference.before.shown;
    MainWindow& namer = afterNames ? after->Window() : before->Window();
    const SettingField& named = afterNames ? difference.after : difference.before;
    out << GroupHeading(namer, named.group, named.pair) << ", " << CaptionOf(namer, named) << ": "
        << SideValue(before->Window(), difference.before) << " → " << SideValue(after->Window(), difference.after)
        << AddressList(difference.addresses) << "\n";
  }
  const std::vector<ByteChange> bytes = BytesNoSettingShows(SettingsBlockOf(before->Window().Image()),
                                                            SettingsBlockOf(after->Window().Image()), differences,
                                                            after->decoded.settings);
  for (const ByteChange& change : bytes) out << ByteChangeInWords(change) << "\n";
  return differences.empty() && bytes.empty() ? 0 : 1;
}

}  // namespace k9r
