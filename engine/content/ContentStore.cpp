/*
 * Finds the bytes behind a text key and turns them into a shared, typed asset. ContentStore is a
 * thin front; the state and most of the work sit in Impl. A load tries the assets already held,
 * the shipped files, the cache and last a download, and passes the bytes to the loader registered
 * for the type. The remote catalogue gives the size and SHA-256 that cached and downloaded bytes
 * must match. Request callbacks hold Impl weakly, so an answer that arrives after the store has
 * closed finds no store to change.
 */
#include "engine/content/ContentStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/content/ContentFiles.h"
#include "engine/content/ContentKey.h"
#include "engine/content/Sha256.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

// What Current() returns: set by the constructor, handed back to the previous store by the
// destructor.
ContentStore* gCurrent = nullptr;

const char* StoredCatalogFile = "content-catalog.json";
const char* StoredHashFile = "content-catalog.hash";
const char* CacheFolder = "content-cache";

// A view, not a copy: it is good only while the string lives, so a loader must copy what it keeps.
std::span<const std::uint8_t> AsBytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t FirstInvalidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many bytes follow: 110xxxxx one, 1110xxxx two, 11110xxx three. A
        // stray continuation byte such as 0x80 fits none of these and gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // The sequence must end inside the text. In 5 bytes, a two-byte lead at i = 4 gives 4 + 1
        // >= 5 and is refused. For ASCII the limit is one higher, so a plain last byte passes: 4
        // >= 6 is false.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size() + (extra == 0))
            return i;
        // The mask keeps the lead byte's own bits: 0x1f, 0x0f or 0x07 for one, two or three
        // following bytes. C3 A9 starts with 3, and 3 << 6 | 0x29 gives U+00E9.
        std::uint32_t cp = extra == 0 ? c : c & (0x3f >> extra);
        for (int k = 1; k <= extra; ++k) {
            auto d = static_cast<unsigned char>(s[i + k]);
            if ((d >> 6) != 2)
                return i;
            cp = cp << 6 | (d & 0x3f);
        }
        // The smallest code point each length may carry. C0 80 decodes to 0, which is below 0x80,
        // so that overlong form is refused.
        static constexpr std::uint32_t Min[] = {0, 0x80, 0x800, 0x10000};
        if (cp < Min[extra] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))
            return i;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return std::string_view::npos;
}

void LogDropped(const RemoteCatalog::ParseResult& parsed) {
    for (const auto& w : parsed.warnings)
        Log::Warning("Content: {}", w);
    // The total is added only when more entries were dropped than the warnings above have named.
    if (parsed.dropped > parsed.warnings.size())
        Log::Warning("Content: {} catalogue entries were dropped in all", parsed.dropped);
}

// A download on its way into the cache: the temporary file and the hash of what arrived.
struct DownloadSink {
    explicit DownloadSink(const fs::path& target) : file(target) {}
    AtomicWriter file;
    Sha256 sha;
    std::string error;  // why the bytes could not be stored
};

}  // namespace

// Callbacks take weak_from_this(), which works because the store creates this object with
// make_shared. They lock a reference only while they run, so a slow request does not keep a closed
// store alive.
class ContentStore::Impl : public std::enable_shared_from_this<ContentStore::Impl> {
public:
    explicit Impl(ContentStoreSettings s) : settings(std::move(s)) {
        // Addresses are made by plain joining, so without the slash "content" and "catalog.hash"
        // would run together as "contentcatalog.hash".
        if (!settings.serverUrl.empty() && settings.serverUrl.back() != '/')
            settings.serverUrl += '/';
    }

    ~Impl() {
        // Nobody will finish these: say so rather than leave waits hanging.
        auto downloads = std::move(inflight);
        // The map was moved out first because failing an operation can run callbacks, which must
        // not meet a map that is being walked. The weak references have expired by now, so a
        // waiting Load reports that the store was closed.
        for (auto& [key, d] : downloads)
            d->operation.Fail("The content store was closed");
    }

    // ---- Files

    fs::path CachePath(const std::string& key) const { return settings.dataFolder / CacheFolder / key; }

