/*
 * Runs the catalogue update, the preview passes and the download queue together against a local
 * content server. The fixture publishes previews with a catalogue of their hashes, puts some files
 * on the device beforehand, and builds the picture list; MakeScene then wires the components and
 * may start the first pass. A pass enables the pictures whose previews are on the device and has
 * the others downloaded through SimpleDownloader, and the results show in the flags of the shared
 * XmlItem objects. Static session flags link the parts, so the order of setting a flag, stepping
 * the application and calling Init matters throughout.
 */
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "src/remote/ContentStoreUtils.h"
#include "src/remote/Pathes.h"
#include "src/remote/RemoteDataUpdater.h"
#include "src/remote/SimpleInternetChecker.h"
#include "src/remote/tests/RemoteTestScene.h"
#include "src/struct/CatalogueDocuments.h"

using namespace Vellumink;
using namespace Vellumink::Remote;
using Engine::LogCapture;
using Engine::LogLevel;
using Struct::GameSessionData;
namespace fs = std::filesystem;

namespace {

class RemoteDataUpdaterTest : public ::testing::Test, protected Remote::Test::RemoteTestBase {
protected:
    RemoteDataUpdaterTest() {
        // This flag is static and would otherwise carry over from the previous test;
        // RemoteTestBase does not reset it.
        RemoteDataUpdater::wasFirstDataRecycled = false;
        GameSessionData::isInternetAvailable = true;  // the probe found the server
        fs::path content = server.Root() / "content";
        // cat is left out on purpose of the catalogue: it is in DataXml but has no file here, so
        // its size query has to fail.
        for (const char* name : {"owl", "heron", "fox", "painted"}) {
            Vk::Test::WriteText(content / "Previews/3" / (std::string(name) + ".png"),
                                std::string(2000, name[0]));
        }
        Vk::Test::WriteText(content / "3/owl.asset", "owl picture");
        // Build reads the folder, so the content files must be written first. A file added later
        // would be missing from the catalogue.
        std::string json = Engine::RemoteCatalog::Build(content);
        Vk::Test::WriteText(content / "catalog.json", json);
        // The hash is taken from the same string that was written as catalog.json; the two must
        // change together.
        Vk::Test::WriteText(content / "catalog.hash", Engine::Sha256::HexOf(json));

        // Already on the device: fox's preview in the download cache, painted's user preview.
        Vk::Test::WriteText(dir / "data/content-cache/Previews/3/fox.png", std::string(2000, 'f'));
        // This is the path Pathes gives for a preview the user made (data folder, number, name),
        // not a place in the download cache.
        Vk::Test::WriteText(dir / "data/3/painted.png", "png");

        auto tags = Struct::ReadTagsDocument(Remote::Test::TagsXml, "tags");
        auto data = Struct::ReadDataDocument(Remote::Test::DataXml, "data");
        root = Struct::Categories::BuildFromTags(tags.value);
        // FillFromData comes second because the pictures are attached to the categories that the
        // tags have produced.
        root->FillFromData(data.value);
    }

    void MakeScene(const std::string& serverUrl, bool startFirstPass = true) {
        // What the connectivity probe would have found before the menu starts the first pass.
        GameSessionData::isInternetAvailable = serverUrl == server.Url("content/");
        store = std::make_unique<Engine::ContentStore>(
            Engine::ContentStoreSettings{.shippedFolder = dir / "shipped",
                                         .dataFolder = dir / "data",
                                         .serverUrl = serverUrl,
                                         .requestTimeoutSeconds = 2,
                                         .downloadTimeoutSeconds = 2});
        // The store already exists here. It is not passed to the components, so nothing in this
        // wiring would show that it was created too late.
        auto& object = world.CreateObject("GameManager");
        catalogUpdater = &object.AddComponent<ContentCatalogUpdater>();
        downloader = &object.AddComponent<SimpleDownloader>();
        updater = &object.AddComponent<RemoteDataUpdater>();
        updater->simpleDownloader = downloader;
        updater->contentCatalogUpdater = catalogUpdater;
        // The lambda returns the fixture's root, so the updater and Item() work on the same
        // objects and flag changes are seen at once.
        updater->itemsData = [this] { return root; };
        updater->onFirstDataRecycled.Add([this] { ++firstPasses; });
        updater->onDataRecycled.Add([this] { ++periodicPasses; });
        app.Step(1.0 / 60.0);  // Start: the catalogue update and the download loop begin
        // Passing false lets a test change the session or the queue between Start and the first
        // pass.
        if (startFirstPass)
            updater->Init();
    }

