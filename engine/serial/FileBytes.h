#pragma once
// Whole-file reads and writes for small binary files the player keeps (the save file). A
// write never leaves a half file under the real name: the bytes go to a temporary file in
// the same folder, are flushed to the disk, and only then renamed over the real name, so a
// crash or a full disk at any moment leaves the old file (or none) and at worst a stray
// temporary one, which the next write replaces.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::serial {

/// The file's bytes when it is a regular file of at most maxBytes; nullopt with a message
/// naming the path and the reason otherwise. Never allocates more than maxBytes + 1.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file,
                                                       std::size_t maxBytes, std::string& error);

/// Writes bytes to temporary (created, or truncated when left over), flushes it, renames it
/// to file and flushes the folder. temporary must be in file's folder. On failure removes
/// temporary, leaves file as it was and returns false with a message.
bool WriteFileAtomically(const std::filesystem::path& file, const std::filesystem::path& temporary,
                         std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace engine::serial
