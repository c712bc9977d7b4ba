/*
 * Checks content that comes from a server: catalogue updates, size queries, downloads into the
 * cache, and loads that download first. The fixture publishes three files with their catalogue on
 * a local test server and gives stores a data folder to keep theirs in. A test normally updates
 * the catalogue first, because a remote key is unknown until then, and then starts an operation
 * and pumps the application until it is done. Stores made in one test share the data folder, so a
 * second store stands for a restart and finds the stored catalogue and cache. Faults are brought
 * in through server rules, changed files or a write hook.
 */
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/core/Core.h"
#include "engine/net/Net.h"
#include "engine/storage/Files.h"
#include "tests/server/Pump.h"
#include "tests/server/TestServer.h"
#include "tests/support/TestSupport.h"

using namespace Engine;
using Vk::Test::PumpUntil;
namespace fs = std::filesystem;

namespace {

const std::string Owl = "Previews/3/owl.png";
const std::string Fox = "Previews/3/fox.png";
const std::string OwlPicture = "3/owl.asset";

class RemoteContentTest : public ::testing::Test {
protected:
    RemoteContentTest() : server(MakeServerFolder(dir)) {}

    // Runs while `server` is being initialised, so it may use `dir`, which is declared earlier,
    // but no later member. It is static for that reason. The files must be written before
    // PublishCatalog, which lists what it finds.
    static fs::path MakeServerFolder(Vk::Test::TempDir& dir) {
        fs::path content = dir / "server/content";
        Vk::Test::WriteText(content / Owl, std::string(5000, 'o'));
        Vk::Test::WriteText(content / Fox, std::string(3000, 'f'));
        Vk::Test::WriteText(content / OwlPicture, "owl picture");
        PublishCatalog(content);
        Vk::Test::WriteText(dir / "shipped/0/1_color.txt", "shipped");
        return dir / "server";
    }

    // Must be called again after a change to the server's files that clients should see. The hash
    // is taken over the exact JSON text that is written; the newline after it is allowed by
    // RemoteCatalog::ParseHash.
    static void PublishCatalog(const fs::path& content) {
        std::string json = RemoteCatalog::Build(content);
        Vk::Test::WriteText(content / "catalog.json", json);
        Vk::Test::WriteText(content / "catalog.hash", Sha256::HexOf(json) + "\n");
    }

    // Without a URL the store talks to this test's server. The timeouts are short so that the
    // server that never answers costs about two seconds and not a long wait.
    ContentStoreSettings Settings(std::string url = "") const {
        return {.shippedFolder = dir / "shipped",
                .dataFolder = dir / "data",
                .serverUrl = url.empty() ? server.Url("content/") : url,
                .requestTimeoutSeconds = 2,
                .downloadTimeoutSeconds = 2};
    }

    // An ASSERT needs a function returning void, and on failure it leaves only this helper, not
    // the calling test.
    template <class Op>
    void Wait(const Op& op) {
        ASSERT_TRUE(PumpUntil(app, [&] { return op.IsDone(); }));
    }

    // Goes through both steps as an app would: the check names the catalogues that changed, and
    // that list is what the update fetches.
    void UpdateCatalog(ContentStore& s) {
        auto check = s.CheckForCatalogUpdates();
        Wait(check);
        ASSERT_TRUE(check.Succeeded()) << check.Error();
        auto update = s.UpdateCatalogs(check.Result());
        Wait(update);
        ASSERT_TRUE(update.Succeeded()) << update.Error();
    }

    // Returns -1 for a failed query, which cannot be mistaken for a size. `error` is written only
    // on failure, so a text from an earlier call stays in it after a success.
    std::int64_t SizeOf(ContentStore& s, const std::string& key, std::string* error = nullptr) {
        auto op = s.GetDownloadSize(key);
        EXPECT_TRUE(PumpUntil(app, [&] { return op.IsDone(); }));
        if (!op.Succeeded()) {
            if (error)
                *error = op.Error();
            return -1;
        }
        return op.Result();
    }

