#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace k9r {

// No setup, image or language file comes near this size: a larger file is
// refused before any of it is read.
inline constexpr std::uintmax_t kLargestTextFile = 1024 * 1024;

// Why a text file a user named cannot be read as a KIND ("setup file",
// "image file", "language file"), in words that begin with the file's name:
// the system's reason it cannot be opened ("No such file or directory",
// "Permission denied", "Is a directory"), that it is empty or too large, or
// the first line that holds a byte no text holds (the file is no KIND). nullopt when it is fine to
// load. Cheap: it reads at most kLargestTextFile bytes.
std::optional<std::string> ProblemWithTextFile(const std::filesystem::path& file, const std::string& kind);

}  // namespace k9r