    // The key's file in the shipped content, else in the content made on the device; empty
    // when neither holds it.
    fs::path ShippedPath(const std::string& key) const {
        // With an error code, a path that is missing or cannot be examined counts as not there
        // instead of throwing. The shipped folder is asked first and so wins over a file of the
        // same key made on the device.
        std::error_code ec;
        if (!settings.shippedFolder.empty() && fs::is_regular_file(settings.shippedFolder / key, ec))
            return settings.shippedFolder / key;
        if (!settings.dataFolder.empty() &&
            fs::is_regular_file(settings.dataFolder / ContentStore::MadeOnDeviceFolder / key, ec))
            return settings.dataFolder / ContentStore::MadeOnDeviceFolder / key;
        return {};
    }
    bool Ships(const std::string& key) const { return !ShippedPath(key).empty(); }

    // The pointer leads into the catalogue in use and is good only until an update replaces it.
    // Work that outlives the call copies the entry or looks it up again.
    const RemoteEntry* Entry(const std::string& key) const { return catalog ? catalog->Find(key) : nullptr; }

    // Whether the cached file holds exactly the catalogue's bytes; remembers the answer per
    // file size and time so that repeated size queries do not hash again.
    bool CachedValid(const std::string& key, const RemoteEntry& entry) {
        if (settings.dataFolder.empty())
            return false;
        fs::path path = CachePath(key);
        std::error_code ec;
        auto size = fs::file_size(path, ec);
        // A wrong size settles the matter without reading the file.
        if (ec || size != entry.size)
            return false;
        auto time = fs::last_write_time(path, ec);
        if (ec)
            return false;
        auto it = cacheStamps.find(key);
        // The stamp keeps the file's own hash, not the verdict. After a catalogue update an
        // unchanged file is thus compared with the new entry without being hashed again.
        if (it != cacheStamps.end() && it->second.size == size && it->second.time == time) {
            return it->second.sha256 == entry.sha256;
        }
        auto bytes = ContentFiles::Read(path);
        if (!bytes)
            return false;
        std::string sha = Sha256::HexOf(*bytes);
        cacheStamps[key] = {size, time, sha};
        return sha == entry.sha256;
    }

    // The cached bytes when they match the catalogue; a mismatching file is removed.
    std::optional<std::string> ReadCached(const std::string& key, const RemoteEntry& entry) {
        fs::path path = CachePath(key);
        std::error_code ec;
        if (settings.dataFolder.empty() || !fs::exists(path, ec))
            return std::nullopt;
        auto bytes = ContentFiles::Read(path);
        // Hashed on each read, without the stamps, because these very bytes go to the loader. A
        // file that exists but cannot be read is treated like a mismatch and removed too, which
        // lets Load fetch it anew.
        if (bytes && bytes->size() == entry.size && Sha256::HexOf(*bytes) == entry.sha256)
            return bytes;
        Log::Warning("Content: the cached copy of \"{}\" does not match the catalogue; removed", key);
        fs::remove(path, ec);
        cacheStamps.erase(key);
        return std::nullopt;
    }

    // Removes cached files the catalogue no longer lists, or lists with another size, and
    // temporary files a crash left behind; downloads under way keep theirs.
    void PruneCache() {
        // With no catalogue there is no list to judge by, so the cache is left as it is.
        if (settings.dataFolder.empty() || !catalog)
            return;
        fs::path root = settings.dataFolder / CacheFolder;
        std::error_code ec;
        // Paths are collected first and removed after the walk, so the folder does not change
        // under the iterator.
        std::vector<fs::path> stale;
        for (auto it = fs::recursive_directory_iterator(root, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file(ec))
                continue;
            // The generic form has "/" between parts on all systems, as keys do; native separators
            // would match no entry.
            std::string key = fs::relative(it->path(), root, ec).generic_string();
            if (ec || inflight.contains(key))
                continue;
            const RemoteEntry* entry = catalog->Find(key);
            // Only the size is compared here. A file of the right size with other bytes stays for
            // now and is found out when CachedValid or ReadCached compares its hash.
            if (!entry || it->file_size(ec) != entry->size)
                stale.push_back(it->path());
        }
        for (const auto& path : stale) {
            fs::remove(path, ec);
            cacheStamps.erase(fs::relative(path, root, ec).generic_string());
        }
        if (!stale.empty())
            Log::Info("Content: {} cached files the catalogue no longer lists were removed", stale.size());
    }

    // ---- Remote catalogue

