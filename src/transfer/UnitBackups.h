#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Setup.h"
#include "device/LinkResult.h"
#include "files/ImageLine.h"

namespace k9r {

// A unit's own state: its unit information and its settings block.
struct UnitSetupContent {
  std::string serialNumber;
  std::string productionDate;
  std::string modelType;
  ImageFileCells cells;
};

// The setup with a unit's own state in place of its unit information and
// settings block; its contact fields and remarks stay.
Setup WithUnitContent(Setup setup, const UnitSetupContent& unit);

// Every unit read is kept as a setup (the four files of Save) in a folder of
// its serial number, named by the time of the read, so that the settings a
// unit held before a write can always be loaded and written back: the
// unit's history, with a new entry only when the unit changed.
class UnitBackups {
 public:
  // Without a folder nothing is kept.
  explicit UnitBackups(std::filesystem::path folder = {}) : folder_(std::move(folder)) {}
  bool Enabled() const { return !folder_.empty(); }
  const std::filesystem::path& Folder() const { return folder_; }

  // Writes the setup as read from unit serialNumber, its files in
  // codePage: the main file's path, or nullopt when it could not be
  // written. A read that finds the unit as its newest backup holds it
  // (settings block, unit information, model) keeps no new one and gives
  // that backup's path.
  std::optional<std::filesystem::path> Keep(const Setup& read, const std::string& serialNumber,
                                            const std::string& codePage,
                                            std::chrono::system_clock::time_point readAt) const;
  // Writes what unit.serialNumber held just before a write replaced it,
  // with the contact fields and remarks of the setup being written.
  std::optional<std::filesystem::path> KeepBeforeWrite(const Setup& written, const UnitSetupContent& unit,
                                                       const std::string& codePage,
                                                       std::chrono::system_clock::time_point readAt) const;
  // A kept backup as the Backups list shows it.
  struct KeptBackup {
    std::filesystem::path mainFile;
    std::string serialNumber;
    std::string takenAt;  // "2026-12-12 21:07:12"
    bool beforeWrite = false;
  };
  // Every unit's backups, newest first, those of firstSerialNumber before
  // the others.
  std::vector<KeptBackup> List(const std::string& firstSerialNumber) const;

  // The unit's backups, newest first.
  std::vector<std::filesystem::path> All(const std::string& serialNumber) const;
  // The latest backup of the unit, if there is one.
  std::optional<std::filesystem::path> Latest(const std::string& serialNumber) const;

  // The newest backup of the unit that holds settings (not an erased
  // block), with its 128 bytes.
  struct KeptSettings {
    std::filesystem::path mainFile;
    std::vector<std::uint8_t> bytes;
  };
  std::optional<KeptSettings> LatestSettings(const std::string& serialNumber, const std::string& codePage) const;

 private:
  std::filesystem::path UnitFolder(const std::string& serialNumber) const;
  // A new main-file path in the unit's folder, named by the time and the
  // kind of backup; empty when the folder cannot be made.
  std::filesystem::path NewBackupFile(const std::string& serialNumber, std::chrono::system_clock::time_point at,
                                      const std::string& kind) const;

  std::filesystem::path folder_;
};

// The backups of real units: backups in the user's data folder.
std::filesystem::path UnitBackupFolder();

// The serial number in READ_MODTYPE_SN form ("33 55 00 ..."), or nullopt
// when a byte is no digit code.
std::optional<std::string> SerialNumberOfCodeBytes(const std::string& codeBytes);
// The serial number of a unit a read or write reached; nullopt when none
// was reached or its serial area holds a byte that is no digit code.
std::optional<std::string> SerialNumberOf(const std::optional<UnitInformation>& unit);

}  // namespace k9r
