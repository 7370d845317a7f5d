// k9r-unit-sim: a simulated unit on a pseudo-terminal, for trying the setup
// tool and testing it without hardware.
#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>

#include "ProgramVersion.h"
#include "core/SetupImage.h"
#include "device/BslFrame.h"
#include "sim/DemoUnit.h"
#include "sim/PtyUnitServer.h"

namespace {

using namespace k9r;
using namespace k9r::sim;

// Runs a simulated bootstrap-loader unit on a pseudo-terminal until Ctrl-C or SIGTERM. The options
// are parsed into Settings, and the memory file is locked before it is read. The memory is then
// loaded from the file, or built fresh, and the options are applied over it. It is saved once
// before serving, so the file holds what the unit will serve. PtyUnitServer then feeds the
// terminal's bytes to a LoaderEngine over that memory. The signal handlers share only this flag
// with Serve, which is expected to return once it is set, and the memory is saved again after
// that.
std::atomic<bool> stopRequested{false};

constexpr const char* kUsage = R"(usage: k9r-unit-sim [options]
Serves a simulated unit (MSP430F1xx bootstrap loader) on a pseudo-terminal and
prints the terminal's path on the first line of its output.

  --memory FILE       the unit's memory as TI-TXT, kept between runs
                      (default k9r-unit.txt); created when missing
  --model HEX         model byte at FFDD (default C5; D2 or F4: six-pair unit)
  --serial HEX16      serial number code bytes FFD0-FFD7
                      (default 33550000000F333C, serial number 24000123)
  --date HEX6         production date bytes FFD9-FFDB (default 060F18)
  --password HEX64    the firmware's vector table FFE0-FFFF, which is the
                      loader password (default: build A of /usr/share/k9r-setup/demo)
  --loader VERSION    loader version 1.10, 1.30 or 1.60 (default 1.60);
                      1.10 programs flash only after TI's patch was started
  --erase-check       loader 1.60: check the whole information memory after a
                      segment erase and refuse while it is not blank
  --word-access       loader 1.30 and later: refuse to read or program flash
                      at an odd address or with an odd length
  --erased-settings   erase the settings block 1080-10FF at start
  --fault NAME        no-answer, refuse-passwords, refuse-erase,
                      wrong-readback (10A5 reads back wrong), short-reply,
                      stall (hangs half-way through its first data reply and
                      answers nothing more until restarted), glitched-write
                      (the first write of the settings block stops half-way),
                      damaged-info (a bit of the serial number, date and
                      model area FFD0-FFDD flips on the line), vanish-at=STEP
                      (the unit is unplugged as the frame of STEP arrives and
                      the terminal closes; STEP is password, erase, write or
                      verify)
  --late-answer STEP=MS
                      the unit does every STEP (erase, write or verify: the
                      write of the settings block or its read-back) but
                      answers MS milliseconds later than it would, or never
                      with MS = lost
  --latency MS        hold every reply back MS milliseconds (default 0)
  --jitter MS         let every reply wait a further random 0..MS
                      milliseconds and come in 1 to 4 pieces, each later
                      piece again after a random 0..MS milliseconds
  --seed N            seed of the random waits and pieces (default 1)
  --no-pacing         take and answer bytes at once instead of at 9600 baud
  --link PATH         also make PATH a symbolic link to the terminal
  --trace             print every byte received and sent on standard error
  --help, --version   print this help or the program's version and end

Options given override what the memory file holds. Stop with Ctrl-C.
)";

// A whole decimal number from 0 to most, and nothing else.
std::optional<std::uint32_t> DecimalNumber(const std::string& text, std::uint32_t most) {
  std::uint32_t number = 0;
  // from_chars takes no sign or leading space, and reports an empty text or an overflow as an
  // error. The end check refuses trailing text: "60000" with most 60000 passes, but "60001" and
  // "12ms" fail.
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (problem != std::errc() || end != text.data() + text.size() || number > most) return std::nullopt;
  return number;
}