    void LoadStoredCatalog() {
        if (settings.dataFolder.empty())
            return;
        fs::path jsonPath = settings.dataFolder / StoredCatalogFile;
        auto json = ContentFiles::Read(jsonPath);
        auto hash = ContentFiles::Read(settings.dataFolder / StoredHashFile);
        // Having neither file is normal before the first update, so it passes without a warning.
        if (!json && !hash)
            return;
        // One file without the other, or a hash that belongs to another JSON, can come from an
        // update that stopped between its two writes.
        if (!json || !hash || RemoteCatalog::ParseHash(*hash) != Sha256::HexOf(*json)) {
            Log::Warning("Content: the stored remote catalogue {} is damaged; ignored", jsonPath.string());
            return;
        }
        auto parsed = RemoteCatalog::Parse(*json, jsonPath.string(), settings.sizeLimits);
        if (!parsed.Ok()) {
            Log::Warning("Content: {}; the stored remote catalogue is ignored", parsed.error);
            return;
        }
        LogDropped(parsed);
        catalog = std::move(parsed.catalog);
        // Changes together with catalog, here and in UpdateCatalogs, because
        // CheckForCatalogUpdates takes it as the identity of the catalogue in use.
        catalogHash = Sha256::HexOf(*json);
    }

    std::string ServerUrl(const std::string& rel) const { return settings.serverUrl + rel; }

    // Fetches "catalog.hash"; done(hash) or done(nullopt, error).
    void FetchRemoteHash(std::function<void(std::optional<std::string>, std::string)> done) {
        if (settings.serverUrl.empty()) {
            serverAnswered = false;
            // Here done runs before this method returns, so a caller needs everything it uses in
            // place beforehand.
            done(std::nullopt, "No content server is set");
            return;
        }
        auto request =
            WebRequest::Get(ServerUrl(RemoteCatalog::HashFileName),
                            {.timeoutSeconds = settings.requestTimeoutSeconds, .maxBodyBytes = 1024});
        std::weak_ptr<Impl> weak = weak_from_this();
        request.Operation().OnCompleted([done, weak](const AsyncOperation<WebResponse>& op) {
            const auto& r = op.Result();
            // Any HTTP status counts as an answer, even one that makes the fetch fail; only status
            // 0 does not.
            if (auto self = weak.lock())
                self->serverAnswered = r.status != 0;
            if (!r.Ok()) {
                done(std::nullopt, r.error);
                return;
            }
            auto hash = RemoteCatalog::ParseHash(r.Text());
            if (!hash) {
                done(std::nullopt, fmt::format("{} is not a SHA-256", r.url));
                return;
            }
            done(std::move(hash), {});
        });
    }

    // One reachability probe at a time, shared by the size queries waiting on it.
    AsyncOperation<bool> Probe() {
        // Ten size queries made while one probe is running lead to a single request.
        if (probe && !probe->IsDone())
            return *probe;
        probe.emplace();
        // The copy shares its outcome with the member. The callback completes the copy, so it need
        // not touch a store that may be gone by then.
        auto op = *probe;
        FetchRemoteHash([op](std::optional<std::string> hash, std::string error) mutable {
            if (hash) {
                op.Complete(true);
            } else {
                op.Fail(std::move(error));
            }
        });
        return op;
    }

    // ---- Downloads

