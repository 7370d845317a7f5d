/*
 * Implements `k9r link`: the arguments are scanned for help, then split into an action and a map
 * of option values. "ports" lists the serial ports. "read" and "write" build a scripted interface,
 * a clock, a standalone host and product data that uses the given passwords and patch files. A
 * UnitLink on a termios port then carries out one transfer, the port is closed, and the outcome,
 * the recorded messages, the unit and the image are printed, followed by the byte log when
 * --verbose is given. The exit status is 0 on success, 1 when the link fails and 2 for argument
 * errors.
 */
#include "cli/LinkCommand.h"

#include <map>
#include <ostream>
#include <string>

#include "cli/UsageError.h"
#include "core/ScriptedUserInterface.h"
#include "core/SetupImage.h"
#include "device/BslFrame.h"
#include "device/PortNames.h"
#include "device/TermiosSerialPort.h"
#include "device/UnitLink.h"
#include "transfer/StandaloneLinkHost.h"

namespace k9r {

namespace {

constexpr const char* kUsage =
    "usage: k9r link read  --port PORT [options]\n"
    "       k9r link write --port PORT --image HEX256 [--model-type TYPE] [options]\n"
    "       k9r link ports\n"
    "PORT is COMn (COM1 is /dev/ttyS0) or a device path such as /dev/ttyUSB0 or /dev/pts/3.\n"
    "HEX256 is the settings block 1080-10FF as 256 hex digits.\n"
    "TYPE is the model type the editor would show: \"K9R\" (default), \"K9R-16A/B\" or \"ERROR TYPE\".\n"
    "options: --verbose (print the byte log), --passwords FILE, --patch FILE,\n"
    "         --link classic (enter the loader afresh before every step, for a unit that needs it)\n";

// values is keyed by the option as typed, "--" included; an option given twice keeps its last
// value.
struct LinkArguments {
  std::string action;
  std::map<std::string, std::string> values;
  bool verbose = false;
};

// Says what is wrong and returns false when the arguments make no sense.
bool ParseLinkArguments(int argc, char** argv, LinkArguments& arguments, std::ostream& err) {
  if (argc < 3) {
    UsageError(err, "k9r link", "name what to do: read, write or ports");
    return false;
  }
  arguments.action = argv[2];
  // The action is checked before any option, so an unknown action is reported even when the
  // options after it are fine.
  if (arguments.action != "read" && arguments.action != "write" && arguments.action != "ports") {
    UsageError(err, "k9r link", "unknown action " + arguments.action);
    return false;
  }
  for (int i = 3; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--verbose") {
      arguments.verbose = true;
    } else if ((option == "--port" || option == "--image" || option == "--model-type" || option == "--passwords" ||
                option == "--patch" || option == "--link") &&
               i + 1 < argc) {
      // No check ties options to actions here, so an --image given with read is accepted and never
      // used.
      arguments.values[option] = argv[++i];
    } else {
      UsageError(err, "k9r link", "unknown or incomplete option " + option);
      return false;
    }
  }
  return true;
}

// Each line ending becomes " | " so a log line or message stays on one output line; "\r\n" is
// replaced before the single characters, so "a\r\nb" becomes "a | b" rather than "a |  | b".
std::string OneLine(std::string text) {
  for (const char* ending : {"\r\n", "\n", "\r"}) {
    for (auto at = text.find(ending); at != std::string::npos; at = text.find(ending)) {
      text.replace(at, std::string(ending).size(), " | ");
    }
  }
  return text;
}

std::string ModelTypeText(const std::string& given) {
  // Only these two names get a leading space before they go to ModelOfTypeText, so "K9R" becomes "
  // K9R"; any other text such as "ERROR TYPE" passes unchanged.
  if (given == "K9R" || given == "K9R-16A/B") return " " + given;
  return given;
}

void PrintImage(std::ostream& out, const Bytes& image) {
  out << "image 1080-10FF:\n";
  // One row per 16 bytes, each headed by 0x1080 plus 16 times the row, so 128 bytes give eight
  // rows from 1080 to 10F0; the inner bound stops a short last row at the image's end.
  for (std::size_t row = 0; row * 16 < image.size(); ++row) {
    out << AddressText(0x1080 + 16 * static_cast<int>(row)) << " ";
    for (std::size_t column = 0; column < 16 && row * 16 + column < image.size(); ++column) {
      out << " " << ByteText(image[row * 16 + column]);
    }
    out << "\n";
  }
}

const char* OutcomeName(LinkOutcome outcome) {
  switch (outcome) {
    case LinkOutcome::Done: return "done";
    case LinkOutcome::NoConnection: return "no connection";
    case LinkOutcome::PasswordRefused: return "password refused";
    case LinkOutcome::Failed: return "failed";
    case LinkOutcome::Cancelled: return "cancelled";
  }
  // Reached only for a value outside the listed outcomes.
  return "";
}

void PrintOutcome(std::ostream& out, const LinkResult& result, ScriptedUserInterface& ui) {
  out << "outcome: " << OutcomeName(result.outcome) << "\n";
  if (!result.failure.empty()) out << "failed: " << result.failure << "\n";
  for (const std::string& line : result.log) out << "log: " << OneLine(line) << "\n";
  for (const auto& record : ui.Records()) {
    out << "message (" << IconName(record.icon) << ") \"" << record.title << "\": " << OneLine(record.text) << "\n";
  }
  if (result.unit) {
    out << "serial code: " << result.unit->SerialCodeText() << "\ndate: " << result.unit->DateText()
        << "\nmodel byte: " << result.unit->ModelText() << "\n";
  }
  if (result.loaderVersion) out << "loader version: " << result.loaderVersion->Text() << "\n";
  if (result.image) PrintImage(out, *result.image);
}

int ListPorts(std::ostream& out) {
  for (const PortInfo& port : ListSerialPorts()) out << port.name << "\t" << port.description << "\n";
  return 0;
}

}  // namespace