std::optional<Bytes> HexBytes(const std::string& text, std::size_t count) {
  const ParsedFrameText parsed = ParseFrameText(text);
  // Exactly two characters per byte are required, so a text that parses to the right byte count
  // but has any other character in it is still refused; --serial needs 16 characters for its 8
  // bytes.
  if (!parsed.complete || parsed.bytes.size() != count || text.size() != 2 * count) return std::nullopt;
  return parsed.bytes;
}

// The keys are the exact --fault words, so each vanish-at step is listed whole. "none" is accepted
// as well, although the help does not show it.
const std::map<std::string, Fault> kFaults = {
    {"none", Fault::None},
    {"no-answer", Fault::NoAnswer},
    {"refuse-passwords", Fault::RefusePasswords},
    {"refuse-erase", Fault::RefuseErase},
    {"wrong-readback", Fault::WrongReadBack},
    {"short-reply", Fault::ShortReply},
    {"stall", Fault::Stall},
    {"glitched-write", Fault::GlitchedWrite},
    {"damaged-info", Fault::DamagedInfo},
    {"vanish-at=password", Fault::VanishAtPassword},
    {"vanish-at=erase", Fault::VanishAtErase},
    {"vanish-at=write", Fault::VanishAtWrite},
    {"vanish-at=verify", Fault::VanishAtVerify},
};

// Longer than any host waits for a reply.
constexpr std::uint32_t kLongestWaitMs = 60'000;

// STEP=MS or STEP=lost.
std::optional<LateAnswer> LateAnswerOf(const std::string& text) {
  // Without an '=', substr(0, npos) is the whole text and the lookup simply misses; the npos check
  // on the next line turns either case into nullopt.
  static const std::map<std::string, AnsweredStep> kSteps = {
      {"erase", AnsweredStep::Erase}, {"write", AnsweredStep::Write}, {"verify", AnsweredStep::Verify}};
  const std::size_t equals = text.find('=');
  const auto step = kSteps.find(text.substr(0, equals));
  if (equals == std::string::npos || step == kSteps.end()) return std::nullopt;
  const std::string delay = text.substr(equals + 1);
  // "lost" maps to the kLost marker. Any other delay must be a number from 0 to kLongestWaitMs:
  // "write=250" gives {Write, 250}, while "erase=" has an empty delay and is refused.
  if (delay == "lost") return LateAnswer{step->second, LateAnswer::kLost};
  const auto ms = DecimalNumber(delay, kLongestWaitMs);
  if (!ms) return std::nullopt;
  return LateAnswer{step->second, static_cast<int>(*ms)};
}

// The major version is in the high byte and the minor in the low byte. main prints 0x0160 as 0x01
// >> 8 = 1, then "." and the low byte 60, giving "1.60".
const std::map<std::string, int> kLoaderVersions = {{"1.10", 0x0110}, {"1.30", 0x0130}, {"1.60", 0x0160}};

struct Settings {
  // Defaults apply where an option is absent. loaderVersion stays empty unless --loader is given,
  // so the memory keeps its own version.
  std::string memoryFile = "k9r-unit.txt";
  // Keyed by address, so repeating an option keeps its last value. The map is ordered, so
  // PrepareMemory writes the ranges in ascending address order.
  std::map<int, Bytes> overrides;  // address -> bytes, from the options
  std::optional<int> loaderVersion;
  bool erasedSettings = false;
  LoaderOptions loader;
  ReplyTiming timing;
  bool pace = true;
  bool trace = false;
  std::string link;
};

