/*
 * Keeps each unit read as a setup in a folder named from its serial number, and finds those
 * backups again. NewBackupFile picks a free name from the folder name, the local time and the kind
 * of backup. KeptWhole writes through that name and removes whatever a failed write left. Keep
 * drops a new backup whose unit state equals the newest one. List, Latest and LatestSettings all
 * read through All, which sorts backups newest first.
 */
#include "transfer/UnitBackups.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <sstream>

#include "core/Clock.h"
#include "core/DigitCode.h"
#include "core/SetupImage.h"
#include "device/ProductData.h"
#include "files/ImageLine.h"
#include "files/SetupFile.h"
#include "files/SetupFileStore.h"
#include "files/TextFile.h"

namespace k9r {

namespace {

namespace fs = std::filesystem;

constexpr const char* kSetupExtension = ".K9S";

}  // namespace

fs::path UnitBackups::UnitFolder(const std::string& serialNumber) const {
  // A serial number with unreadable digits still gets a folder name.
  std::string name;
  // Each character that is not a letter or digit becomes '_', so "24 12" gives the folder "24_12".
  // Every backup stem begins with this name, and KeptLater and List cut it off again.
  for (char c : serialNumber) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return folder_ / name;
}

// Gives an empty path when the folder cannot be made. Folder F with kind "-before-write" gives
// F-YYYYMMDD-HHMMSS-before-write.K9S in local time; if that file exists, -2, -3 and so on follow
// the kind.
fs::path UnitBackups::NewBackupFile(const std::string& serialNumber, std::chrono::system_clock::time_point at,
                                   const std::string& kind) const {
  const fs::path unitFolder = UnitFolder(serialNumber);
  std::error_code error;
  fs::create_directories(unitFolder, error);
  if (error) return {};
  const std::string stem = unitFolder.filename().string() + "-" + LocalTimeText(at, "%Y%m%d-%H%M%S") + kind;
  fs::path mainFile = unitFolder / (stem + kSetupExtension);
  for (int again = 2; fs::exists(mainFile); ++again) {
    mainFile = unitFolder / (stem + "-" + std::to_string(again) + kSetupExtension);
  }
  return mainFile;
}

namespace {

// Whether backup a of a unit was kept after backup b. The names carry the
// second of the backup; backups of the same second (a read, the backup
// before a write and a read after it) follow the order they were written.
bool KeptLater(const fs::path& a, const fs::path& b) {
  // Without the folder name, the stem starts with the fixed-width "-YYYYMMDD-HHMMSS", so comparing
  // the texts compares times, across units too.
  const std::string secondA = a.stem().string().substr(a.parent_path().filename().string().size());
  const std::string secondB = b.stem().string().substr(b.parent_path().filename().string().size());
  constexpr std::size_t kSecondLength = 16;  // "-YYYYMMDD-HHMMSS"
  if (secondA.substr(0, kSecondLength) != secondB.substr(0, kSecondLength)) return secondA > secondB;
  std::error_code error;
  // Within one second the write times decide. A time that cannot be read comes back as the
  // earliest possible time, so that file sorts as older.
  return fs::last_write_time(a, error) > fs::last_write_time(b, error);
}

void RemoveBackup(const fs::path& mainFile) {
  std::error_code error;
  // Errors are ignored, so a companion that was never written is skipped and the main file is
  // still removed.
  for (Companion companion : kCompanions) fs::remove(CompanionPathForSave(mainFile, companion), error);
  fs::remove(mainFile, error);
}

// A backup is whole or absent: its main file is written last, and what was
// written of one that failed is taken away again.
std::optional<fs::path> KeptWhole(const fs::path& mainFile, const std::function<bool(const fs::path&)>& write) {
  if (mainFile.empty()) return std::nullopt;
  if (write(mainFile)) return mainFile;
  // Whatever a failed write made is removed, so no half backup is ever listed.
  RemoveBackup(mainFile);
  return std::nullopt;
}

// The main-file lines of the unit information: serial number, the two
// production dates and the model type.
constexpr int kUnitInformationLines[] = {18, 19, 20, 21};

// Whether two backups hold the same unit as it stood: the same settings
// block, unit information and model. Contacts and remarks are the user's
// notes, not the unit's state.
bool SameUnitState(const fs::path& a, const fs::path& b, const std::string& codePage) {
  const auto imageA = ReadTextLines(CompanionPathForSave(a, Companion::Image), codePage);
  const auto imageB = ReadTextLines(CompanionPathForSave(b, Companion::Image), codePage);
  const auto mainA = ReadTextLines(a, codePage);
  const auto mainB = ReadTextLines(b, codePage);
  // A file that cannot be read makes the states differ, so Keep holds on to the new backup. Of the
  // main files, only the four unit-information lines count.
  if (!imageA || !imageB || !mainA || !mainB || *imageA != *imageB) return false;
  const MainFileTable tableA = MainFileTableFromLines(*mainA);
  const MainFileTable tableB = MainFileTableFromLines(*mainB);
  return std::all_of(std::begin(kUnitInformationLines), std::end(kUnitInformationLines), [&](int line) {
    const auto at = static_cast<std::size_t>(line);
    return tableA[at] == tableB[at];
  });
}

}  // namespace

Setup WithUnitContent(Setup setup, const UnitSetupContent& unit) {
  setup.SetText("SERIAL_NUMBER_TXT", unit.serialNumber);
  setup.SetText("TX_DATE", unit.productionDate);
  setup.SetText("RX_DATE", unit.productionDate);
  setup.SetText(kModelTypeField, unit.modelType);
  // Both dates get the one production date. The cells overwrite the block from kFirstBlockCell on,
  // so the setup must have room for all of unit.cells.
  std::copy(unit.cells.begin(), unit.cells.end(), setup.cells.begin() + Setup::kFirstBlockCell);
  return setup;
}

std::optional<fs::path> UnitBackups::Keep(const Setup& read, const std::string& serialNumber,
                                          const std::string& codePage,
                                          std::chrono::system_clock::time_point readAt) const {
  if (!Enabled()) return std::nullopt;
  // Found before the write, so the comparison never meets the new file itself.
  const std::optional<fs::path> newest = Latest(serialNumber);
  const std::optional<fs::path> kept =
      KeptWhole(NewBackupFile(serialNumber, readAt, ""), [&](const fs::path& mainFile) {
        return SaveSetupFile(read, mainFile, codePage, WriteOrder::MainFileLast);
      });
  // A unit read as its newest backup holds it adds nothing to its history.
  if (kept && newest && SameUnitState(*kept, *newest, codePage)) {
    RemoveBackup(*kept);
    return newest;
  }
  // This is nullopt when the write failed, even if an older backup exists.
  return kept;
}

std::optional<fs::path> UnitBackups::KeepBeforeWrite(const Setup& written, const UnitSetupContent& unit,
                                                     const std::string& codePage,
                                                     std::chrono::system_clock::time_point readAt) const {
  if (!Enabled()) return std::nullopt;
  // No comparison is made here: every write leaves its own -before-write entry.
  return KeptWhole(NewBackupFile(unit.serialNumber, readAt, "-before-write"), [&](const fs::path& mainFile) {
    return SaveSetupFile(WithUnitContent(written, unit), mainFile, codePage, WriteOrder::MainFileLast);
  });
}

std::vector<fs::path> UnitBackups::All(const std::string& serialNumber) const {
  std::vector<fs::path> backups;
  if (!Enabled()) return backups;
  std::error_code error;
  // A missing unit folder sets error and yields no entries instead of throwing.
  for (const auto& entry : fs::directory_iterator(UnitFolder(serialNumber), error)) {
    if (entry.path().extension() == kSetupExtension) backups.push_back(entry.path());
  }
  std::sort(backups.begin(), backups.end(), KeptLater);
  return backups;
}

std::vector<UnitBackups::KeptBackup> UnitBackups::List(const std::string& firstSerialNumber) const {
  std::vector<KeptBackup> backups;
  std::error_code error;
  for (const auto& unitFolder : fs::directory_iterator(folder_, error)) {
    // The folder name, in UnitFolder's form, stands as the serial number, so firstSerialNumber
    // must be in that form to sort first.
    const std::string serialNumber = unitFolder.path().filename().string();
    for (const fs::path& mainFile : All(serialNumber)) {
      // SERIAL-YYYYMMDD-HHMMSS[-before-write][-N]
      const std::string stem = mainFile.stem().string();
      // The 15 characters after the name and its dash are YYYYMMDD-hhmmss, which become
      // "YYYY-MM-DD hh:mm:ss". A shorter stem leaves takenAt empty.
      const std::string time = stem.substr(std::min(stem.size(), serialNumber.size() + 1), 15);
      KeptBackup backup{mainFile, serialNumber, time, stem.find("-before-write") != std::string::npos};
      if (time.size() == 15) {
        backup.takenAt = time.substr(0, 4) + "-" + time.substr(4, 2) + "-" + time.substr(6, 2) + " " + time.substr(9, 2) +
                         ":" + time.substr(11, 2) + ":" + time.substr(13, 2);
      }
      backups.push_back(std::move(backup));
    }
  }
  std::stable_sort(backups.begin(), backups.end(), [&](const KeptBackup& a, const KeptBackup& b) {
    const bool aFirst = a.serialNumber == firstSerialNumber;
    const bool bFirst = b.serialNumber == firstSerialNumber;
    if (aFirst != bFirst) return aFirst;
    return KeptLater(a.mainFile, b.mainFile);
  });
  return backups;
}

std::optional<fs::path> UnitBackups::Latest(const std::string& serialNumber) const {
  const std::vector<fs::path> backups = All(serialNumber);
  if (backups.empty()) return std::nullopt;
  return backups.front();
}

std::optional<UnitBackups::KeptSettings> UnitBackups::LatestSettings(const std::string& serialNumber,
                                                                     const std::string& codePage) const {
  for (const fs::path& mainFile : All(serialNumber)) {
    const auto lines = ReadTextLines(CompanionPathForSave(mainFile, Companion::Image), codePage);
    if (!lines || lines->empty()) continue;
    const auto cells = ParseImageLine(lines->back());
    if (!cells) continue;
    KeptSettings kept{mainFile, {}};
    for (const std::string& cell : *cells) kept.bytes.push_back(static_cast<std::uint8_t>(ParseHex(cell)));
    // An all-FF block counts as erased and is skipped. So is one with no cells, since all_of is
    // true on an empty range. Unreadable or unparsable backups were already passed over above.
    const bool erased = std::all_of(kept.bytes.begin(), kept.bytes.end(), [](std::uint8_t b) { return b == 0xFF; });
    if (!erased) return kept;
  }
  return std::nullopt;
}

fs::path UnitBackupFolder() {
  const std::string folder = UserDataFolder();
  // No user data folder gives an empty path, which makes a UnitBackups that keeps nothing.
  return folder.empty() ? fs::path() : fs::path(folder) / "backups";
}

std::optional<std::string> SerialNumberOfCodeBytes(const std::string& codeBytes) {
  std::istringstream bytes(codeBytes);
  std::string serialNumber;
  std::string byte;
  while (bytes >> byte) {
    // A one-character token is padded, so "5" is looked up as "05". One bad token, or no token at
    // all, gives nullopt.
    const auto digit = DigitOfCodeByteText(byte.size() == 1 ? "0" + byte : byte);
    if (!digit) return std::nullopt;
    serialNumber += *digit;
  }
  if (serialNumber.empty()) return std::nullopt;
  return serialNumber;
}

std::optional<std::string> SerialNumberOf(const std::optional<UnitInformation>& unit) {
  return unit ? SerialNumberOfCodeBytes(unit->SerialCodeText()) : std::nullopt;
}

}  // namespace k9r
