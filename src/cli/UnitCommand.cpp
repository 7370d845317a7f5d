#include "cli/UnitCommand.h"

#include <fstream>
#include <map>

#include "cli/FileArgument.h"
#include "cli/ImageFile.h"
#include "cli/ScriptRunner.h"
#include "cli/SettingsOptions.h"
#include "cli/TerminalProgress.h"
#include "cli/UnitConnection.h"
#include "cli/UnitReport.h"
#include "cli/UsageError.h"
#include "core/ByteMap.h"
#include "core/UnitSettings.h"
#include "editor/DeviceLink.h"
#include "editor/MainWindow.h"
#include "editor/SetupFileCommands.h"
#include "editor/ScriptedUserInterface.h"
#include "editor/UnitTransfer.h"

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
  std::map<std::string, std::string> values;
  UnitChoice unit;
  SettingsOptions settings;
};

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
  if (arguments.unit.demo == !arguments.unit.port.empty()) {
    UsageError(err, "k9r " + std::string(argv[1]), "give either --port PORT or --demo");
    return false;
  }
  if (arguments.write && !arguments.values.count("--image")) {
    UsageError(err, "k9r write", "--image FILE is needed");
    return false;
  }
  return true;
}

// Asks on the terminal before the window's own question, which then takes
// the answer given here.
bool ConfirmOnTerminal(std::istream& in, std::ostream& prompt) {
  prompt << "Write this image into the unit? [y/N] " << std::flush;
  std::string answer;
  std::getline(in, answer);
  return answer == "y" || answer == "Y" || answer == "yes";
}

// A read that did not decode leaves nothing worth keeping: the cells are
// put back as they were before it.
bool SaveRead(MainWindow& window, const std::string& mainFile, std::ostream& err) {
  if (!window.Transfer().LastReadDecoded()) {
    err << "k9r read: nothing was read, " << mainFile << " is not written\n";
    return false;
  }
  return SaveSetupFiles(window, mainFile);
}

}  // namespace

int RunUnitCommand(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err) {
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

  ScriptRunner runner;
  MainWindow& window = runner.Window();
  window.SetSettings(std::move(*settings));
  window.StartUp();
  if (!ConnectUnit(runner, arguments.unit, err)) return 1;
  TerminalProgress progress(window.Controls().Get<ProgressBar>("ProgressBar1"), arguments.write ? "k9r write" : "k9r read",
                            err, !arguments.quiet && StandardErrorIsTerminal());
  runner.RunClock().OnRealPump([&progress] { progress.Update(); });

  bool succeeded = false;
  if (arguments.write) {
    for (std::size_t i = 0; i < image->size(); ++i) {
      window.Image().SetCellText(bytemap::kFirstUpperCell + static_cast<int>(i), (*image)[i]);
    }
    const std::string modelType = arguments.values["--model-type"];
    window.Controls().Get<TextField>("RC_MODETYPES").SetText(modelType == "K9R-16A/B" ? kSixPairModelText : kStandardModelText);
    const bool confirmed = arguments.yes || ConfirmOnTerminal(in, err);
    using Kind = ScriptedUserInterface::Answer::Kind;
    runner.Ui().QueueAnswer({confirmed ? Kind::Yes : Kind::No, ""});
    // The warning about another unit's ID code, asked only when it applies.
    runner.Ui().QueueAnswer({arguments.otherUnit ? Kind::Yes : Kind::No, ""});
    window.Transfer().WriteSetupData();
    progress.Finish();
    succeeded = window.Link().LastResult().Succeeded();
    switch (window.Transfer().LastWriteStop()) {
      case UnitTransfer::WriteStop::OtherUnit:
        err << "k9r write: nothing was written: the image is not for this unit (--other-unit writes it anyway)\n";
        break;
      case UnitTransfer::WriteStop::NoBackup:
        err << "k9r write: nothing was written: what the unit holds could not be kept as a backup\n";
        break;
      case UnitTransfer::WriteStop::NotConfirmed:
        err << "k9r write: nothing was written: the write was not confirmed\n";
        break;
      case UnitTransfer::WriteStop::NothingToChange:
        succeeded = true;
        break;
      case UnitTransfer::WriteStop::None:
        break;
    }
  } else {
    window.Transfer().ReadSetupData();
    progress.Finish();
    succeeded = window.Transfer().LastReadDecoded();
    if (arguments.values.count("--save")) succeeded = SaveRead(window, arguments.values["--save"], err) && succeeded;
  }
  runner.RunClock().OnRealPump({});
  DisconnectUnit(runner, arguments.unit, err);

  if (arguments.write) {
    PrintMessages(out, runner.Ui());
  } else {
    PrintUnitReport(out, window, runner.Ui(), window.Transfer().LastReadDecoded(), arguments.json,
                    window.Link().LastResult().image);
  }
  return succeeded ? 0 : 1;
}

}  // namespace k9r
