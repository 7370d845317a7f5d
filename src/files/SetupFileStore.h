#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/Setup.h"

namespace k9r {

// A setup as a main file (*.K9S) with its three companions: the two
// remarks and the image of the settings block.

// Why a setup could not be loaded.
enum class SetupLoadFailure { MainFileUnreadable, CompanionMissing, DamagedImage };

struct SetupFileLoad {
  // The setup the four files hold; nullopt when they could not be loaded
  // whole. Only the settings block's cells are filled.
  std::optional<Setup> setup;
  SetupLoadFailure failure = SetupLoadFailure::MainFileUnreadable;
  // The companion that was missing (named as a save names it) or damaged.
  std::filesystem::path companion;
  // Which companion was taken where two differing ones were there.
  std::string notes;
};

SetupFileLoad LoadSetupFile(const std::filesystem::path& mainFile, const std::string& codePage);

// In which order the four files are written. Save writes the main file
// first, so that the texts are kept even when the image is no image. A
// backup writes it last: a setup is found and loaded through its main
// file, so one that could not be written whole never appears with a
// companion missing.
enum class WriteOrder { MainFileFirst, MainFileLast };

// Writes the four files; false when any of them could not be written, as
// when a cell of the settings block holds no byte.
bool SaveSetupFile(const Setup& setup, const std::filesystem::path& mainFile, const std::string& codePage,
                   WriteOrder order = WriteOrder::MainFileFirst);

}  // namespace k9r