    // Files under the cache folder, temporary ones included.
    int CacheFileCount() const {
        int n = 0;
        std::error_code ec;
        // With the error_code overloads a cache folder that does not exist yet counts as 0 files
        // instead of throwing.
        for (auto it = fs::recursive_directory_iterator(dir / "data/content-cache", ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            n += it->is_regular_file();
        }
        return n;
    }

    int Requests(const std::string& path) const {
        int n = 0;
        for (auto& p : server.RequestLog())
            n += p == path;
        return n;
    }

    // Declaration order is construction order: the server needs the folder filled through `dir`,
    // and the client needs `app`. Destruction runs backwards, so the client goes before the
    // application.
    Vk::Test::TempDir dir;
    Vk::Test::TestServer server;
    Application app;
    WebClient client{app};
};

TEST_F(RemoteContentTest, CatalogueUpdateIsStoredAndDecidedByItsHash) {
    ContentStore store(Settings());
    EXPECT_FALSE(store.HasRemoteCatalog());

    auto check = store.CheckForCatalogUpdates();
    Wait(check);
    ASSERT_TRUE(check.Succeeded());
    EXPECT_EQ(check.Result(), std::vector<std::string>{"catalog"});
    UpdateCatalog(store);
    EXPECT_TRUE(store.HasRemoteCatalog());
    // The owl, the fox and the owl's picture; the two catalogue files in the same folder are not
    // listed.
    EXPECT_EQ(store.GetRemoteCatalog().Size(), 3u);
    EXPECT_TRUE(fs::exists(dir / "data/content-catalog.json"));

    auto again = store.CheckForCatalogUpdates();
    Wait(again);
    EXPECT_TRUE(again.Result().empty());

    // A later start reads the stored catalogue without the server.
    ContentStore offline(Settings("http://127.0.0.1:1/"));
    EXPECT_TRUE(offline.HasRemoteCatalog());
    EXPECT_EQ(offline.RemoteCatalogHash(), store.RemoteCatalogHash());

    // A new catalogue on the server has a new hash.
    Vk::Test::WriteText(server.Root() / "content/Previews/3/cat.png", "cat");
    PublishCatalog(server.Root() / "content");
    auto changed = store.CheckForCatalogUpdates();
    Wait(changed);
    EXPECT_EQ(changed.Result(), std::vector<std::string>{"catalog"});
}

TEST_F(RemoteContentTest, BadCataloguesAreRefusedAndTheOldOneKept) {
    ContentStore store(Settings());
    UpdateCatalog(store);
    std::string goodHash = store.RemoteCatalogHash();

    struct Case {
        const char* name;
        std::string catalog;
        std::string error;
    };
    // 1e400 is beyond the largest double, about 1.8e308. 4294967297 is 2^32 + 1, which would turn
    // into the accepted format 1 if it were cut to 32 bits before the comparison.
    const Case cases[] = {
        {"not JSON", "<html>portal</html>", "not valid JSON"},
        {"number no double holds", R"({"format":1,"entries":[],"x":1e400})", "not valid JSON"},
        {"other format", R"({"format":2,"entries":[]})", "format"},
        {"huge format", R"({"format":4294967297,"entries":[]})", "format"},
        {"no entries", R"({"format":1,"entries":{}})", "entries"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vk::Test::WriteText(server.Root() / "content/catalog.json", c.catalog);
        // The published hash is right for each bad document, so the update gets past the hash
        // comparison and must fail on the content.
        Vk::Test::WriteText(server.Root() / "content/catalog.hash", Sha256::HexOf(c.catalog));
        LogCapture log;
        auto update = store.UpdateCatalogs({"catalog"});
        Wait(update);
        EXPECT_FALSE(update.Succeeded());
        EXPECT_NE(update.Error().find(c.error), std::string::npos) << update.Error();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "catalogue update failed"));
        EXPECT_EQ(store.RemoteCatalogHash(), goodHash);
        EXPECT_EQ(store.GetRemoteCatalog().Size(), 3u);
    }

