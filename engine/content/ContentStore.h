#pragma once
// ContentStore: the addressable content store. An asset is loaded by its text key from the
// content shipped with the app (<shipped>/<key>), else from the download cache, else from the
// content server (downloaded into the cache first). Content made on the device (the user's
// own pictures, under <data folder>/MadeOnDeviceFolder/<key>) counts as shipped. Everything from outside is checked: keys
// (ContentKey.h), the remote catalogue and its size limits, and downloaded or cached bytes
// against the catalogue's size and SHA-256. A download streams into a temporary file in the
// cache, hashed as it arrives, and takes the key's place only once it is whole and right.
// Failures complete the operation with a reason and log an error.
//
// Typed loaders turn bytes into assets; texts (std::string, UTF-8) and raw bytes
// (ContentBytes) are built in, other modules register theirs (pictures, textures):
//   store.RegisterLoader<Texture2D>([](std::span<const std::uint8_t> bytes, const std::string& key) {...});
// One store is current at a time (the latest created), reached by ContentStore::Current().

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/content/ContentDownload.h"
#include "engine/content/ContentHandle.h"
#include "engine/content/RemoteCatalog.h"
#include "engine/core/AsyncOperation.h"

namespace Engine {

using ContentBytes = std::vector<std::uint8_t>;

template <class T>
struct ContentLoadResult {
    std::shared_ptr<const T> value;
    std::string error;  // why the bytes could not be read, naming the place
};

template <class T>
using ContentLoader =
    std::function<ContentLoadResult<T>(std::span<const std::uint8_t> bytes, const std::string& key)>;

struct ContentStoreSettings {
    std::filesystem::path shippedFolder;  // content that ships with the app
    std::filesystem::path dataFolder;     // keeps the download cache and the remote catalogue; empty: none
    std::string serverUrl;  // the content folder on the server ("http://host/content/"); empty: none
    double requestTimeoutSeconds = 10;    // catalogue checks and reachability
    double downloadTimeoutSeconds = 120;  // one key's download
    // Larger catalogue entries are dropped; downloads stream into the cache and stop at the
    // size their entry lists.
    RemoteSizeLimits sizeLimits;
    std::uint64_t maxCatalogBytes = 16ull << 20;  // "catalog.json", which is read in memory

    // The shipped content folder of the assets and the app's data folder.
    static ContentStoreSettings Default(std::string serverUrl);
};

class ContentStore {
public:
    static constexpr const char* CatalogName = "catalog";
    static constexpr const char* MadeOnDeviceFolder = "content-local";

    explicit ContentStore(ContentStoreSettings settings);
    ~ContentStore();
    ContentStore(const ContentStore&) = delete;
    ContentStore& operator=(const ContentStore&) = delete;

    static ContentStore* Current();
    const ContentStoreSettings& Settings() const;

    template <class T>
    void RegisterLoader(ContentLoader<T> loader);

    template <class T>
    ContentHandle<T> Load(const std::string& key);
    template <class T>
    void Release(ContentHandle<T>& handle) {
        handle.Release();
    }

    // Bytes a download of the key would fetch: 0 when it ships with the app or is cached with
    // the right hash. Fails for a refused or unknown key, and when the server cannot be reached.
    AsyncOperation<std::int64_t> GetDownloadSize(const std::string& key);
    // Whether the key ships with the app or is cached with the right hash: what a size query
    // answers 0 for, known at once without asking the server.
    bool IsOnDevice(const std::string& key);
    ContentDownload Download(const std::string& key);

    // Names of the catalogues whose server copy differs from ours (fails when unreachable).
    // It logs nothing: whether a failure is a fault is the caller's to say.
    AsyncOperation<std::vector<std::string>> CheckForCatalogUpdates();
    // Whether the server answered the last catalogue check at all (any HTTP status): false
    // before the first and when it could not be reached, which is being offline, not a fault.
    bool ServerAnswered() const;
    // Fetches, checks and stores them; completes with the names updated.
    AsyncOperation<std::vector<std::string>> UpdateCatalogs(std::vector<std::string> names);

    bool HasRemoteCatalog() const;
    const RemoteCatalog& GetRemoteCatalog() const;
    // The SHA-256 of the remote catalogue in use; empty when there is none.
    const std::string& RemoteCatalogHash() const;
    std::filesystem::path CachePath(const std::string& key) const;
    int LoadedAssetCount() const;

    class Impl;

private:
    struct Erased {
        std::shared_ptr<const void> value;
        std::string error;
    };
    using ErasedLoader = std::function<Erased(std::span<const std::uint8_t>, const std::string&)>;
    void RegisterErased(std::type_index type, ErasedLoader loader);
    // Calls done(asset or null, error, release) once.
    void LoadErased(
        const std::string& key, std::type_index type,
        std::function<void(std::shared_ptr<const void>, std::string, std::function<void()>)> done);

    std::shared_ptr<Impl> _impl;
    ContentStore* _previous = nullptr;
};

template <class T>
void ContentStore::RegisterLoader(ContentLoader<T> loader) {
    RegisterErased(typeid(T),
                   [loader = std::move(loader)](std::span<const std::uint8_t> bytes, const std::string& key) {
                       auto r = loader(bytes, key);
                       return Erased{std::static_pointer_cast<const void>(r.value), r.error};
                   });
}

template <class T>
ContentHandle<T> ContentStore::Load(const std::string& key) {
    auto state = std::make_shared<typename ContentHandle<T>::State>();
    state->key = key;
    LoadErased(key, typeid(T),
               [state](std::shared_ptr<const void> value, std::string error, std::function<void()> release) {
                   if (!value) {
                       state->operation.Fail(std::move(error));
                       return;
                   }
                   state->release = std::move(release);
                   state->operation.Complete(std::static_pointer_cast<const T>(value));
                   if (state->released && state->release)
                       state->release();
               });
    return ContentHandle<T>(state);
}

}  // namespace Engine
