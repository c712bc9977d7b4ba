#pragma once
// DataFolder: the app's persistent data folder. By default $XDG_DATA_HOME/vellumink (or
// ~/.local/share/vellumink); the environment variable VELLUMINK_DATA_DIR or the flag
// --data-dir override it. Tests point it at a fresh temporary folder with Set.

#include <filesystem>
#include <string>

namespace Engine {

class DataFolder {
public:
    static constexpr const char* EnvironmentVariable = "VELLUMINK_DATA_DIR";

    // The folder in use; resolved from the environment on first use, created when missing.
    static const std::filesystem::path& Root();
    // Root joined with a relative path.
    static std::filesystem::path Path(const std::string& relative);
    // Uses this folder from now on (creates it when missing).
    static void Set(const std::filesystem::path& folder);
    // The default: VELLUMINK_DATA_DIR, else XDG data home + "vellumink".
    static std::filesystem::path ResolveDefault();
    // Back to the default (next Root() resolves it again).
    static void Reset();
};

}  // namespace Engine
