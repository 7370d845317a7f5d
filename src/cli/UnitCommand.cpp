/*
 * Implements `k9r read` and `k9r write`. It first scans for --help, then parses the arguments, and
 * for a write loads the image file before building ProgramSettings. A read with --json goes
 * through ReadIntoWindowForDump. Every other run connects a UnitSession and points its progress at
 * a TerminalProgress. It then writes or reads, clears and detaches the progress, disconnects, and
 * prints messages or the unit report. Exit codes are 2 for argument, image or settings errors, 1
 * for a failed connection or operation, and 0 otherwise.
 */
#include "cli/UnitCommand.h"

#include <fstream>
#include <map>

#include "cli/FileArgument.h"
#include "cli/SettingsOptions.h"
#include "cli/TerminalProgress.h"
#include "cli/UnitSession.h"
#include "cli/UsageError.h"
#include "core/ScriptedUserInterface.h"
#include "core/UnitSettings.h"
#include "files/ImageFile.h"
#include "files/SetupFileStore.h"
#include "script/UnitReport.h"
#include "script/WindowDump.h"
#include "transfer/SetupFileMessages.h"
#include "transfer/UnitReading.h"
#include "transfer/UnitWriting.h"

namespace k9r {

namespace {

constexpr const char* kUsage =
    "usage: k9r read  --port PORT|--demo [--json] [--save FILE.K9S] [--quiet] [options]\n"
    "       k9r write --port PORT|--demo --image FILE [--model-type TYPE] [--yes] [--other-unit] [--quiet]\n"
    "                 [options]\n"
    "Reads a unit and decodes it as the window's Read does, or writes an image as its Write does.\n"
    "PORT is COMn (COM1 is /dev/ttyS0) or a device path such as /dev/ttyUSB0.\n"
    "--demo uses the simulated demo unit, whose memory is kept in the user's data folder.\n"
    "--json prints the whole window as the script action dump does.\n"
    "--save keeps what was read as a setup, as File > Save does (FILE.K9S and its _1.DU1, _2.DU2, _3.DU3).\n"
    "FILE holds the 128 bytes of 1080-10FF as hex digits (the image lines that k9r read prints will do).\n"
    "TYPE is the model type the editor shows: \"K9R\" (default) or \"K9R-16A/B\".\n"
    "--yes writes without asking first.\n"
    "--quiet shows no progress; without it a read or write of a unit on a port shows its progress on\n"
    "        standard error when that is a terminal.\n"
    "--other-unit writes even when the image would give the unit another ID code; without it such a\n"
    "             write stops before anything is erased.\n"
    "options: --passwords FILE, --patch FILE (the product data files),\n"
    "         --codepage NAME, --settings DIR, --link classic|session (as for k9r script)\n";

struct UnitArguments {
  bool write = false;
  bool json = false;
  bool yes = false;
  bool otherUnit = false;
  bool quiet = false;
  // Holds only the value options of one command: --image and --model-type for write, or --save for
  // read.
  std::map<std::string, std::string> values;
  UnitChoice unit;
  SettingsOptions settings;
};

// argv[1] decides the command. Options that belong only to the other command fall through to
// "unknown", so --json is refused for write and --yes for read.
bool ParseUnitArguments(int argc, char** argv, UnitArguments& arguments, std::ostream& err) {
  arguments.write = std::string(argv[1]) == "write";
  for (int i = 2; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--demo") {
      arguments.unit.demo = true;
    } else if (option == "--json" && !arguments.write) {
      arguments.json = true;
    } else if (option == "--yes" && arguments.write) {
      arguments.yes = true;
    } else if (option == "--quiet") {
      arguments.quiet = true;
    } else if (option == "--other-unit" && arguments.write) {
      arguments.otherUnit = true;
    } else if (arguments.settings.Take(argc, argv, i)) {
    } else if (option == "--port" && i + 1 < argc) {
      // A repeated --port keeps the last value given.
      arguments.unit.port = argv[++i];
    } else if (option == "--passwords" && i + 1 < argc) {
      arguments.unit.productFiles.passwordsFile = argv[++i];
    } else if (option == "--patch" && i + 1 < argc) {
      arguments.unit.productFiles.patchFile = argv[++i];
    } else if ((arguments.write ? option == "--image" || option == "--model-type" : option == "--save") &&
               i + 1 < argc) {
      arguments.values[option] = argv[++i];
    } else {
      UsageError(err, "k9r " + std::string(argv[1]), "unknown or incomplete option " + option);
      return false;
    }
  }
  // Refuses both cases at once. With --demo and --port both given, true equals true; with neither,
  // false equals false.
  if (arguments.unit.demo == !arguments.unit.port.empty()) {
    UsageError(err, "k9r " + std::string(argv[1]), "give either --port PORT or --demo");
    return false;
  }
  // --model-type may be missing; the empty value it then gives selects the standard model in
  // SetupToWrite.
  if (arguments.write && !arguments.values.count("--image")) {
    UsageError(err, "k9r write", "--image FILE is needed");
    return false;
  }
  return true;
}

// Asks on the terminal before the window's own question, which then takes
// the answer given here.
bool ConfirmOnTerminal(std::istream& in, std::ostream& prompt) {
  // The caller passes err as the prompt stream, so standard output holds only the report.
  prompt << "Write this image into the unit? [y/N] " << std::flush;
  std::string answer;
  std::getline(in, answer);
  // Only "y", "Y" or "yes" confirm. Anything else, including end of input, counts as no.
  return answer == "y" || answer == "Y" || answer == "yes";
}

// Asks the questions of a write as the terminal's answer and --other-unit
// answer them.
void QueueWriteAnswers(ScriptedUserInterface& ui, bool confirmed, bool otherUnit) {
  using Kind = ScriptedUserInterface::Answer::Kind;
  // Answers are queued in the order the write asks: first the confirmation, then the other-unit
  // warning.
  ui.QueueAnswer({confirmed ? Kind::Yes : Kind::No, ""});
  // The warning about another unit's ID code, asked only when it applies.
  ui.QueueAnswer({otherUnit ? Kind::Yes : Kind::No, ""});
}

// Why a write that stopped before its erase did not write, for the
// terminal; whether the command succeeded all the same.
bool ReportWriteStop(WriteStop stop, bool succeeded, std::ostream& err) {
  // NothingToChange counts as success whatever the link reports, and None defers to the link. The
  // three stops that are errors print their reason and also defer to the link's result.
  switch (stop) {
    case WriteStop::OtherUnit:
      err << "k9r write: nothing was written: the image is not for this unit (--other-unit writes it anyway)\n";
      break;
    case WriteStop::NoBackup:
      err << "k9r write: nothing was written: what the unit holds could not be kept as a backup\n";
      break;
    case WriteStop::NotConfirmed:
      err << "k9r write: nothing was written: the write was not confirmed\n";
      break;
    case WriteStop::NothingToChange:
      return true;
    case WriteStop::None:
      break;
  }
  return succeeded;
}

// The setup a write takes from the image file: its settings block and the
// model type the editor would show.
Setup SetupToWrite(const BlockImage& image, const std::string& modelType) {
  Setup setup;
  // The image fills the cells from kFirstBlockCell on; every other cell keeps what a default Setup
  // holds.
  std::copy(image.begin(), image.end(), setup.cells.begin() + Setup::kFirstBlockCell);
  // Only the exact text "K9R-16A/B" selects the six-pair model; any other value, including empty,
  // selects the standard one.
  setup.SetText(kModelTypeField, modelType == "K9R-16A/B" ? kSixPairModelText : kStandardModelText);
  return setup;
}

// Keeps what was read as File > Save keeps a setup; a read that did not
// decode leaves nothing worth keeping.
bool SaveRead(UnitSession& unit, const UnitRead& read, const std::string& mainFile, std::ostream& err) {
  if (!read.decoded) {
    err << "k9r read: nothing was read, " << mainFile << " is not written\n";
    return false;
  }
  // Saved in the code page of the run's settings. The outcome goes through the session's UI so
  // that it shows up among the printed messages.
  const bool saved = SaveSetupFile(read.setup, mainFile, unit.Settings().CodePage());
  TellSetupFileOutcome(unit.Ui(), unit.Messages(), saved ? SetupFileOutcome::Saved : SetupFileOutcome::SaveFailed);
  return saved;
}

}  // namespace

