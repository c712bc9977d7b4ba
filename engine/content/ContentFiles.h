#pragma once
// The content store's file access, on engine/storage (atomic writes) and engine/core (assets).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::ContentFiles {

// The whole file, or nothing when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

// Replaces the file whole: a temporary file in the same folder, then a rename, so a reader
// never sees half a file. Creates missing folders. Empty on success, else what failed.
std::string WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

// <assets>/content (engine/core's AssetsFolder).
std::filesystem::path ShippedContentFolder();

}  // namespace Engine::ContentFiles
