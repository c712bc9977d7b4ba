#include "core/ContentServerConfig.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/storage/Files.h"

namespace Vellumink::Core {

namespace {

std::string& ServerOverride() {
    static std::string url;
    return url;
}

// base and path with exactly one slash between them.
std::string Join(const std::string& base, const std::string& path) {
    std::string url = base;
    if (!url.empty() && url.back() != '/')
        url += '/';
    std::size_t start = 0;
    while (start < path.size() && path[start] == '/')
        ++start;
    return url + path.substr(start);
}

}  // namespace

void ContentServerConfig::SetServerOverride(std::string url) {
    ServerOverride() = std::move(url);
}

ContentServerConfig ContentServerConfig::Load() {
    return Load(Engine::AssetsFolder() / "config" / FileName);
}

ContentServerConfig ContentServerConfig::Load(const std::filesystem::path& file) {
    ContentServerConfig config;
    if (Engine::Files::Exists(file)) {
        ContentServerConfig read;
        Engine::Status st = Engine::Json::LoadFile(file, read);
        if (st) {
            config = read;
        } else {
            Engine::Log::Warning("Config: {}; using the defaults", st.error);
        }
    }
    if (!ServerOverride().empty())
        config.contentServer = ServerOverride();
    return config;
}

std::string ContentServerConfig::TagsUrl() const {
    return Join(contentServer, tagsPath);
}

std::string ContentServerConfig::DataUrl() const {
    return Join(contentServer, dataPath);
}

std::string ContentServerConfig::ConfigsUrl() const {
    return Join(contentServer, configsPath);
}

std::string ContentServerConfig::ContentUrl() const {
    return Join(contentServer, contentPath);
}

}  // namespace Vellumink::Core
