/*
 * These tests drive the document loader against a local HTTP server whose answers are set per
 * path, then compare the cached files, the session flags, the log lines and the server's request
 * counts. The fixture replaces the step that reads the documents with a counter, and a rise in
 * that counter marks the hand-over from loading to reading. The session flags are static and
 * outlive a single run, so they also decide which documents a second run requests. Several tests
 * rely on this by running the loader twice within one test.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "src/remote/XmlLoader.h"
#include "src/remote/tests/RemoteTestScene.h"

using namespace Vellumink;
using namespace Vellumink::Remote;
using Engine::LogCapture;
using Engine::LogLevel;
using Struct::GameSessionData;
namespace fs = std::filesystem;

namespace {

class XmlLoaderTest : public ::testing::Test, protected Remote::Test::RemoteTestBase {
protected:
    XmlLoaderTest() {
        auto& object = world.CreateObject("GameManager");
        checker = &object.AddComponent<SimpleInternetChecker>();
        // The probe and the three documents are all served by the same test server, so a test can
        // take the probe offline alone by changing only this address.
        checker->serverUrl = server.Url();
        loader = &object.AddComponent<XmlLoader>();
        loader->internetChecker = checker;
        loader->xmlTagsUrlAndroid = server.Url("docs/my_tags.xml");
        loader->xmlDataUrlAndroid = server.Url("docs/my_data.xml");
        loader->jsonConfigsUrl = server.Url("docs/my_configs.json");
        // This stands in for the reading steps and samples the data flag at the moment of the
        // call. Sampling it later would not work, because the data download may have ended by the
        // time a test looks.
        loader->loadLocalItemsData = [this] {
            ++readingStarts;
            dataDownloadingAtHandOver = GameSessionData::isXmlDataFileDownloading;
        };
        loader->reportTagsLoadFailed = [this](const std::string& error) { analytics.push_back(error); };
        app.Step(1.0 / 60.0);  // start the components
    }

    // Runs one complete load and can be called repeatedly in a test, because it waits for the
    // counter to pass its value at entry rather than a fixed number. A failed ASSERT here returns
    // from this helper only, so the calling test carries on with its remaining checks and cleanup.
    void RunLoader() {
        int before = readingStarts;
        loader->LoadXmlData();
        ASSERT_TRUE(Pump([&] { return readingStarts > before; }));
        // Let the downloads that are not awaited end too.
        ASSERT_TRUE(Pump([] {
            // The hand-over waits for the tags alone, so without this second wait a test could
            // look at the data and configuration files while they are still being fetched.
            return !GameSessionData::isXmlDataFileDownloading &&
                   !GameSessionData::isJsonConfigsFileDownloading;
        }));
    }

    // Fills the cache with texts that differ from the served documents, so a comparison shows
    // whether a file was replaced or kept.
    void SeedCache() {
        Vk::Test::WriteText(dir / "data/my_tags.xml", "<tags><tag categoryId=\"9\">cached</tag></tags>");
        Vk::Test::WriteText(dir / "data/my_data.xml", "<data><picture name=\"cached\"/></data>");
        Vk::Test::WriteText(dir / "data/my_configs.json", "{\"cached\": true}");
    }

    std::string Cached(const char* name) { return Vk::Test::ReadText(dir / "data" / name); }

    SimpleInternetChecker* checker = nullptr;
    XmlLoader* loader = nullptr;
    int readingStarts = 0;
    bool dataDownloadingAtHandOver = false;
    std::vector<std::string> analytics;
};

TEST_F(XmlLoaderTest, OfflineFirstStartWritesNothingAndHandsOver) {
    // Replaces the address set in the constructor. The document addresses still point to the live
    // server, so the zero request count at the end shows that the downloads were not attempted,
    // rather than attempted and failed.
    checker->serverUrl = DeadUrl();
    LogCapture log;
    RunLoader();
    EXPECT_FALSE(GameSessionData::isInternetAvailable);
    // Being offline is an ordinary state: a warning, no error line.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No internet access"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_FALSE(GameSessionData::isXmlTagsFileDownloading);
    EXPECT_FALSE(GameSessionData::isXmlDataFileDownloading);
    EXPECT_FALSE(GameSessionData::isJsonConfigsFileDownloading);
    EXPECT_EQ(readingStarts, 1);
    EXPECT_FALSE(fs::exists(dir / "data/my_tags.xml"));
    EXPECT_FALSE(fs::exists(dir / "data/my_data.xml"));
    EXPECT_FALSE(fs::exists(dir / "data/my_configs.json"));
    EXPECT_EQ(Requests("/docs/my_tags.xml"), 0);
}

TEST_F(XmlLoaderTest, GoodDownloadsReplaceTheCache) {
    SeedCache();
    LogCapture log;
    RunLoader();
    EXPECT_TRUE(GameSessionData::isInternetAvailable);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Internet access is available"));
    EXPECT_EQ(Cached("my_tags.xml"), Remote::Test::TagsXml);
    EXPECT_EQ(Cached("my_data.xml"), Remote::Test::DataXml);
    EXPECT_EQ(Cached("my_configs.json"), Remote::Test::ConfigsJson);
    EXPECT_TRUE(GameSessionData::wasXmlTagsFileDownloaded);
    EXPECT_TRUE(GameSessionData::wasXmlDataFileDownloaded);
    EXPECT_TRUE(GameSessionData::wasJsonConfigsFileDownloaded);
    EXPECT_FALSE(GameSessionData::isXmlTagsFileDownloading);
    for (const char* m :
         {"Load Tags xml - Success", "Load Data xml - Success", "Load Configs json - Success"}) {
        EXPECT_TRUE(log.Contains(LogLevel::Info, m)) << m;
    }
    EXPECT_TRUE(analytics.empty());
}

TEST_F(XmlLoaderTest, OnlyTheTagsDownloadIsAwaitedBeforeTheReadingSteps) {
    // The 1.5 second delay keeps the data download running well past the arrival of the tags, so
    // the flag sampled at the hand-over must still be true.
    server.SetRule("/docs/my_data.xml", R"({"mode":"slow","ms":1500})");
    int before = readingStarts;
    loader->LoadXmlData();
    ASSERT_TRUE(Pump([&] { return readingStarts > before; }));
    EXPECT_TRUE(GameSessionData::wasXmlTagsFileDownloaded);
    EXPECT_TRUE(dataDownloadingAtHandOver);
    ASSERT_TRUE(Pump([] { return !GameSessionData::isXmlDataFileDownloading; }));
    EXPECT_TRUE(GameSessionData::wasXmlDataFileDownloaded);
}

TEST_F(XmlLoaderTest, FailedOrUnreadableDownloadsKeepTheCache) {
    // One row is one kind of bad answer: rule is what the server does for all three documents, and
    // error is a fragment that must appear in an error line.
    struct Case {
        const char* name;
        std::string rule;
        std::string error;
    };
    const Case cases[] = {
        {"server error", R"({"mode":"status","status":500})", "500"},
        {"not found", R"({"mode":"status","status":404})", "404"},
        {"cut short", R"({"mode":"cut","bytes":20})", ""},
        {"captive portal page", R"({"mode":"text","text":"<html><body>Log in to the Wi-Fi</body></html>"})",
         ""},
        {"not a document", R"({"mode":"text","text":"{\"oops\": 1}"})", ""},
        {"the other document", R"({"mode":"file","file":"docs/my_configs.json"})", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flags must be cleared between rows. A row whose answer is valid JSON can leave the
        // configuration marked as downloaded, and a document marked that way is not requested in
        // the next run.
        GameSessionData::ResetForTesting();
        // Seeded again for each row, since a row that serves a JSON object may have overwritten
        // the cached configuration.
        SeedCache();
        analytics.clear();
        server.ClearRules();
        for (const char* doc : {"/docs/my_tags.xml", "/docs/my_data.xml", "/docs/my_configs.json"}) {
            server.SetRule(doc, c.rule);
        }
        LogCapture log;
        RunLoader();
        EXPECT_EQ(Cached("my_tags.xml"), "<tags><tag categoryId=\"9\">cached</tag></tags>");
        EXPECT_EQ(Cached("my_data.xml"), "<data><picture name=\"cached\"/></data>");
        // Both still make a configuration: a JSON object.
        bool configReads =
            std::string(c.name) == "the other document" || std::string(c.name) == "not a document";
        // Four of the six rows reach these checks. The other two serve a JSON object, which is
        // acceptable as a configuration though not as tags or data.
        if (!configReads) {
            EXPECT_EQ(Cached("my_configs.json"), "{\"cached\": true}");
            EXPECT_FALSE(GameSessionData::wasJsonConfigsFileDownloaded);
            EXPECT_TRUE(log.Contains(LogLevel::Error, "Load Config json - "));
        }
        EXPECT_FALSE(GameSessionData::wasXmlTagsFileDownloaded);
        EXPECT_FALSE(GameSessionData::wasXmlDataFileDownloaded);
        EXPECT_FALSE(GameSessionData::isXmlTagsFileDownloading);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Load Tags xml - "));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Load Data xml - "));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
        EXPECT_FALSE(log.Contains("Load Tags xml - Success"));
        // All three downloads may fail in a row, yet one report is expected, because the callback
        // belongs to the tags download. The list is emptied at the start of each row.
        ASSERT_EQ(analytics.size(), 1u);
        // The counter is not reset between rows, so it must equal the row's index plus one: 1
        // after the first row and 6 after the last. A failed download therefore still hands over
        // exactly once.
        EXPECT_EQ(readingStarts, 0 + (&c - cases) + 1);
    }
}

TEST_F(XmlLoaderTest, NeverAnsweringServerIsCutAtTheFourSecondLimit) {
    SeedCache();
    server.SetRule("/docs/my_tags.xml", R"({"mode":"hang"})");
    LogCapture log;
    auto start = std::chrono::steady_clock::now();
    loader->LoadXmlData();
    // The wait of 10 seconds is longer than the limit under test, so a loader that cuts off too
    // late fails on the elapsed time below instead of ending the wait first.
    ASSERT_TRUE(Pump([&] { return readingStarts == 1; }, 10));
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The range leaves 0.1 seconds below the four-second limit for timer granularity and 2 seconds
    // above it for a slow machine.
    EXPECT_GE(elapsed, 3.9);
    EXPECT_LT(elapsed, 6.0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Load Tags xml - Request timeout"));
    EXPECT_EQ(Cached("my_tags.xml"), "<tags><tag categoryId=\"9\">cached</tag></tags>");
    EXPECT_FALSE(GameSessionData::isXmlTagsFileDownloading);
}

TEST_F(XmlLoaderTest, SecondMenuStartSendsNoDocumentRequests) {
    RunLoader();
    // The fixture's reading step deserialises nothing, so these flags are set by hand. Otherwise
    // the closing checks would pass without the loader having cleared them.
    GameSessionData::wasTagsDeserialised = GameSessionData::wasDataDeserialised = true;
    GameSessionData::wasConfigsDeserialised = true;
    // Drops the first run's requests, so the counts below cover the second run alone.
    server.ClearRequestLog();
    RunLoader();
    EXPECT_EQ(readingStarts, 2);
    for (const char* doc : {"/docs/my_tags.xml", "/docs/my_data.xml", "/docs/my_configs.json"}) {
        EXPECT_EQ(Requests(doc), 0) << doc;
    }
    // The reading steps will run again.
    EXPECT_FALSE(GameSessionData::wasTagsDeserialised);
    EXPECT_FALSE(GameSessionData::wasDataDeserialised);
    EXPECT_FALSE(GameSessionData::wasConfigsDeserialised);
}

// The retry is decided per document: after the 503 the data is requested once more, while the
// tags, which arrived in the first run, are not.
TEST_F(XmlLoaderTest, FailedDocumentIsTriedAgainAtTheNextStart) {
    server.SetRule("/docs/my_data.xml", R"({"mode":"status","status":503})");
    RunLoader();
    EXPECT_FALSE(GameSessionData::wasXmlDataFileDownloaded);
    server.ClearRules();
    server.ClearRequestLog();
    RunLoader();
    EXPECT_TRUE(GameSessionData::wasXmlDataFileDownloaded);
    EXPECT_EQ(Requests("/docs/my_data.xml"), 1);
    EXPECT_EQ(Requests("/docs/my_tags.xml"), 0);
}

TEST_F(XmlLoaderTest, ProbeAnsweredWith404MeansOffline) {
    server.SetRule("/vellumink-data/internet_checker.txt", R"({"mode":"status","status":404})");
    int checked = 0;
    // The event is static and the handler refers to a local variable, so it has to be removed
    // before the test returns.
    auto id = SimpleInternetChecker::onInternetChecked.Add([&] { ++checked; });
    LogCapture log;
    RunLoader();
    SimpleInternetChecker::onInternetChecked.Remove(id);
    EXPECT_FALSE(GameSessionData::isInternetAvailable);
    EXPECT_EQ(checked, 1);
    // A server that answers with an error is a fault: one error line that says what it said.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No internet access: the content server's probe"));
    EXPECT_EQ(Requests("/docs/my_tags.xml"), 0);
    EXPECT_FALSE(fs::exists(dir / "data/my_tags.xml"));
}

TEST_F(XmlLoaderTest, OfflineDataConfigurationSkipsTheDownloads) {
    Configs::GameConfig config;
    config.useOfflineData = true;
    // The active configuration is a pointer to a local object, so it must be set back to null
    // before the object goes out of scope. The later tests would otherwise read a dead object.
    Configs::GameConfig::SetActive(&config);
    RunLoader();
    EXPECT_EQ(Requests("/docs/my_tags.xml"), 0);
    EXPECT_FALSE(GameSessionData::isXmlTagsFileDownloading);
    EXPECT_EQ(readingStarts, 1);
    Configs::GameConfig::SetActive(nullptr);
}

// No load is run here: the paths must already be set once the constructor's single frame has
// started the components.
TEST_F(XmlLoaderTest, LocalPathsAreInTheDataFolder) {
    EXPECT_EQ(loader->localTagsPath, dir / "data/my_tags.xml");
    EXPECT_EQ(loader->localDataPath, dir / "data/my_data.xml");
    EXPECT_EQ(loader->localConfigPath, dir / "data/my_configs.json");
}

}  // namespace

namespace {

// The second call comes one frame after the first, while the 400 ms answer is still pending, so
// both probes would report if the first were not stopped.
TEST_F(XmlLoaderTest, ANewProbeStopsTheOneUnderWay) {
    server.SetRule("/vellumink-data/internet_checker.txt", R"({"mode":"slow","ms":400})");
    int checked = 0;
    auto id = SimpleInternetChecker::onInternetChecked.Add([&] { ++checked; });
    checker->CheckInternetAccess();
    app.Step(1.0 / 60.0);
    checker->CheckInternetAccess();
    ASSERT_TRUE(Pump([&] { return checked > 0; }));
    // The condition never becomes true, so this simply runs frames for 0.6 seconds, longer than
    // the 0.4 second answer, and its result is ignored.
    Pump([] { return false; }, 0.6);  // the first probe's answer would have come by now
    SimpleInternetChecker::onInternetChecked.Remove(id);
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(GameSessionData::isInternetAvailable);
    EXPECT_EQ(client.ActiveCount(), 0);  // the stopped probe's request was released
}

}  // namespace