    std::shared_ptr<ContentDownload::State> StartDownload(const std::string& key) {
        // Failures come back as a state that has already failed, so callers get a usable object on
        // each path and read the outcome from its operation.
        auto fail = [&](std::string why) {
            auto s = std::make_shared<ContentDownload::State>();
            s->key = key;
            Log::Error("Content: cannot download \"{}\": {}", PrintableKey(key), why);
            s->operation.Fail(std::move(why));
            return s;
        };
        if (auto why = CheckContentKey(key); !why.empty())
            return fail("refused key: " + why);
        if (Ships(key)) {
            auto s = std::make_shared<ContentDownload::State>();
            s->key = key;
            // The result counts bytes fetched, and a shipped key needs none.
            s->operation.Complete(0);
            return s;
        }
        const RemoteEntry* entry = Entry(key);
        if (!entry)
            return fail("the key is not in the remote catalogue");
        // Callers asking for a key under way share one transfer and one temporary file.
        if (auto it = inflight.find(key); it != inflight.end())
            return it->second;
        if (CachedValid(key, *entry)) {
            auto s = std::make_shared<ContentDownload::State>();
            s->key = key;
            // The operation gives 0 because nothing was fetched, while total carries the file's
            // size, so BytesDone() shows the full size for a cached key.
            s->total = entry->size;
            s->operation.Complete(0);
            return s;
        }
        if (settings.serverUrl.empty())
            return fail("no content server is set");
        if (settings.dataFolder.empty())
            return fail("no data folder for the download cache");

        fs::path target = CachePath(key);
        // Keys have folders in them: "Previews/3/owl.png" needs Previews/3 inside the cache before
        // the temporary file can be opened.
        if (!Files::CreateFolder(target.parent_path()))
            return fail("cannot create " + target.parent_path().string());
        auto sink = std::make_shared<DownloadSink>(target);
        if (!sink->file.State())
            return fail(sink->file.State().error);

        auto s = std::make_shared<ContentDownload::State>();
        s->key = key;
        s->total = entry->size;
        // Copied, because a catalogue update during the transfer would leave the pointer dangling.
        RemoteEntry expected = *entry;
        // Entered before the request is made; from here until FinishDownload removes it, further
        // calls for the key join this download.
        inflight[key] = s;
        WebRequestOptions options{.timeoutSeconds = settings.downloadTimeoutSeconds,
                                  .maxBodyBytes = expected.size};
        // Each piece is hashed and written as it arrives, so the file never has to be in memory
        // whole. A failed write is noted in the sink for FinishDownload, and the false returned
        // reports it to the request.
        options.onBody = [sink](std::string_view bytes) {
            sink->sha.Update(bytes);
            if (Status appended = sink->file.Append(bytes); !appended) {
                sink->error = appended.error;
                return false;
            }
            return true;
        };
        // Only the address takes the encoded key; the cache path keeps the key as it stands.
        s->request = WebRequest::Get(ServerUrl(EncodeKeyForUrl(key)), std::move(options));
        std::weak_ptr<Impl> weak = weak_from_this();
        // The callback holds the state and the sink, so the transfer can finish after the caller
        // has released its ContentDownload.
        s->request.Operation().OnCompleted([weak, s, expected, sink](const AsyncOperation<WebResponse>& op) {
            if (auto self = weak.lock())
                self->FinishDownload(*s, expected, op.Result(), *sink);
        });
        return s;
    }

    void FinishDownload(ContentDownload::State& s, const RemoteEntry& expected, const WebResponse& r,
                        DownloadSink& sink) {
        auto keep = inflight[s.key];  // alive until the end of this call
        // Taken out before the operation ends, so a callback that asks for the key again does not
        // join a download that is already over.
        inflight.erase(s.key);
        const std::uint64_t received = s.request.BytesDone();
        std::string why;
        // The sink's error comes first because it names the real cause when a failed write has
        // ended the request. Commit comes last, so bytes reach the cache path only after size and
        // hash have matched.
        if (!sink.error.empty()) {
            why = sink.error;
        } else if (!r.Ok()) {
            why = r.error;
        } else if (received != expected.size) {
            why = fmt::format("received {} bytes, the catalogue says {}", received, expected.size);
        } else if (Sha256::Hex(sink.sha.Finish()) != expected.sha256) {
            why = "the bytes do not match the catalogue's SHA-256";
        } else if (Status committed = sink.file.Commit(); !committed) {
            why = committed.error;
        }
        if (!why.empty()) {
            sink.file.Abandon();
            Log::Error("Content: download of \"{}\" failed: {}", s.key, why);
            s.operation.Fail(std::move(why));
            return;
        }
        // The old stamp describes a file that has just been replaced. It goes before Complete,
        // whose callbacks may look at the cache at once.
        cacheStamps.erase(s.key);
        s.operation.Complete(received);
    }

    // ---- Loads

    using Done = std::function<void(std::shared_ptr<const void>, std::string, std::function<void()>)>;

