#pragma once
// The app's assets folder: where VELLUMINK_ASSETS points, else an "assets" folder beside
// the executable (or beside its parent folder, as in the build tree). Every module that
// reads a shipped file goes through AssetsFolder().

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Engine {

inline std::filesystem::path AssetsFolder() {
    namespace fs = std::filesystem;
    if (const char* env = std::getenv("VELLUMINK_ASSETS"); env != nullptr && *env != '\0') {
        return fs::path(env);
    }
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
            if (fs::is_directory(dir / "assets", ec))
                return dir / "assets";
            if (dir == dir.parent_path() || dir == exe.parent_path().parent_path())
                break;
        }
    }
    return fs::path("assets");
}

inline std::filesystem::path AssetPath(const std::filesystem::path& relative) {
    return AssetsFolder() / relative;
}

}  // namespace Engine