int RunUnitCommand(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err) {
  // Scanned before parsing, so --help answers even when other options are wrong.
  for (int i = 2; i < argc; ++i) {
    if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
      out << kUsage;
      return 0;
    }
  }
  UnitArguments arguments;
  if (!ParseUnitArguments(argc, argv, arguments, err)) return 2;
  std::optional<BlockImage> image;
  if (arguments.write) {
    // The file is checked before it is opened. error starts out as the text for a stream that did
    // not open.
    if (!FileArgumentLoadable(arguments.values["--image"], "image file", "write", err)) return 2;
    std::ifstream file(arguments.values["--image"]);
    std::string error = "cannot open the file";
    if (file) image = ParseImageFile(file, error);
    if (!image) {
      err << "k9r write: " << arguments.values["--image"] << ": " << error << "\n";
      return 2;
    }
  }

  auto settings = arguments.settings.MakeSettings(err);
  if (!settings) return 2;
  // --json is accepted only for read, so a write never takes this path. This path does not create
  // a UnitSession; the progress reaches the read through two callbacks.
  if (arguments.json) {
    TerminalProgress progress("k9r read", err, !arguments.quiet && StandardErrorIsTerminal());
    const ReadProgress shown{[&progress](int value, const std::string& step) {
                               progress.SetValue(value);
                               progress.SetStep(step);
                               progress.Update();
                             },
                             [&progress] { progress.Finish(); }};
    return ReadIntoWindowForDump(arguments.unit, std::move(*settings), arguments.values["--save"], shown, out, err);
  }

  // Connects with an empty language file. A failed connect has already written its reason to err.
  const auto unit = UnitSession::Connect(arguments.unit, *settings, {}, err);
  if (!unit) return 1;
  TerminalProgress progress(arguments.write ? "k9r write" : "k9r read", err,
                            !arguments.quiet && StandardErrorIsTerminal());
  // Attached before the operation so the clock's real-time pump redraws the line. progress is
  // declared after unit and so is destroyed before it; detaching further down keeps the session
  // from holding a pointer to a destroyed object.
  unit->ShowProgressOn(&progress);

  if (arguments.write) {
    const Setup setup = SetupToWrite(*image, arguments.values["--model-type"]);
    // --yes skips the terminal question; the window's own question still receives the queued
    // answer.
    const bool confirmed = arguments.yes || ConfirmOnTerminal(in, err);
    QueueWriteAnswers(unit->Ui(), confirmed, arguments.otherUnit);
    std::optional<UnitWrite> written;
    // When SetupWritable refuses the setup, written stays empty: the run fails with 1 and only the
    // messages explain why.
    if (SetupWritable(unit->Session(), setup)) written = WriteSetup(unit->Session(), unit->Words(), setup);
    // The progress line is cleared before any reason or message is printed, so those start at the
    // left margin.
    progress.Finish();
    const bool succeeded = written && ReportWriteStop(written->stop, written->link.Succeeded(), err);
    unit->ShowProgressOn(nullptr);
    unit->Disconnect(err);
    PrintMessages(out, unit->Ui());
    return succeeded ? 0 : 1;
  }
  const UnitRead read = unit->ReadSetup();
  progress.Finish();
  bool succeeded = read.decoded;
  // The save is attempted even after a failed read, so SaveRead can say that nothing was written.
  // Success then needs both the read and the save.
  if (arguments.values.count("--save")) succeeded = SaveRead(*unit, read, arguments.values["--save"], err) && succeeded;
  unit->ShowProgressOn(nullptr);
  unit->Disconnect(err);
  PrintUnitReport(out, read.setup, unit->Ui(), read.decoded, read.link.image);
  return succeeded ? 0 : 1;
}

}  // namespace k9r
