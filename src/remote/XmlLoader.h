#pragma once
// XmlLoader: fetches the tags, data and configuration documents with a time limit, caches
// each in the data folder, and hands over to the data controller's reading steps. A document
// is downloaded at most once successfully per run. A downloaded document replaces its cached
// copy only when it reads: the tags and data documents must parse with their root, the
// configuration must be a JSON object; anything else (a captive portal's page, a cut body)
// is logged as a failure and the cached copy stays.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/remote/SimpleInternetChecker.h"

namespace Vellumink::Remote {

class XmlLoader : public Engine::Component {
public:
    std::string jsonConfigsUrl;
    std::string xmlDataUrlAndroid;
    std::string xmlTagsUrlAndroid;
    std::string xmlDataUrlIos;  // another platform's; not used
    std::string xmlTagsUrlIos;  // another platform's; not used
    std::int32_t timeout = 4;   // seconds, each download

    std::filesystem::path localTagsPath;
    std::filesystem::path localDataPath;
    std::filesystem::path localConfigPath;

    // Scene bindings: the probe, the data controller's reading steps (GameManager::
    // LoadLocalItemsData), and the analytics report of a failed tags download.
    Engine::Ref<SimpleInternetChecker> internetChecker;
    std::function<void()> loadLocalItemsData;
    std::function<void(const std::string&)> reportTagsLoadFailed;

    void Start() override;
    void LoadXmlData();
    Engine::Task<> LoadXmlDataCo();

    enum class Document { Tags, Data, Configs };
    Engine::Task<> DownloadDocument(Document document);

private:
    void DerivePaths();
};

}  // namespace Vellumink::Remote