    // A catalogue that does not match the published hash (a half-updated server).
    Vk::Test::WriteText(server.Root() / "content/catalog.json", R"({"format":1,"entries":[]})");
    auto update = store.UpdateCatalogs({"catalog"});
    Wait(update);
    EXPECT_FALSE(update.Succeeded());
    EXPECT_NE(update.Error().find("does not match"), std::string::npos) << update.Error();

    // A fresh store reads the catalogue from disk, which shows that the refused ones did not
    // replace the stored copy either.
    ContentStore restarted(Settings());
    EXPECT_EQ(restarted.RemoteCatalogHash(), goodHash);
}

TEST_F(RemoteContentTest, BadEntriesAreDroppedAndTheRestKept) {
    ContentStore store(Settings());
    // The size goes in without quotes, so "-1" becomes a JSON number and is dropped for its value,
    // not for its type.
    auto entry = [](const std::string& key, const std::string& size, const std::string& sha) {
        return R"({"key":")" + key + R"(","size":)" + size + R"(,"sha256":")" + sha + "\"}";
    };
    // `any` has the form of a SHA-256, so entries that use it are dropped for the fault under test
    // and not for their hash.
    const std::string any(64, 'a'), owl = Sha256::HexOf(std::string(5000, 'o'));
    const std::string catalog =
        R"({"format":1,"entries":[)" + entry(Owl, "5000", owl) + "," + entry("../x", "1", any) + "," +
        entry("3/a:b.asset", "1", any) + "," + entry("x", "1", "zz") + "," + entry("y", "-1", any) + "," +
        entry("Previews/3/huge.png", "21474836480", any) + "," + entry("3/huge.asset", "68719476736", any) +
        "," + entry("3/huge.txt", "9000000", any) + "," + entry(Owl, "1", any) +
        R"(,"not an entry",{"key":7},{"key":""}]})";
    Vk::Test::WriteText(server.Root() / "content/catalog.json", catalog);
    Vk::Test::WriteText(server.Root() / "content/catalog.hash", Sha256::HexOf(catalog));
    LogCapture log;
    auto update = store.UpdateCatalogs({"catalog"});
    Wait(update);
    ASSERT_TRUE(update.Succeeded()) << update.Error();
    EXPECT_EQ(store.GetRemoteCatalog().Size(), 1u);
    ASSERT_NE(store.GetRemoteCatalog().Find(Owl), nullptr);
    // The owl is listed twice, with 5000 and then with 1 byte; the first entry stays and the
    // repeat is dropped.
    EXPECT_EQ(store.GetRemoteCatalog().Find(Owl)->size, 5000u);
    for (const char* why :
         {"\"..\"", "colon", "sha256", "size", "above the limit of 16777216 bytes for images", "for pictures",
          "for documents", "listed twice", "not an object"}) {
        EXPECT_TRUE(log.Contains(LogLevel::Warning, why)) << why;
    }
    // Twelve entries are listed and one is kept. Only the first ten dropped ones get a warning of
    // their own, so the eleventh shows up just in this total.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "11 catalogue entries were dropped in all"));
    // What stayed can be downloaded.
    auto download = store.Download(Owl);
    Wait(download);
    EXPECT_TRUE(download.Succeeded()) << download.Error();
}

TEST_F(RemoteContentTest, DamagedStoredCatalogueIsIgnored) {
    {
        ContentStore store(Settings());
        UpdateCatalog(store);
    }
    // JSON cut off in the middle, as a broken write would leave it. The store above is closed
    // first, so the next one has to read this text.
    Vk::Test::WriteText(dir / "data/content-catalog.json", "{\"format\":1,\"entries\":[");
    LogCapture log;
    ContentStore store(Settings());
    EXPECT_FALSE(store.HasRemoteCatalog());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "damaged"));
}