    // Each path ends in one call of done, with an asset and the function that releases it or with
    // null and the reason. Only the download path can call it after this method has returned.
    void Load(const std::string& key, std::type_index type, Done done) {
        auto fail = [&](const std::string& why) {
            Log::Error("Content: cannot load \"{}\": {}", PrintableKey(key), why);
            done(nullptr, why, {});
        };
        if (auto why = CheckContentKey(key); !why.empty())
            return fail("refused key: " + why);
        // Checked before anything is read or fetched, so a type nobody can parse costs no
        // download, and Parse can count on finding the loader.
        auto loader = loaders.find(type);
        if (loader == loaders.end())
            return fail(fmt::format("no loader is registered for {}", type.name()));
        LoadedKey id{key, type};
        // A held asset is handed out again without reading anything, even if an update has since
        // changed the key. New bytes are loaded only once all holds are given back.
        if (auto it = loaded.find(id); it != loaded.end()) {
            ++it->second.holds;
            return done(it->second.asset, {}, Releaser(id));
        }
        // Shipped content is used without asking the catalogue, so it loads offline and before any
        // update.
        if (const fs::path path = ShippedPath(key); !path.empty()) {
            auto bytes = ContentFiles::Read(path);
            if (!bytes)
                return fail("cannot read " + path.string());
            return Parse(key, type, *bytes, done);
        }
        const RemoteEntry* entry = Entry(key);
        if (!entry)
            return fail("not in the shipped content and not in the remote catalogue");
        if (auto bytes = ReadCached(key, *entry))
            return Parse(key, type, *bytes, done);

        // Joins a download of the key that is already running. The callback copies key, type and
        // done, since the arguments may be gone when it runs.
        auto download = StartDownload(key);
        std::weak_ptr<Impl> weak = weak_from_this();
        download->operation.OnCompleted([weak, key, type, done](const AsyncOperation<std::uint64_t>& op) {
            auto self = weak.lock();
            if (!self)
                return done(nullptr, "The content store was closed", {});
            if (!op.Succeeded()) {
                Log::Error("Content: cannot load \"{}\": {}", key, op.Error());
                return done(nullptr, op.Error(), {});
            }
            // Looked up again because the catalogue may have been replaced during the transfer;
            // bytes that do not match the entry now in use are not handed out.
            const RemoteEntry* e = self->Entry(key);
            auto bytes = e ? self->ReadCached(key, *e) : std::nullopt;
            if (!bytes) {
                Log::Error("Content: cannot load \"{}\": the downloaded copy is gone", key);
                return done(nullptr, "the downloaded copy is gone", {});
            }
            self->Parse(key, type, *bytes, done);
        });
    }

    void Parse(const std::string& key, std::type_index type, const std::string& bytes, const Done& done) {
        LoadedKey id{key, type};
        // Another load of the same key may have finished first.
        if (auto it = loaded.find(id); it != loaded.end()) {
            // Two loads waiting for one download both arrive here. The first parses and stores the
            // asset with one hold; the second finds it and makes it two, so both get the same
            // object.
            ++it->second.holds;
            return done(it->second.asset, {}, Releaser(id));
        }
        auto r = loaders.at(type)(AsBytes(bytes), key);
        if (!r.value) {
            std::string why = r.error.empty() ? "the loader gave nothing" : r.error;
            Log::Error("Content: cannot load \"{}\": {}", PrintableKey(key), why);
            return done(nullptr, why, {});
        }
        // Stored before done runs, so a load of the same key or a release made from inside done
        // finds the entry.
        loaded[id] = {r.value, 1};
        done(r.value, {}, Releaser(id));
    }

    // Key and type count together: one key loaded as text and as raw bytes gives two assets with
    // separate holds.
    struct LoadedKey {
        std::string key;
        std::type_index type;
        bool operator<(const LoadedKey& o) const { return key != o.key ? key < o.key : type < o.type; }
    };
    struct Loaded {
        std::shared_ptr<const void> asset;
        int holds = 0;
    };

    std::function<void()> Releaser(const LoadedKey& id) {
        std::weak_ptr<Impl> weak = weak_from_this();
        // Each call gives back one hold, so a handle must call it only once, which ContentHandle's
        // released flag ensures. The last hold erases the entry, but the asset itself lives on
        // while somebody keeps a shared pointer to it.
        return [weak, id] {
            auto self = weak.lock();
            if (!self)
                return;
            auto it = self->loaded.find(id);
            if (it != self->loaded.end() && --it->second.holds <= 0)
                self->loaded.erase(it);
        };
    }

    // ---- State

    ContentStoreSettings settings;
    std::unordered_map<std::type_index, ErasedLoader> loaders;
    std::map<LoadedKey, Loaded> loaded;
    // Empty until a stored catalogue is read or an update succeeds.
    std::optional<RemoteCatalog> catalog;
    std::string catalogHash;
    // Whether the last request for the catalogue's hash got any answer from the server.
    bool serverAnswered = false;
    struct Stamp {
        std::uintmax_t size;
        fs::file_time_type time;
        std::string sha256;
    };
    std::unordered_map<std::string, Stamp> cacheStamps;
    // At most one transfer per key: StartDownload adds it, FinishDownload takes it out.
    std::map<std::string, std::shared_ptr<ContentDownload::State>> inflight;
    // The latest probe. A finished one is replaced at the next size query, so an old answer is not
    // reused.
    std::optional<AsyncOperation<bool>> probe;
};

