// k9r: the setup tool without a window, for scripts, batch work and tests.
#include <fstream>
#include <iostream>
#include <string>

#include "ProgramVersion.h"

#include "cli/BackupsCommand.h"
#include "cli/DecodeCommand.h"
#include "cli/DiffCommand.h"
#include "cli/LinkCommand.h"
#include "cli/PrintCommand.h"
#include "cli/SettingsOptions.h"
#include "cli/ShowCommand.h"
#include "cli/UnitCommand.h"
#include "cli/UsageError.h"
#include "script/ScriptRunner.h"

namespace {

// The summary of every command with its main options; each command's own --help gives the full
// usage.
void PrintUsage(std::ostream& out) {
  out << "usage: k9r script [FILE|-] [--codepage NAME] [--settings DIR] [--link classic|session]\n"
         "                                run a script of window actions (see k9r(1)); setup and\n"
         "                                language files in code page NAME (default: setupCODEPAGE.txt,\n"
         "                                else WINDOWS-1252), settings files in DIR (default: beside\n"
         "                                the program, or ~/.config/k9r-setup where that is read-only);\n"
         "                                --link classic enters the unit's loader before every step\n"
         "       k9r print [--window] --pdf OUT.pdf [--file FILE.K9S|--port PORT|--demo] [--script FILE|-]\n"
         "                                print the window into a PDF (k9r print --help)\n"
         "       k9r report FILE.K9S|--port PORT|--demo --pdf OUT.pdf [--lang FILE]\n"
         "                                the settings report: unit, contacts, remarks and every\n"
         "                                setting in words, on A4 pages (k9r report --help)\n"
         "       k9r read --port PORT|--demo [--json] [--save FILE.K9S]\n"
         "                                read a unit and decode it as the window does (k9r read --help)\n"
         "       k9r decode FILE.K9S [--json]\n"
         "                                load a saved setup and decode it as the window does\n"
         "       k9r show FILE.K9S|--port PORT|--demo [--json] [--lang FILE]\n"
         "                                every setting in the window's words (k9r show --help)\n"
         "       k9r diff A B [--lang FILE]\n"
         "                                the settings that differ between two setups or units, each\n"
         "                                FILE.K9S, --port PORT or --demo (k9r diff --help)\n"
         "       k9r write --port PORT|--demo --image FILE [--yes]\n"
         "                                write an image into a unit as the window does\n"
         "       k9r backups [SERIAL] [--changes]\n"
         "                                the backups kept of the units read; with --changes, what\n"
         "                                changed in a unit's settings from one to the next\n"
         "       k9r link read|write|ports ...\n"
         "                                read or write a unit through the device link alone\n"
         "       k9r COMMAND --help       the usage of one command\n"
         "       k9r --version            print the program's version\n";
}

// The full usage of k9r script, printed by RunScript when --help or -h appears.
constexpr const char* kScriptUsage =
    "usage: k9r script [FILE|-] [--codepage NAME] [--settings DIR] [--link classic|session]\n"
    "Runs a script of window actions (see k9r(1)) from FILE, or from standard input when FILE is - or\n"
    "not given, against the window without showing it, and prints what the actions print.\n"
    "  --codepage NAME  the code page of setup and language files (default: setupCODEPAGE.txt,\n"
    "                   else WINDOWS-1252)\n"
    "  --settings DIR   the folder of the settings files (default: beside the program, or\n"
    "                   ~/.config/k9r-setup where that is read-only)\n"
    "  --link classic   enter the unit's loader afresh before every step, for a unit that needs it\n";

// Runs a script with the window hidden; returns 0 for help, 2 for a bad argument, bad settings or
// an unopenable file, otherwise the runner's result.
int RunScript(int argc, char** argv) {
  // "-" means standard input, so a script with no FILE argument is read from standard input.
  std::string source = "-";
  k9r::SettingsOptions options;
  // Arguments start at index 2, after the program name and the word script.
  for (int i = 2; i < argc; ++i) {
    const std::string argument = argv[i];
    // Help wins wherever it appears, and it is printed before any settings are made or any file is
    // opened.
    if (argument == "--help" || argument == "-h") {
      std::cout << kScriptUsage;
      return 0;
    }
    // The settings options are offered every argument first; only an argument they do not take and
    // that starts with -- is a usage error.
    if (options.Take(argc, argv, i)) continue;
    if (argument.starts_with("--")) {
      return k9r::UsageError(std::cerr, "k9r script", "unknown or incomplete option " + argument);
    }
    // Any other argument names the script; when several are given, the last one is used.
    source = argument;
  }
  // MakeSettings is given std::cerr to report its failure; a failure ends the run with status 2,
  // like a usage error.
  auto settings = options.MakeSettings(std::cerr);
  if (!settings) return 2;
  k9r::ScriptRunner runner;
  // The settings are moved into the window before any script action runs, so the actions see the
  // chosen code page, folder and link.
  runner.Window().SetSettings(std::move(*settings));
  if (source == "-") return runner.Run(std::cin, std::cout, std::cerr);
  std::ifstream file(source);
  // A script that cannot be opened is reported on its own line rather than with the usage hint,
  // but still returns 2.
  if (!file) {
    std::cerr << "k9r: cannot open script " << source << "\n";
    return 2;
  }
  return runner.Run(file, std::cout, std::cerr);
}

}  // namespace

// Dispatches on the first argument alone; each command parses the rest of argv itself, from index
// 2.
int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "script") return RunScript(argc, argv);
  // print and report share one handler, which tells them apart by argv[1]; read and write do the
  // same and are also given standard input.
  if (command == "print" || command == "report") return k9r::RunPrintCommand(argc, argv);
  if (command == "read" || command == "write") return k9r::RunUnitCommand(argc, argv, std::cin, std::cout, std::cerr);
  if (command == "decode") return k9r::RunDecodeCommand(argc, argv, std::cout, std::cerr);
  if (command == "show") return k9r::RunShowCommand(argc, argv, std::cout, std::cerr);
  if (command == "diff") return k9r::RunDiffCommand(argc, argv, std::cout, std::cerr);
  if (command == "link") return k9r::RunLinkCommand(argc, argv, std::cout, std::cerr);
  if (command == "backups") return k9r::RunBackupsCommand(argc, argv, std::cout, std::cerr);
  // --version and --help are matched as the command word only, so they work only as the first
  // argument.
  if (command == "--version") {
    std::cout << "k9r " << k9r::kProgramVersion << "\n";
    return 0;
  }
  if (command == "--help" || command == "-h") {
    PrintUsage(std::cout);
    return 0;
  }
  // No command and an unknown command are both usage errors with status 2, each with a one-line
  // reason.
  if (command.empty()) return k9r::UsageError(std::cerr, "k9r", "name a command");
  return k9r::UsageError(std::cerr, "k9r", "unknown command " + command);
}
