#pragma once
// Whole-file writes that never leave half a file: the bytes go to a temporary file beside the
// target, which is renamed over it only once everything was written.

#include <filesystem>
#include <string>
#include <string_view>

namespace Vellumink::Assets {

// Empty on success, otherwise a message naming the file.
std::string WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The whole file, or an error naming it.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string& error);

}  // namespace Vellumink::Assets