// Returns the exit status when the program should end at once.
std::optional<int> ParseArguments(int argc, char** argv, Settings& settings) {
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    // Each call consumes the next argument by advancing the loop's i. A missing value yields
    // nullopt, which the callers report as an error with status 2.
    const auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    const auto hexOption = [&](int address, std::size_t count) -> bool {
      const auto text = value();
      const auto bytes = text ? HexBytes(*text, count) : std::nullopt;
      if (!bytes) {
        std::cerr << "k9r-unit-sim: " << option << " needs " << 2 * count << " hex digits\n";
        return false;
      }
      settings.overrides[address] = *bytes;
      return true;
    };
    const auto numberOption = [&](std::uint32_t most) -> std::optional<std::uint32_t> {
      const auto text = value();
      const auto number = text ? DecimalNumber(*text, most) : std::nullopt;
      if (!number) std::cerr << "k9r-unit-sim: " << option << " takes a whole number from 0 to " << most << "\n";
      return number;
    };
    if (option == "--help" || option == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (option == "--version") {
      std::cout << "k9r-unit-sim " << kProgramVersion << "\n";
      return 0;
    } else if (option == "--memory" && i + 1 < argc) {
      settings.memoryFile = *value();
    } else if (option == "--model") {
      if (!hexOption(kModelAddress, 1)) return 2;
    } else if (option == "--serial") {
      if (!hexOption(kSerialAddress, 8)) return 2;
    } else if (option == "--date") {
      if (!hexOption(kDateAddress, 3)) return 2;
    } else if (option == "--password") {
      // The password is just another override: it is written at the vector table address like the
      // model, serial and date bytes.
      if (!hexOption(kVectorTableAddress, kPasswordLength)) return 2;
    } else if (option == "--loader") {
      const auto text = value();
      const auto found = text ? kLoaderVersions.find(*text) : kLoaderVersions.end();
      if (found == kLoaderVersions.end()) {
        std::cerr << "k9r-unit-sim: --loader takes 1.10, 1.30 or 1.60\n";
        return 2;
      }
      settings.loaderVersion = found->second;
    } else if (option == "--fault") {
      const auto text = value();
      const auto found = text ? kFaults.find(*text) : kFaults.end();
      if (found == kFaults.end()) {
        std::cerr << "k9r-unit-sim: unknown fault; see --help\n";
        return 2;
      }
      settings.loader.fault = found->second;
    } else if (option == "--late-answer") {
      const auto late = LateAnswerOf(value().value_or(""));
      if (!late) {
        std::cerr << "k9r-unit-sim: --late-answer takes erase, write or verify, \"=\" and milliseconds or lost\n";
        return 2;
      }
      settings.loader.lateAnswer = *late;
    } else if (option == "--erase-check") {
      settings.loader.eraseCheck = true;
    } else if (option == "--word-access") {
      settings.loader.wordAccess = true;
    } else if (option == "--latency" || option == "--jitter") {
      const auto milliseconds = numberOption(kLongestWaitMs);
      if (!milliseconds) return 2;
      (option == "--latency" ? settings.timing.latencyMs : settings.timing.jitterMs) = static_cast<int>(*milliseconds);
    } else if (option == "--seed") {
      const auto seed = numberOption(std::numeric_limits<std::uint32_t>::max());
      if (!seed) return 2;
      settings.timing.seed = *seed;
    } else if (option == "--erased-settings") {
      settings.erasedSettings = true;
    } else if (option == "--no-pacing") {
      settings.pace = false;
    } else if (option == "--trace") {
      settings.trace = true;
    } else if (option == "--link" && i + 1 < argc) {
      settings.link = *value();
    } else {
      std::cerr << "k9r-unit-sim: unknown or incomplete option " << option
                << "\nTry 'k9r-unit-sim --help' for more information.\n";
      return 2;
    }
  }
  // nullopt tells main to go on and run the unit.
  return std::nullopt;
}

