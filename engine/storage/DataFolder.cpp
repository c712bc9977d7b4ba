/*
 * Chooses the app's data folder once, creates it and keeps it for later calls. Set replaces the
 * choice at once, while Reset only forgets it, so the next Root() reads the environment again. A
 * folder that cannot be created is logged and still used.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// An empty optional means that nothing has been chosen yet.
std::optional<fs::path>& Current() {
    static std::optional<fs::path> current;
    return current;
}

void Ensure(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        Log::Error("DataFolder: cannot create '{}': {}", folder.string(), ec.message());
}

const char* NonEmptyEnv(const char* name) {
    const char* v = std::getenv(name);
    return (v && *v) ? v : nullptr;
}

}  // namespace

fs::path DataFolder::ResolveDefault() {
    if (const char* dir = NonEmptyEnv(EnvironmentVariable))
        return fs::path(dir);
    // XDG: a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) {
        // The app's name is added here and below, but not to a folder named by the app's own
        // variable.
        return fs::path(xdg) / "vellumink";
    }
    if (const char* home = NonEmptyEnv("HOME"))
        return fs::path(home) / ".local" / "share" / "vellumink";
    return fs::temp_directory_path() / "vellumink";
}

const fs::path& DataFolder::Root() {
    auto& current = Current();
    if (!current) {
        current = ResolveDefault();
        Ensure(*current);
    }
    // This refers to the stored value, so a caller must not hold it across Reset.
    return *current;
}

fs::path DataFolder::Path(const std::string& relative) {
    return Root() / relative;
}

void DataFolder::Set(const fs::path& folder) {
    Current() = folder;
    Ensure(folder);
}

void DataFolder::Reset() {
    Current().reset();
}

}  // namespace Engine
