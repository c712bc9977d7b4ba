#include "engine/core/Paths.h"

#include <cstdlib>
#include <system_error>

namespace Engine {

namespace {
std::filesystem::path gOverride;

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}
}  // namespace

std::filesystem::path AssetsFolder() {
    if (!gOverride.empty())
        return gOverride;
    if (const char* env = std::getenv("VELLUMINK_ASSETS"); env && *env)
        return env;
    auto exe = ExecutableFolder();
    std::error_code ec;
    if (std::filesystem::is_directory(exe / "assets", ec))
        return exe / "assets";
    if (std::filesystem::is_directory(exe.parent_path() / "assets", ec))
        return exe.parent_path() / "assets";
    return exe / "assets";
}

void SetAssetsFolder(const std::filesystem::path& folder) {
    gOverride = folder;
}

}  // namespace Engine