TEST_F(RemoteContentTest, DownloadSizeIsZeroOnlyForContentOnTheDevice) {
    ContentStore store(Settings());
    std::string error;
    EXPECT_EQ(SizeOf(store, Owl, &error), -1);  // no catalogue yet: the key is unknown
    EXPECT_NE(error.find("not in the remote catalogue"), std::string::npos);

    UpdateCatalog(store);
    EXPECT_EQ(SizeOf(store, "0/1_color.txt"), 0);  // ships with the app
    EXPECT_EQ(SizeOf(store, Owl), 5000);
    EXPECT_EQ(SizeOf(store, "Previews/3/unknown.png"), -1);
    EXPECT_EQ(SizeOf(store, "../x"), -1);

    auto download = store.Download(Owl);
    Wait(download);
    ASSERT_TRUE(download.Succeeded()) << download.Error();
    EXPECT_EQ(SizeOf(store, Owl), 0);  // cached with the right hash
    EXPECT_EQ(SizeOf(store, Fox), 3000);

    // Offline: what is cached stays 0, anything else fails.
    ContentStore offline(Settings(server.Url("_status/503/content/")));
    EXPECT_EQ(SizeOf(offline, Owl), 0);
    // The stored catalogue does list the fox with 3000 bytes, but for content that is not cached
    // the query also needs an answer from the server.
    EXPECT_EQ(SizeOf(offline, Fox, &error), -1);
    EXPECT_NE(error.find("cannot be reached"), std::string::npos) << error;
}

TEST_F(RemoteContentTest, SizeQueriesOfAPassShareOneProbe) {
    ContentStore store(Settings());
    UpdateCatalog(store);
    // The catalogue update made requests of its own, which must not be counted below.
    server.ClearRequestLog();
    // Both queries start before the application is pumped, so the second finds the first one's
    // probe still under way.
    auto a = store.GetDownloadSize(Owl);
    auto b = store.GetDownloadSize(Fox);
    Wait(a);
    Wait(b);
    EXPECT_EQ(a.Result(), 5000);
    EXPECT_EQ(b.Result(), 3000);
    EXPECT_EQ(Requests("/content/catalog.hash"), 1);
}

TEST_F(RemoteContentTest, DownloadReportsProgressAndFillsTheCache) {
    ContentStore store(Settings());
    UpdateCatalog(store);
    auto download = store.Download(Owl);
    auto same = store.Download(Owl);  // joins the one under way
    // The total is known before any byte arrives, because it comes from the catalogue.
    EXPECT_EQ(download.BytesTotal(), 5000u);
    EXPECT_LT(download.Progress(), 1.0f);
    Wait(download);
    ASSERT_TRUE(download.Succeeded());
    EXPECT_TRUE(same.Succeeded());
    // The result is the number of bytes fetched for this operation: 5000 here, and 0 further down
    // where the file is already cached.
    EXPECT_EQ(download.Operation().Result(), 5000u);
    EXPECT_EQ(download.BytesDone(), 5000u);
    EXPECT_EQ(download.Progress(), 1.0f);
    EXPECT_EQ(Requests("/content/" + Owl), 1);
    EXPECT_EQ(Vk::Test::ReadText(store.CachePath(Owl)), std::string(5000, 'o'));

    // Cached: nothing more is fetched, and a load reads the cache.
    auto cached = store.Download(Owl);
    ASSERT_TRUE(cached.IsDone());
    EXPECT_EQ(cached.Operation().Result(), 0u);
    auto bytes = store.Load<ContentBytes>(Owl);
    ASSERT_TRUE(bytes.Succeeded());
    EXPECT_EQ(bytes.Get()->size(), 5000u);
    EXPECT_EQ(Requests("/content/" + Owl), 1);
}

