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
    // Beside the executable, or a few folders up (the build tree puts programs in
    // src/, tools/assets/, bench/<area>/ below its assets folder).
    auto exe = ExecutableFolder();
    std::error_code ec;
    auto dir = exe;
    for (int up = 0; up < 3 && !dir.empty(); ++up, dir = dir.parent_path()) {
        if (std::filesystem::is_directory(dir / "assets" / "shaders", ec))
            return dir / "assets";
    }
    return exe / "assets";
}

void SetAssetsFolder(const std::filesystem::path& folder) {
    gOverride = folder;
}

}  // namespace Engine
