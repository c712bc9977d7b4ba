/*
 * Works out the assets folder anew on each call: the one given to Set, else a non-empty
 * environment variable, else "assets" beside the executable. If the executable's link cannot be
 * read, the result is relative to the working directory.
 */
#include "engine/storage/AssetsFolder.h"

#include <cstdlib>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {
fs::path& Override() {
    static fs::path folder;
    return folder;
}
}  // namespace

fs::path AssetsFolder::Root() {
    if (!Override().empty())
        return Override();
    if (const char* env = std::getenv(EnvironmentVariable); env && *env)
        return fs::path(env);
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path("assets") : exe.parent_path() / "assets";
}

void AssetsFolder::Set(const fs::path& folder) {
    Override() = folder;
}

}  // namespace Engine