std::optional<UnitMemory> PrepareMemory(const Settings& settings) {
  std::optional<UnitMemory> memory;
  // An existing file must load. A file that exists but cannot be loaded ends the program rather
  // than being replaced.
  if (std::filesystem::exists(settings.memoryFile)) {
    std::string error;
    memory = UnitMemory::Load(settings.memoryFile, error);
    if (!memory) {
      std::cerr << "k9r-unit-sim: the memory file is not usable: " << error << "\n";
      return std::nullopt;
    }
  } else {
    UnitIdentity identity;
    identity.password = kDemoPassword;
    if (const auto model = settings.overrides.find(kModelAddress); model != settings.overrides.end()) {
      // HexBytes gave exactly one byte for --model, so [0] is in range. The model is read before
      // Fresh because the fresh defaults depend on it.
      identity.modelByte = model->second[0];  // the default settings depend on the model
    }
    memory = UnitMemory::Fresh(identity);
  }
  // Options go on after loading, so they override what the file holds. The loader version and the
  // settings-block erase follow in that fixed order.
  for (const auto& [address, bytes] : settings.overrides) memory->SetRange(address, bytes);
  if (settings.loaderVersion) memory->SetLoaderVersion(*settings.loaderVersion);
  if (settings.erasedSettings) memory->Erase(kSettingsAddress, kInfoEnd);
  return memory;
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  if (const auto status = ParseArguments(argc, argv, settings)) return *status;
  std::string error;
  // The lock is taken before the file is read and lives in memoryLock until main returns, covering
  // the whole run and its final save.
  const std::optional<FileLock> memoryLock = LockMemoryFile(settings.memoryFile, error);
  if (!memoryLock) {
    std::cerr << "k9r-unit-sim: " << error << "\n";
    return 1;
  }
  std::optional<UnitMemory> memory = PrepareMemory(settings);
  if (!memory) return 1;
  // This first save writes the fresh or overridden memory before any host connects; if it fails
  // the program ends with status 1.
  if (!memory->Save(settings.memoryFile, error)) {
    std::cerr << "k9r-unit-sim: " << error << "\n";
    return 1;
  }

  PtyUnitServer server;
  if (!server.Open(error)) {
    std::cerr << "k9r-unit-sim: " << error << "\n";
    return 1;
  }
  if (!settings.link.empty()) {
    // Any existing file at the link path is removed first, since create_symlink fails when the
    // path exists. A failed link only prints a warning, and serving goes on.
    std::filesystem::remove(settings.link);
    std::error_code linkError;
    std::filesystem::create_symlink(server.TerminalPath(), settings.link, linkError);
    if (linkError) std::cerr << "k9r-unit-sim: cannot link " << settings.link << ": " << linkError.message() << "\n";
  }
  // std::endl flushes, so a script reading the first output line gets the terminal path before
  // serving begins.
  std::cout << server.TerminalPath() << std::endl;
  std::cerr << "k9r-unit-sim: unit with model byte " << ByteText(memory->At(kModelAddress)) << ", loader "
            << (memory->LoaderVersion() >> 8) << "." << ByteText(memory->LoaderVersion() & 0xFF) << ", memory in "
            << settings.memoryFile << "\n";

  // The lambdas capture nothing, so they convert to plain handler function pointers. They only
  // store to the atomic flag that Serve watches.
  std::signal(SIGINT, [](int) { stopRequested = true; });
  std::signal(SIGTERM, [](int) { stopRequested = true; });
  LoaderEngine engine(*memory, settings.loader);
  // A failed save is reported but does not stop the unit. Serve receives this as a callback, and
  // it runs once more after Serve returns.
  const auto save = [&] {
    if (!engine.Memory().Save(settings.memoryFile, error)) std::cerr << "k9r-unit-sim: " << error << "\n";
  };
  server.Serve(engine, settings.pace, settings.timing, settings.trace ? &std::cerr : nullptr, save, stopRequested);
  save();
  // The link made at start is removed so that it does not point at a terminal that no longer
  // exists.
  if (!settings.link.empty()) std::filesystem::remove(settings.link);
  return 0;
}