    // Returns null for an unknown name, and the tests use the result unchecked, so the name must
    // be one from DataXml.
    std::shared_ptr<Struct::XmlItem> Item(const std::string& name) {
        for (auto& item : root->structure.items) {
            if (item->itemName == name)
                return item;
        }
        return nullptr;
    }

    // Looks only for the file's existence; its content and hash are not compared.
    bool Cached(const std::string& key) { return fs::exists(dir / "data/content-cache" / key); }

    std::shared_ptr<Struct::Categories> root;
    std::unique_ptr<Engine::ContentStore> store;
    ContentCatalogUpdater* catalogUpdater = nullptr;
    SimpleDownloader* downloader = nullptr;
    RemoteDataUpdater* updater = nullptr;
    int firstPasses = 0;
    int periodicPasses = 0;
};

TEST_F(RemoteDataUpdaterTest, FirstPassEnablesWhatIsOnTheDeviceAndDownloadsTheRest) {
    MakeScene(server.Url("content/"));
    // The end of the pass and the two downloads are waited for separately, since the event of the
    // pass says nothing here about finished downloads.
    ASSERT_TRUE(
        Pump([&] { return firstPasses == 1 && Item("owl")->wasDownloaded && Item("heron")->wasDownloaded; }));
    EXPECT_TRUE(GameSessionData::wasContentCatalogUpdated);
    EXPECT_TRUE(RemoteDataUpdater::wasFirstDataRecycled);

    EXPECT_TRUE(Item("1_color")->enabled);  // not online
    EXPECT_TRUE(Item("painted")->enabled);  // coloured before: its preview is the user's
    // The server offers a preview for painted as well, yet the user's own picture takes its place
    // and no download is recorded.
    EXPECT_FALSE(Item("painted")->wasDownloaded);
    EXPECT_TRUE(Item("fox")->enabled);  // cached with the right hash: no download
    EXPECT_TRUE(Item("fox")->wasDownloaded);
    EXPECT_EQ(Requests("/content/Previews/3/fox.png"), 0);

    // Downloaded in this run: the grids insert them; the menu offers a refresh of their tabs.
    EXPECT_FALSE(Item("owl")->enabled);
    EXPECT_TRUE(Cached("Previews/3/owl.png"));
    EXPECT_TRUE(Cached("Previews/3/heron.png"));
    // owl is listed by birds (tab 2) and flowers (tab 1); heron only by the tab with id 0
    // and by a category that does not exist.
    EXPECT_EQ(updater->categoryIdsOnDownloadedItems, (std::set<std::int32_t>{1, 2}));
    updater->ClearDownloadedHashset();
    EXPECT_TRUE(updater->categoryIdsOnDownloadedItems.empty());

    // Not in the server's catalogue: the size query fails, the next pass tries again.
    EXPECT_FALSE(Item("cat")->enabled);
    EXPECT_FALSE(Item("cat")->isDownloading);
    EXPECT_FALSE(updater->dataRecycling);
}

TEST_F(RemoteDataUpdaterTest, OfflineStartEnablesOnlyWhatIsOnTheDevice) {
    {
        // An earlier run stored the catalogue.
        Engine::ContentStore earlier({.dataFolder = dir / "data", .serverUrl = server.Url("content/")});
        // This store lives only within the block, so it is gone before MakeScene opens another on
        // the same data folder. What remains is the catalogue on disk, which tells the offline
        // start that fox's cached file is valid.
        auto update = earlier.UpdateCatalogs({"catalog"});
        ASSERT_TRUE(Pump([&] { return update.IsDone(); }));
        ASSERT_TRUE(update.Succeeded());
    }
    LogCapture log;
    GameSessionData::isInternetAvailable = false;
    // The dead address differs from the server's, so MakeScene also sets the session to offline.
    MakeScene(DeadUrl());
    ASSERT_TRUE(Pump([&] { return firstPasses == 1; }));
    EXPECT_TRUE(GameSessionData::wasContentCatalogUpdated);  // set although the check failed
    // Offline is said once, and no picture's preview check fails.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Offline: the online pictures wait for the internet"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "no download size"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "the content server cannot be reached"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "offline is no fault";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "First recycle online data was finished"));
    for (const char* name : {"owl", "heron", "cat"}) {
        EXPECT_FALSE(Item(name)->enabled) << name;
        EXPECT_FALSE(Item(name)->wasDownloaded) << name;
        EXPECT_FALSE(Item(name)->isDownloading) << name;
    }
    EXPECT_TRUE(Item("fox")->enabled);
    EXPECT_TRUE(Item("painted")->enabled);
    EXPECT_TRUE(Item("1_color")->enabled);
}

TEST_F(RemoteDataUpdaterTest, AFailedProbeEndsTheCatalogueCheckAndThePassAtOnce) {
    // The catalogue of an earlier run is stored; now the server takes requests and never
    // answers, and the probe has already failed.
    fs::path content = server.Root() / "content";
    // The files are copied to the names under which the store keeps its catalogue, so no download
    // is needed to set up the earlier run. They come from one build and therefore match.
    fs::copy_file(content / "catalog.json", dir / "data/content-catalog.json");
    fs::copy_file(content / "catalog.hash", dir / "data/content-catalog.hash");
    server.SetRule("/content/*", R"({"mode":"hang"})");
    MakeScene(server.Url("content/"), false);
    // MakeScene saw the live address and set the flag to true, so the catalogue check began as if
    // online. Turning the flag off and raising the event by hand plays a probe that fails while
    // that check is still waiting.
    GameSessionData::isInternetAvailable = false;
    LogCapture log;
    SimpleInternetChecker::onInternetChecked.Invoke();
    // No step lies between the event and this line, so the handler itself must set the flag.
    EXPECT_TRUE(GameSessionData::wasContentCatalogUpdated);
    updater->Init();
    ASSERT_TRUE(Pump([&] { return firstPasses == 1; }));
    // Neither waited for the store's time limit: its catalogue check is still unanswered.
    EXPECT_FALSE(log.Contains("catalogue check failed"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the stored catalogue is used"));
    EXPECT_TRUE(Item("fox")->enabled);  // cached: on the device
    EXPECT_FALSE(Item("owl")->enabled);
    EXPECT_FALSE(Item("owl")->isDownloading);
    EXPECT_EQ(Requests("/content/Previews/3/owl.png"), 0);
}

TEST_F(RemoteDataUpdaterTest, FailedPreviewIsTriedAgainByAPeriodicPass) {
    server.SetRule("/content/Previews/3/owl.png", R"({"mode":"status","status":500})");
    MakeScene(server.Url("content/"));
    // isDownloading is also false before owl is queued, so it proves nothing alone; the finished
    // pass and heron's download make the condition meaningful. heron also shows that one failure
    // does not stop the queue.
    ASSERT_TRUE(Pump(
        [&] { return firstPasses == 1 && Item("heron")->wasDownloaded && !Item("owl")->isDownloading; }));
    EXPECT_FALSE(Item("owl")->wasDownloaded);
    EXPECT_EQ(periodicPasses, 0);
    double failedAt = Engine::Time::TimeSinceStart();

    server.ClearRules();
    ASSERT_TRUE(Pump([&] { return Item("owl")->wasDownloaded; }));
    // The wait may have begun shortly before failedAt was read, so the bound is one second below
    // the 5.
    EXPECT_GE(Engine::Time::TimeSinceStart() - failedAt, 4.0);  // the first periodic pass waits 5 s
    ASSERT_TRUE(Pump([&] { return periodicPasses >= 1; }));
    EXPECT_TRUE(Cached("Previews/3/owl.png"));
}

TEST_F(RemoteDataUpdaterTest, CorruptedPreviewDownloadIsRejected) {
    server.SetRule("/content/Previews/3/owl.png", R"({"mode":"corrupt"})");
    LogCapture log;
    MakeScene(server.Url("content/"));
    ASSERT_TRUE(Pump(
        [&] { return firstPasses == 1 && Item("heron")->wasDownloaded && !Item("owl")->isDownloading; }));
    EXPECT_FALSE(Item("owl")->wasDownloaded);
    EXPECT_FALSE(Item("owl")->enabled);
    // The rejected bytes must not stay under the key, where they could be taken for a preview that
    // is on the device.
    EXPECT_FALSE(Cached("Previews/3/owl.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SHA-256"));
    // heron did arrive, but its one existing tab is the one with id 0, which is not reported, and
    // owl was rejected. That leaves the set empty.
    EXPECT_EQ(updater->categoryIdsOnDownloadedItems, std::set<std::int32_t>{});
}

TEST_F(RemoteDataUpdaterTest, EmptyPictureListEndsTheFirstPassAtOnce) {
    // Cleared before MakeScene, so the pass meets an empty list from the start and has no picture
    // whose completion could end it.
    root->structure.items.clear();
    MakeScene(server.Url("content/"));
    ASSERT_TRUE(Pump([&] { return GameSessionData::wasContentCatalogUpdated; }));
    app.Step(1.0 / 60.0);
    EXPECT_EQ(firstPasses, 1);
}

TEST_F(RemoteDataUpdaterTest, OfflineDataConfigurationRunsOnlyTheFirstPass) {
    Configs::GameConfig config;
    config.useOfflineData = true;
    Configs::GameConfig::SetActive(&config);
    // The address is the live one and the session counts as online, so the configuration alone
    // holds back the update and the later passes.
    MakeScene(server.Url("content/"));
    ASSERT_TRUE(Pump([&] { return firstPasses == 1; }));
    EXPECT_FALSE(GameSessionData::wasContentCatalogUpdated);  // no catalogue update at all
    // Twelve seconds is well beyond the 5 after which a first periodic pass would run, so a count
    // of zero means that none was started.
    app.RunFor(12);
    EXPECT_EQ(periodicPasses, 0);
    EXPECT_EQ(Requests("/content/catalog.hash"), 0);
    Configs::GameConfig::SetActive(nullptr);
}

TEST_F(RemoteDataUpdaterTest, OpeningAPictureChecksItsDownloadSizeFirst) {
    MakeScene(server.Url("content/"));
    ASSERT_TRUE(Pump([&] { return GameSessionData::wasContentCatalogUpdated; }));
    // Written after the store was created, so the shipped folder has to be looked at when the key
    // is asked for.
    Vk::Test::WriteText(dir / "shipped/0/1_color.asset", "shipped picture");

    struct Shown {
        std::string key;
        long long size;
        DownloadDialogState state;
    };
    std::vector<Shown> shown;
    // The hook is static and refers to local variables, so it is set back to null at the end.
    ContentStoreUtils::showDownloadDialog = [&](const std::string& key, long long size,
                                                DownloadDialogState state) {
        shown.push_back({key, size, state});
    };
    int opened = 0;
    auto open = [&] { ++opened; };
    // Shipped content needs no size query: the action runs within the call, and no dialog is
    // shown.
    ContentStoreUtils::DownloadAssetOrDoActionIfAlreadyLoaded("0/1_color.asset", open);
    EXPECT_EQ(opened, 1);

    ContentStoreUtils::DownloadAssetOrDoActionIfAlreadyLoaded("3/owl.asset", open);
    ASSERT_TRUE(Pump([&] { return shown.size() == 1; }));
    EXPECT_EQ(shown[0].key, "3/owl.asset");
    // The size comes from the file written by the fixture: "owl picture" has 11 characters.
    EXPECT_EQ(shown[0].size, 11);
    EXPECT_EQ(shown[0].state, DownloadDialogState::ReadyToDownload);

    LogCapture log;
    // An unknown key has no size to offer, so the dialog appears in its failed state and the
    // action does not run.
    ContentStoreUtils::DownloadAssetOrDoActionIfAlreadyLoaded("3/unknown.asset", open);
    ASSERT_TRUE(Pump([&] { return shown.size() == 2; }));
    EXPECT_EQ(shown[1].state, DownloadDialogState::NotLoaded);
    EXPECT_EQ(opened, 1);

    auto download = store->Download("3/owl.asset");
    ASSERT_TRUE(Pump([&] { return download.IsDone(); }));
    // The same key that led to the dialog before now runs the action, because its file is in the
    // cache; opened goes from 1 to 2.
    ContentStoreUtils::DownloadAssetOrDoActionIfAlreadyLoaded("3/owl.asset", open);
    ASSERT_TRUE(Pump([&] { return opened == 2; }));
    ContentStoreUtils::showDownloadDialog = nullptr;
}

}  // namespace

namespace {

TEST_F(RemoteDataUpdaterTest, DownloaderFetchesOnePreviewAtATimeInQueueOrder) {
    // The delay of 400 ms leaves a window in which a second, parallel request would show up in the
    // log.
    server.SetRule("/content/Previews/3/owl.png", R"({"mode":"slow","ms":400})");
    MakeScene(server.Url("content/"), false);  // the queue is driven by hand
    ASSERT_TRUE(Pump([&] { return GameSessionData::wasContentCatalogUpdated; }));
    auto owl = Item("owl"), heron = Item("heron");
    // No pass runs here to mark and queue the pictures, so the test does both itself.
    owl->isDownloading = heron->isDownloading = true;
    server.ClearRequestLog();
    std::vector<std::string> done;
    downloader->onItemDownloaded.Add([&](const Struct::XmlItem& item) { done.push_back(item.itemName); });
    downloader->Download(owl);
    downloader->Download(heron);
    // Once owl's request has arrived, its answer is still held back, which is the moment to see
    // that heron has not been asked for.
    ASSERT_TRUE(Pump([&] { return Requests("/content/Previews/3/owl.png") == 1; }));
    EXPECT_EQ(Requests("/content/Previews/3/heron.png"), 0);  // waits for the owl
    ASSERT_TRUE(Pump([&] { return done.size() == 2; }));
    EXPECT_EQ(done, (std::vector<std::string>{"owl", "heron"}));
    EXPECT_TRUE(owl->wasDownloaded && heron->wasDownloaded);
}

}  // namespace
