#pragma once
// ContentServerConfig: where the content server is and where its documents lie on it. Read
// from the assets folder's "config/content_server_config.json"; `--content-server URL`
// replaces the host. Any scheme the network layer speaks is fine (plain http for a local
// server).

#include <filesystem>
#include <optional>
#include <string>

#include "engine/storage/JsonRecord.h"

namespace Vellumink::Core {

struct ContentServerConfig {
    std::string contentServer = "https://content.vellumink.app/";
    std::string tagsPath = "vellumink-data/my_tags.xml";
    std::string dataPath = "vellumink-data/my_data.xml";
    std::string configsPath = "vellumink-data/my_configs.json";
    std::string contentPath = "content/";             // the content store's folder
    std::string promoPath = "vellumink-data/promo/";  // the promotion list and its icons

    static constexpr const char* FileName = "content_server_config.json";

    static constexpr auto JsonFields() {
        using T = ContentServerConfig;
        return std::make_tuple(VK_JSON_FIELD(T, contentServer), VK_JSON_FIELD(T, tagsPath),
                               VK_JSON_FIELD(T, dataPath), VK_JSON_FIELD(T, configsPath),
                               VK_JSON_FIELD(T, contentPath), VK_JSON_FIELD(T, promoPath));
    }

    // The shipped settings with the override applied (a missing or broken file keeps the
    // defaults, with a warning for a broken one).
    static ContentServerConfig Load();
    static ContentServerConfig Load(const std::filesystem::path& file);
    // `--content-server`: replaces the host of every later Load; empty clears it.
    static void SetServerOverride(std::string url);

    std::string TagsUrl() const;
    std::string DataUrl() const;
    std::string ConfigsUrl() const;
    std::string ContentUrl() const;
    std::string PromoUrl() const;
};

}  // namespace Vellumink::Core