TEST_F(RemoteContentTest, BadDownloadsLeaveNothingInTheCache) {
    ContentStore store(Settings());
    UpdateCatalog(store);
    struct Case {
        const char* name;
        std::string rule;
        std::string error;
    };
    // The bodies separate the checks. The fox's 3000 bytes differ from the listed 5000 and fail on
    // size; 5000 times "x" has the right size, so only the hash can tell; 6000 bytes exceed the
    // listed size and are refused as too large.
    const Case cases[] = {
        {"cut short", R"({"mode":"cut","bytes":1000})", ""},
        {"corrupted", R"({"mode":"corrupt"})", "SHA-256"},
        {"another body", R"({"mode":"file","file":"content/Previews/3/fox.png"})", "received 3000 bytes"},
        {"same size, other bytes", R"({"mode":"text","text":")" + std::string(5000, 'x') + "\"}", "SHA-256"},
        {"too long", R"({"mode":"text","text":")" + std::string(6000, 'o') + "\"}", "larger"},
        {"not found", R"({"mode":"status","status":404})", "404"},
        {"server error", R"({"mode":"status","status":500})", "500"},
        {"never answers", R"({"mode":"hang"})", "timeout"},
        {"endless body", R"({"mode":"endless"})", "larger"},
        {"huge declared size", R"({"mode":"huge"})", "larger"},
        {"gzip bomb", R"({"mode":"gzipbomb"})", "larger"},
        {"redirect loop", R"({"mode":"redirect"})", "redirects"},
        {"captive portal", R"({"mode":"portal"})", "received"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetRule("/content/" + Owl, c.rule);
        LogCapture log;
        auto download = store.Download(Owl);
        Wait(download);
        EXPECT_FALSE(download.Succeeded());
        EXPECT_NE(download.Error().find(c.error), std::string::npos) << download.Error();
        EXPECT_TRUE(log.Contains(LogLevel::Error, Owl));
        // Temporary files are counted too, so a failed download must also clean up what it had
        // written so far.
        EXPECT_EQ(CacheFileCount(), 0);
        EXPECT_EQ(SizeOf(store, Owl), 5000);
    }
}

TEST_F(RemoteContentTest, DownloadStreamsIntoATemporaryFileUntilItIsWhole) {
    ContentStore store(Settings());
    UpdateCatalog(store);
    // 5000 bytes in pieces of 1000 every 150 ms take about 750 ms: long enough to look in the
    // middle, and well inside the two-second timeouts.
    server.SetRule("/content/" + Owl, R"({"mode":"trickle","bytes":1000,"ms":150})");
    auto download = store.Download(Owl);
    // IsDone is part of the condition so that a download that fails early ends the wait; the next
    // line then reports it.
    ASSERT_TRUE(PumpUntil(app, [&] { return download.BytesDone() >= 2000 || download.IsDone(); }));
    ASSERT_FALSE(download.IsDone());
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir / "data/content-cache/Previews/3"))
        files.push_back(e.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(files[0].filename().string().starts_with(".owl.png.tmp-")) << files[0];
    EXPECT_GE(fs::file_size(files[0]), 2000u);  // on disk as it arrives, not held in memory
    Wait(download);
    ASSERT_TRUE(download.Succeeded()) << download.Error();
    EXPECT_EQ(Vk::Test::ReadText(dir / "data/content-cache" / Owl), std::string(5000, 'o'));
    EXPECT_EQ(CacheFileCount(), 1);
}

TEST_F(RemoteContentTest, DamagedCacheFileIsRemovedAndFetchedAgain) {
    ContentStore store(Settings());
    UpdateCatalog(store);
    auto download = store.Download(Owl);
    Wait(download);
    ASSERT_TRUE(download.Succeeded());

    // The length stays 5000 and only the last byte differs, so comparing sizes would not find the
    // damage.
    Vk::Test::WriteText(store.CachePath(Owl), std::string(4999, 'o') + "X");
    EXPECT_EQ(SizeOf(store, Owl), 5000);

    LogCapture log;
    auto h = store.Load<ContentBytes>(Owl);  // removes the bad copy, downloads again
    Wait(h);
    ASSERT_TRUE(h.Succeeded()) << h.Error();
    EXPECT_EQ(*h.Get(), ContentBytes(5000, 'o'));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "does not match the catalogue"));
    EXPECT_EQ(SizeOf(store, Owl), 0);
}

TEST_F(RemoteContentTest, LoadOfARemoteKeyDownloadsItFirst) {
    ContentStore store(Settings());
    UpdateCatalog(store);
    auto h = store.Load<std::string>(OwlPicture);
    // Unlike a load of shipped content, this one cannot be done on return, since the bytes still
    // have to arrive.
    EXPECT_FALSE(h.IsDone());
    Wait(h);
    ASSERT_TRUE(h.Succeeded()) << h.Error();
    EXPECT_EQ(*h.Get(), "owl picture");
    EXPECT_TRUE(fs::exists(store.CachePath(OwlPicture)));
}

