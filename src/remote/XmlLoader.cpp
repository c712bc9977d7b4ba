/*
 * Refreshes the local copies of three catalogue documents, tags, data and configs, and then has
 * the local data loaded. LoadXmlDataCo probes the connection first and downloads only when online
 * and not set to offline data. Each download is validated before it replaces the local file, and
 * its progress and outcome are published in GameSessionData flags. The final local load runs in
 * either case, so without a connection the app works from the files it has.
 */
#include "src/remote/XmlLoader.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "src/configs/GameConfig.h"
#include "src/remote/RemoteUtils.h"
#include "src/struct/CatalogueDocuments.h"
#include "src/struct/GameSessionData.h"

namespace Vellumink::Remote {

using Engine::Log;
using Struct::GameSessionData;

namespace {

// Gathers what differs between the documents, so one download routine serves all three. The
// members are references: writing a flag here changes GameSessionData directly, and the address
// and path must outlive the download.
struct DocumentInfo {
    const std::string& url;
    const std::filesystem::path& path;
    bool& downloading;
    bool& downloaded;
    bool& deserialised;
    const char* success;
    const char* failurePrefix;
};

bool UseOfflineData() {
    auto* config = Configs::GameConfig::Active();
    return config && config->useOfflineData;
}

// Empty when the text is a readable document of its kind, else why not.
std::string CheckDocument(XmlLoader::Document document, const std::string& text, const std::string& origin) {
    switch (document) {
        case XmlLoader::Document::Tags: {
            auto r = Struct::ReadTagsDocument(text, origin);
            return r ? std::string() : r.error;
        }
        case XmlLoader::Document::Data: {
            auto r = Struct::ReadDataDocument(text, origin);
            return r ? std::string() : r.error;
        }
        case XmlLoader::Document::Configs: {
            // With exceptions turned off, broken text yields a discarded value instead of a throw.
            // That value is not an object, so one test rejects both broken text and valid JSON
            // such as [1].
            auto json = nlohmann::json::parse(text, nullptr, false);
            return json.is_object() ? std::string() : origin + ": not a JSON object";
        }
    }
    return "unknown document";
}

}  // namespace

void XmlLoader::Start() {
    DerivePaths();
}

// Fills only paths that are still empty, so a path set beforehand wins and repeated calls change
// nothing. LoadXmlDataCo calls it too, and so does not depend on Start having run.
void XmlLoader::DerivePaths() {
    if (localTagsPath.empty())
        localTagsPath = Engine::DataFolder::Path("my_tags.xml");
    if (localDataPath.empty())
        localDataPath = Engine::DataFolder::Path("my_data.xml");
    if (localConfigPath.empty())
        localConfigPath = Engine::DataFolder::Path("my_configs.json");
}

void XmlLoader::LoadXmlData() {
    StartCoroutine(LoadXmlDataCo());
}

Engine::Task<> XmlLoader::LoadXmlDataCo() {
    DerivePaths();
    // Awaited, so that isInternetAvailable is fresh when tested below; without a checker its
    // present value decides.
    if (internetChecker)
        co_await internetChecker->CheckInternetAccessCo();
    if (!UseOfflineData() && GameSessionData::isInternetAvailable) {
        StartCoroutine(DownloadDocument(Document::Data));
        StartCoroutine(DownloadDocument(Document::Configs));
        // Only the tags document is awaited. Data and configs run alongside in their own
        // coroutines and may still be under way when this line completes, so their flags tell when
        // they are done.
        co_await DownloadDocument(Document::Tags);
    } else {
        // No download will run, so the flags must not show one as under way.
        GameSessionData::isXmlTagsFileDownloading = false;
        GameSessionData::isXmlDataFileDownloading = false;
        GameSessionData::isJsonConfigsFileDownloading = false;
    }
    if (loadLocalItemsData)
        loadLocalItemsData();
}

Engine::Task<> XmlLoader::DownloadDocument(Document document) {
    DocumentInfo info = document == Document::Tags ? DocumentInfo{xmlTagsUrlAndroid,
                                                                  localTagsPath,
                                                                  GameSessionData::isXmlTagsFileDownloading,
                                                                  GameSessionData::wasXmlTagsFileDownloaded,
                                                                  GameSessionData::wasTagsDeserialised,
                                                                  "Load Tags xml - Success",
                                                                  "Load Tags xml - "}
                        : document == Document::Data
                            ? DocumentInfo{xmlDataUrlAndroid,
                                           localDataPath,
                                           GameSessionData::isXmlDataFileDownloading,
                                           GameSessionData::wasXmlDataFileDownloaded,
                                           GameSessionData::wasDataDeserialised,
                                           "Load Data xml - Success",
                                           "Load Data xml - "}
                            : DocumentInfo{jsonConfigsUrl,
                                           localConfigPath,
                                           GameSessionData::isJsonConfigsFileDownloading,
                                           GameSessionData::wasJsonConfigsFileDownloaded,
                                           GameSessionData::wasConfigsDeserialised,
                                           "Load Configs json - Success",
                                           "Load Config json - "};
    // Cleared even when the document was downloaded earlier and the next test ends the routine, so
    // it counts as not yet deserialised after every call.
    info.deserialised = false;
    // A document is fetched successfully once per run of the flag; after a failure the flag stays
    // false and the next load tries again.
    if (info.downloaded)
        co_return;
    info.downloading = true;

    AbortOnExit request{Engine::WebRequest::Get(info.url, {.timeoutSeconds = double(timeout)})};
    auto op = co_await request.request;
    const auto& response = op.Result();
    // An empty error means success from here on. The body is checked only if the request
    // succeeded, and before anything is written, so an error page or a damaged document does not
    // overwrite the stored copy.
    std::string error = response.Ok() ? CheckDocument(document, response.body, info.url) : response.error;
    if (error.empty()) {
        Log::Info(info.success);
        // A failed write sets the error as well, so a valid document that could not be stored
        // counts as not downloaded.
        auto written = Engine::Files::WriteText(info.path, response.body);
        if (!written)
            error = written.error;
    }
    if (error.empty()) {
        info.downloaded = true;
    } else {
        Log::Error("{}{}", info.failurePrefix, error);
        info.downloaded = false;
        // Only a tags failure is reported onwards; for the other documents the log entry and the
        // flags are the whole report.
        if (document == Document::Tags && reportTagsLoadFailed)
            reportTagsLoadFailed(error);
    }
    // Cleared last, so whoever sees the download end finds the downloaded flag already settled.
    info.downloading = false;
}

}  // namespace Vellumink::Remote
