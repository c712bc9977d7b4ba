/*
 * Loads the content server settings and joins the server address with each document's path. The
 * order in Load gives the priority: built-in defaults, then the file, then the command-line
 * override.
 */
#include "src/core/ContentServerConfig.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/storage/Files.h"
#include "src/remote/RemoteUtils.h"

namespace Vellumink::Core {

namespace {

std::string& ServerOverride() {
    // A static inside the function is created on first use, so the override can be set at any
    // point before Load.
    static std::string url;
    return url;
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
        // Read into a separate object so that a file that fails halfway cannot leave some of its
        // values in the result.
        ContentServerConfig read;
        Engine::Status st = Engine::Json::LoadFile(file, read);
        if (st) {
            config = read;
        } else {
            Engine::Log::Warning("Config: {}; using the defaults", st.error);
        }
    }
    // Applied last, so it wins even when the file is missing or broken.
    if (!ServerOverride().empty())
        config.contentServer = ServerOverride();
    return config;
}

std::string ContentServerConfig::TagsUrl() const {
    return Remote::JoinUrl(contentServer, tagsPath);
}

std::string ContentServerConfig::DataUrl() const {
    return Remote::JoinUrl(contentServer, dataPath);
}

std::string ContentServerConfig::ConfigsUrl() const {
    return Remote::JoinUrl(contentServer, configsPath);
}

std::string ContentServerConfig::ContentUrl() const {
    return Remote::JoinUrl(contentServer, contentPath);
}

std::string ContentServerConfig::PromoUrl() const {
    return Remote::JoinUrl(contentServer, promoPath);
}

}  // namespace Vellumink::Core