// ---- ContentStore

ContentStoreSettings ContentStoreSettings::Default(std::string serverUrl) {
    ContentStoreSettings s;
    s.shippedFolder = ContentFiles::ShippedContentFolder();
    s.dataFolder = DataFolder::Root();
    s.serverUrl = std::move(serverUrl);
    return s;
}

ContentStore::ContentStore(ContentStoreSettings settings)
    : _impl(std::make_shared<Impl>(std::move(settings))), _previous(gCurrent) {
    RegisterLoader<std::string>([](std::span<const std::uint8_t> bytes, const std::string& key) {
        std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // A leading byte order mark is dropped, so texts do not begin with an invisible character;
        // the byte number in the error below counts from after it.
        if (text.starts_with("\xEF\xBB\xBF"))
            text.remove_prefix(3);
        if (auto bad = FirstInvalidUtf8(text); bad != std::string_view::npos) {
            return ContentLoadResult<std::string>{nullptr,
                                                  fmt::format("{}: not UTF-8 text at byte {}", key, bad)};
        }
        return ContentLoadResult<std::string>{std::make_shared<const std::string>(text), {}};
    });
    // Takes any bytes. An empty file gives an empty asset, not a null one, which Parse would
    // report as a failure.
    RegisterLoader<ContentBytes>([](std::span<const std::uint8_t> bytes, const std::string&) {
        return ContentLoadResult<ContentBytes>{
            std::make_shared<const ContentBytes>(bytes.begin(), bytes.end()), {}};
    });
    _impl->LoadStoredCatalog();
    gCurrent = this;
}

ContentStore::~ContentStore() {
    // Only the current store hands the place back; destroying another one leaves Current() as it
    // is.
    if (gCurrent == this)
        gCurrent = _previous;
}

ContentStore* ContentStore::Current() {
    return gCurrent;
}

const ContentStoreSettings& ContentStore::Settings() const {
    return _impl->settings;
}

void ContentStore::RegisterErased(std::type_index type, ErasedLoader loader) {
    // Registering a type again replaces its loader, while assets already held stay as they were
    // parsed.
    _impl->loaders[type] = std::move(loader);
}

void ContentStore::LoadErased(
    const std::string& key, std::type_index type,
    std::function<void(std::shared_ptr<const void>, std::string, std::function<void()>)> done) {
    _impl->Load(key, type, std::move(done));
}

AsyncOperation<std::int64_t> ContentStore::GetDownloadSize(const std::string& key) {
    AsyncOperation<std::int64_t> op;
    auto fail = [&](std::string why) {
        Log::Error("Content: no download size for \"{}\": {}", PrintableKey(key), why);
        op.Fail(std::move(why));
        return op;
    };
    if (auto why = CheckContentKey(key); !why.empty())
        return fail("refused key: " + why);
    // Content on the device needs no server, so the answer is 0 without a probe.
    if (IsOnDevice(key))
        return AsyncOperation<std::int64_t>::Completed(0);
    const RemoteEntry* entry = _impl->Entry(key);
    if (!entry)
        return fail("the key is not in the remote catalogue");
    auto size = static_cast<std::int64_t>(entry->size);
    // The size is known from the catalogue already; the probe makes the query fail when the server
    // cannot be reached, rather than promise a download that cannot start.
    _impl->Probe().OnCompleted([op, key, size](const AsyncOperation<bool>& probe) mutable {
        if (probe.Succeeded()) {
            op.Complete(size);
        } else {
            Log::Error("Content: no download size for \"{}\": the content server cannot be reached: {}", key,
                       probe.Error());
            op.Fail("The content server cannot be reached: " + probe.Error());
        }
    });
    return op;
}

bool ContentStore::IsOnDevice(const std::string& key) {
    if (!CheckContentKey(key).empty())
        return false;
    if (_impl->Ships(key))
        return true;
    // A cached file counts only while the catalogue lists it with the same bytes; without a
    // catalogue, just the shipped and device-made content does.
    const RemoteEntry* entry = _impl->Entry(key);
    return entry && _impl->CachedValid(key, *entry);
}

ContentDownload ContentStore::Download(const std::string& key) {
    return ContentDownload(_impl->StartDownload(key));
}

