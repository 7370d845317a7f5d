#include "cli/ShowCommand.h"

#include <ostream>
#include <string>
#include <vector>

#include "cli/LoadedSettings.h"
#include "editor/SettingWords.h"
#include "cli/SettingsDocument.h"
#include "core/SettingFields.h"
#include "core/SetupImage.h"
#include "editor/MainWindow.h"
#include "editor/UnitInformation.h"

namespace k9r {

namespace {

constexpr const char* kUsage =
    "usage: k9r show FILE.K9S|--port PORT|--demo [--json] [--lang FILE] [--codepage NAME] [--settings DIR]\n"
    "Prints every setting of a saved setup or of a unit, one a line, grouped as the window groups them\n"
    "and in the window's words: those of the language file FILE (data/ENG.ini, data/CHT.ini), else\n"
    "of the language the window starts in. Settings the window hides as the others stand are left out.\n"
    "Bytes that name no setting are listed at the end with their addresses.\n"
    "--json prints every setting as a value of its own (see docs/show.schema.json).\n";

struct Line {
  std::string caption;
  std::string value;
};

// The unit information as the window shows it; the ID code as the codec
// reads it.
std::vector<Line> UnitInformationLines(MainWindow& window, const std::vector<SettingField>& fields) {
  std::vector<Line> lines;
  for (const UnitInformationRow& row : UnitInformationRows()) {
    std::string value = SingleSpaced(window.Controls().Get<TextField>(row.field).Text());
    for (const SettingField& field : fields) {
      if (field.control == row.field && field.name == "idCode") value = ValueOf(window, field);
    }
    lines.push_back({LabelCaption(window, row.label), value});
  }
  return lines;
}

void PrintGroup(std::ostream& out, const std::string& heading, const std::vector<Line>& lines) {
  if (lines.empty()) return;
  out << heading << "\n";
  for (const Line& line : lines) out << "  " << line.caption << ": " << line.value << "\n";
}

void PrintSettings(std::ostream& out, MainWindow& window, const DecodedSettings& decoded) {
  const std::vector<SettingField> fields = SettingFields(decoded.settings);
  PrintGroup(out, GroupHeading(window, SettingGroup::UnitInformation, -1), UnitInformationLines(window, fields));

  std::vector<Line> lines;
  const SettingField* groupStart = nullptr;
  const auto flush = [&] {
    if (groupStart) PrintGroup(out, GroupHeading(window, groupStart->group, groupStart->pair), lines);
    lines.clear();
  };
  for (const SettingField& field : fields) {
    if (field.group == SettingGroup::UnitInformation) continue;
    if (!groupStart || groupStart->group != field.group || groupStart->pair != field.pair) {
      flush();
      groupStart = &field;
    }
    if (!field.shown) continue;
    const std::string caption = CaptionOf(window, field);
    const std::string value = ValueOf(window, field);
    // Two lists in one row of the window (the Tx Auto-Off switch and time)
    // make one line.
    if (!lines.empty() && lines.back().caption == caption) {
      lines.back().value += ", " + value;
    } else {
      lines.push_back({caption, value});
    }
  }
  flush();

  if (decoded.problems.empty()) return;
  out << "Bytes that name no setting:\n";
  for (const DecodeProblem& problem : decoded.problems) {
    out << "  " << AddressText(problem.address) << " " << ByteText(problem.byte) << ": " << problem.why << "\n";
  }
}

}  // namespace

int RunShowCommand(int argc, char** argv, std::ostream& out, std::ostream& err) {
  std::vector<PrintSource> sources;
  LoadOptions options;
  bool json = false;
  for (int i = 2; i < argc; ++i) {
    const std::string argument = argv[i];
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
      err << "k9r show: unknown or incomplete option " << argument << "\n" << kUsage;
      return 2;
    }
  }
  if (sources.size() != 1) {
    err << "k9r show: name one setup file, --port PORT or --demo\n" << kUsage;
    return 2;
  }
  const auto loaded = LoadSettings(sources.front(), options, "show", err);
  if (!loaded) return 1;
  if (json) {
    out << SettingsDocument(loaded->Window(), loaded->decoded).dump(2) << "\n";
  } else {
    PrintSettings(out, loaded->Window(), loaded->decoded);
  }
  return 0;
}

}  // namespace k9r