TEST_F(RemoteContentTest, ReleaseBeforeTheLoadEndsLetsGoOfTheAsset) {
    ContentStore store(Settings());
    UpdateCatalog(store);
    auto h = store.Load<std::string>(OwlPicture);
    h.Release();
    // The released handle still reaches its done state, but the asset that arrives is neither
    // given to it nor kept by the store.
    Wait(h);
    EXPECT_EQ(h.Get(), nullptr);
    EXPECT_EQ(store.LoadedAssetCount(), 0);
}

TEST_F(RemoteContentTest, ShippedContentWinsOverTheServer) {
    Vk::Test::WriteText(server.Root() / "content/0/1_color.txt", "remote");
    // Publishing again puts the key in the remote catalogue as well, so the two sources really
    // compete for it.
    PublishCatalog(server.Root() / "content");
    ContentStore store(Settings());
    UpdateCatalog(store);
    auto h = store.Load<std::string>("0/1_color.txt");
    // Checked without pumping: a shipped key is loaded at once, with no download.
    ASSERT_TRUE(h.Succeeded());
    EXPECT_EQ(*h.Get(), "shipped");
}

TEST_F(RemoteContentTest, UnreachableServerFailsChecksAndDownloads) {
    ContentStore online(Settings());
    // Leaves a catalogue in the shared data folder. The second store therefore knows the fox, and
    // its download fails because of the server and not because the key is unknown.
    UpdateCatalog(online);
    ContentStore store(Settings(server.Url("_status/404/content/")));
    LogCapture log;
    auto check = store.CheckForCatalogUpdates();
    Wait(check);
    EXPECT_FALSE(check.Succeeded());
    EXPECT_NE(check.Error().find("404"), std::string::npos);
    auto download = store.Download(Fox);
    Wait(download);
    EXPECT_FALSE(download.Succeeded());
    EXPECT_EQ(CacheFileCount(), 0);
}

}  // namespace

namespace {

TEST_F(RemoteContentTest, CatalogueUpdateRemovesWhatItNoLongerLists) {
    ContentStore store(Settings());
    UpdateCatalog(store);
    for (const auto& key : {Owl, Fox}) {
        auto d = store.Download(key);
        Wait(d);
        ASSERT_TRUE(d.Succeeded());
    }
    // Named like the temporary files that downloads write, so the update has to recognise it as a
    // leftover.
    Vk::Test::WriteText(dir / "data/content-cache/Previews/3/.fox.png.tmp-1-2", "left by a crash");

    // The server drops the fox and changes the owl.
    fs::remove(server.Root() / "content" / Fox);
    Vk::Test::WriteText(server.Root() / "content" / Owl, std::string(4000, 'O'));
    PublishCatalog(server.Root() / "content");
    UpdateCatalog(store);
    // Nothing stays: the fox is no longer listed, the cached owl does not match its new hash, and
    // the leftover temporary file is cleared away.
    EXPECT_EQ(CacheFileCount(), 0);
    EXPECT_EQ(SizeOf(store, Owl), 4000);
    auto owl = store.Load<ContentBytes>(Owl);
    Wait(owl);
    ASSERT_TRUE(owl.Succeeded());
    EXPECT_EQ(*owl.Get(), ContentBytes(4000, 'O'));
}

TEST_F(RemoteContentTest, CacheWriteFailureFailsTheDownloadAndLeavesNothing) {
    ContentStore store(Settings());
    UpdateCatalog(store);
    // The hook returns false for the rename alone, so the write fails at the step that would put
    // the complete file in its place.
    Files::SetFaultHookForTesting([](WriteStep step) { return step != WriteStep::Rename; });
    LogCapture log;
    auto download = store.Download(Fox);
    Wait(download);
    // The hook is static and would reach into later tests, so it is removed before the checks.
    Files::SetFaultHookForTesting({});
    EXPECT_FALSE(download.Succeeded());
    EXPECT_EQ(CacheFileCount(), 0);
    EXPECT_EQ(SizeOf(store, Fox), 3000);
}

}  // namespace
