#pragma once
// AssetsFolder: where the shipped files are (the build's assets folder): VELLUMINK_ASSETS
// when set, otherwise the "assets" folder beside the executable.

#include <filesystem>
#include <string>

namespace Engine {

class AssetsFolder {
public:
    static constexpr const char* EnvironmentVariable = "VELLUMINK_ASSETS";
    static std::filesystem::path Root();
    static std::filesystem::path Path(const std::string& relative) { return Root() / relative; }
    // Tests and tools: use this folder from now on; an empty path goes back to the default.
    static void Set(const std::filesystem::path& folder);
};

}  // namespace Engine