int RunLinkCommand(int argc, char** argv, std::ostream& out, std::ostream& err) {
  // Help is looked for in every argument before parsing, so it wins even when a bad option comes
  // first.
  for (int i = 2; i < argc; ++i) {
    if (std::string(argv[i]) == "--help" || std::string(argv[i]) == "-h") {
      out << kUsage;
      return 0;
    }
  }
  LinkArguments arguments;
  if (!ParseLinkArguments(argc, argv, arguments, err)) return 2;
  if (arguments.action == "ports") return ListPorts(out);
  const bool isRead = arguments.action == "read";
  if (!arguments.values.count("--port")) return UsageError(err, "k9r link " + arguments.action, "--port PORT is needed");
  // Without --link the mode is "session".
  const std::string mode = arguments.values.count("--link") ? arguments.values["--link"] : "session";
  if (mode != "classic" && mode != "session") {
    err << "k9r link: --link takes classic or session\n";
    return 2;
  }
  WriteRequest request;
  if (!isRead) {
    const std::string image = arguments.values["--image"];
    const ParsedFrameText bytes = ParseFrameText(image);
    // Needs exactly 256 characters that parse completely into 128 bytes; for example 254 digits,
    // or 256 characters holding a non-hex one, are refused.
    if (image.size() != 256 || !bytes.complete || bytes.bytes.size() != 128) {
      err << "k9r link write: --image needs the 128 bytes of 1080-10FF as 256 hex digits\n";
      return 2;
    }
    request.image = bytes.bytes;
    // Without --model-type the model comes from "K9R", which ModelTypeText turns into " K9R".
    request.model = ModelOfTypeText(ModelTypeText(arguments.values.count("--model-type") ? arguments.values["--model-type"] : "K9R"));
  }

  ScriptedUserInterface ui;
  SteadyClock clock;
  StandaloneLinkHost host(ui, clock);
  DataFileSearch search = DefaultDataFileSearch();
  // operator[] yields an empty string for an option that was not given, so these file names stay
  // empty then.
  search.passwordsFile = arguments.values["--passwords"];
  search.patchFile = arguments.values["--patch"];
  TermiosSerialPort port;
  UnitLink link(host, port, LoadProductData(search));
  if (mode == "classic") link.SetEntryMode(EntryMode::EveryStep);
  // A COMn name is turned into its device path; the name given and that device are both printed.
  const std::string device = DeviceForPortName(arguments.values["--port"]);
  out << "port " << arguments.values["--port"] << " (" << device << ")\n";
  const LinkResult result = isRead ? link.Read(device) : link.Write(device, request);
  // The port is closed before anything is printed, on success and failure alike.
  link.ClosePort();
  PrintOutcome(out, result, ui);
  if (arguments.verbose) {
    out << "byte log:\n";
    link.Log().Print(out);
  }
  return result.Succeeded() ? 0 : 1;
}

}  // namespace k9r