AsyncOperation<std::vector<std::string>> ContentStore::CheckForCatalogUpdates() {
    AsyncOperation<std::vector<std::string>> op;
    std::weak_ptr<Impl> weak = _impl;
    _impl->FetchRemoteHash([op, weak](std::optional<std::string> hash, std::string error) mutable {
        auto self = weak.lock();
        if (!hash || !self) {
            // The caller says what a failed check means to it: offline is no fault.
            op.Fail(self ? error : "The content store was closed");
            return;
        }
        std::vector<std::string> names;
        // With no catalogue in use catalogHash is empty and differs from the server's, so the
        // first check reports an update.
        if (*hash != self->catalogHash)
            names.push_back(CatalogName);
        op.Complete(std::move(names));
    });
    return op;
}

AsyncOperation<std::vector<std::string>> ContentStore::UpdateCatalogs(std::vector<std::string> names) {
    AsyncOperation<std::vector<std::string>> op;
    // There is one catalogue, so a list without its name has nothing to update and completes
    // without a request.
    if (std::find(names.begin(), names.end(), CatalogName) == names.end()) {
        op.Complete({});
        return op;
    }
    std::weak_ptr<Impl> weak = _impl;
    auto fail = [op](const std::string& why) mutable {
        Log::Error("Content: catalogue update failed: {}", why);
        op.Fail(why);
    };
    // The hash is fetched anew, not taken from an earlier check, so that it fits the catalogue
    // requested right after it.
    _impl->FetchRemoteHash([op, weak, fail](std::optional<std::string> hash, std::string error) mutable {
        auto self = weak.lock();
        if (!self)
            return fail("The content store was closed");
        if (!hash)
            return fail(error);
        auto request = WebRequest::Get(self->ServerUrl(RemoteCatalog::FileName),
                                       {.timeoutSeconds = self->settings.requestTimeoutSeconds,
                                        .maxBodyBytes = self->settings.maxCatalogBytes});
        std::string expected = *hash;
        request.Operation().OnCompleted([op, weak, fail,
                                         expected](const AsyncOperation<WebResponse>& r) mutable {
            auto self = weak.lock();
            if (!self)
                return fail("The content store was closed");
            const auto& response = r.Result();
            if (!response.Ok())
                return fail(response.error);
            // Compared before parsing. This also catches a server whose catalogue changed between
            // the two requests.
            if (Sha256::HexOf(response.body) != expected) {
                return fail(fmt::format("{} does not match {}", RemoteCatalog::FileName,
                                        RemoteCatalog::HashFileName));
            }
            auto parsed = RemoteCatalog::Parse(response.body, response.url, self->settings.sizeLimits);
            if (!parsed.Ok())
                return fail(parsed.error);
            LogDropped(parsed);
            if (!self->settings.dataFolder.empty()) {
                // The catalogue first: a hash without its catalogue reads as damaged and is ignored.
                auto why = ContentFiles::WriteAtomically(self->settings.dataFolder / StoredCatalogFile,
                                                         response.body);
                if (why.empty()) {
                    why = ContentFiles::WriteAtomically(self->settings.dataFolder / StoredHashFile, expected);
                }
                if (!why.empty())
                    return fail(why);
            }
            // Reached only when both files are stored or there is no data folder, so a failed
            // update leaves the old catalogue in use. Pruning comes after the swap because it
            // judges files by the new entries.
            self->catalog = std::move(parsed.catalog);
            self->catalogHash = expected;
            self->PruneCache();
            op.Complete({CatalogName});
        });
    });
    return op;
}

bool ContentStore::HasRemoteCatalog() const {
    return _impl->catalog.has_value();
}

const RemoteCatalog& ContentStore::GetRemoteCatalog() const {
    // Gives the reference something lasting to point to when there is no catalogue.
    static const RemoteCatalog Empty;
    return _impl->catalog ? *_impl->catalog : Empty;
}

bool ContentStore::ServerAnswered() const {
    return _impl->serverAnswered;
}

const std::string& ContentStore::RemoteCatalogHash() const {
    return _impl->catalogHash;
}

fs::path ContentStore::CachePath(const std::string& key) const {
    return _impl->CachePath(key);
}

int ContentStore::LoadedAssetCount() const {
    // Counts pairs of key and type, not holds: three handles on one text count as one.
    return static_cast<int>(_impl->loaded.size());
}

}  // namespace Engine
