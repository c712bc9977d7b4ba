/*
 * Runs PromoLoader against a local server that holds two promo lists and one image file. The
 * requests are asynchronous, so the tests start one, pump the application until a callback or log
 * line appears, and then check what was delivered. Failures show up as warnings in the log while
 * the caller's callback stays silent. The decoder and the start event are static members of
 * PromoLoader, so whatever a test hooks into them has to be taken out again.
 */
#include <gtest/gtest.h>

#include "src/remote/PromoLoader.h"
#include "src/remote/tests/RemoteTestScene.h"

using namespace Vellumink;
using namespace Vellumink::Remote;
using Engine::LogCapture;
using Engine::LogLevel;

namespace {

class PromoLoaderTest : public ::testing::Test, protected Remote::Test::RemoteTestBase {
protected:
    PromoLoaderTest() {
        Vk::Test::WriteText(server.Root() / "promo/google/data.json",
                            R"({"items":[{"icon":"paint.png","app":"com.example.paint","name":"Paint"}]})");
        Vk::Test::WriteText(server.Root() / "promo/gallery/data.json",
                            R"({"items":[{"icon":"g.png","app":"com.example.gallery","name":"Gallery"}]})");
        Vk::Test::WriteText(server.Root() / "promo/google/paint.png", "PNGBYTES");
        promo = &world.CreateObject("GameManager").AddComponent<PromoLoader>();
        // One folder address ends in a slash and the other does not; both have to lead to the
        // data.json inside the folder.
        promo->promoDirUrlGoogle = server.Url("promo/google/");
        promo->promoDirUrlAppGallery = server.Url("promo/gallery");
        app.Step(1.0 / 60.0);
    }
    // The decoder is static and would outlive the test, still holding references to that test's
    // local variables.
    ~PromoLoaderTest() override { PromoLoader::decodeTexture = nullptr; }

    PromoLoader* promo = nullptr;
};

TEST_F(PromoLoaderTest, LoadsTheListOnceAndThenAnswersAtOnce) {
    int started = 0;
    // This event is static too, and the handler refers to a local counter, hence the Remove at the
    // end.
    auto id = PromoLoader::onLoadPromoStarted.Add([&] { ++started; });
    std::vector<std::string> apps;
    LogCapture log;
    promo->StartDownloadPromoStruct([&](const PromoStruct& list) { apps.push_back(list.items.at(0).app); });
    ASSERT_TRUE(Pump([&] { return !apps.empty(); }));
    EXPECT_EQ(apps, std::vector<std::string>{"com.example.paint"});
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Success promo struct download"));

    // Nothing is pumped between this call and the check, so the callback must run inside the call.
    // The start event and the request count both stay at 1.
    promo->StartDownloadPromoStruct([&](const PromoStruct& list) { apps.push_back(list.items.at(0).name); });
    EXPECT_EQ(apps.size(), 2u);  // at once
    EXPECT_EQ(apps[1], "Paint");
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Requests("/promo/google/data.json"), 1);
    PromoLoader::onLoadPromoStarted.Remove(id);
}

TEST_F(PromoLoaderTest, TheAppGalleryBuildUsesItsOwnFolder) {
    Configs::GameConfig config;
    config.SetBuildMarket(Configs::BuildMarket::AppGallery);
    Configs::GameConfig::SetActive(&config);
    std::string app;
    promo->StartDownloadPromoStruct([&](const PromoStruct& list) { app = list.items.at(0).app; });
    ASSERT_TRUE(Pump([&] { return !app.empty(); }));
    EXPECT_EQ(app, "com.example.gallery");
    Configs::GameConfig::SetActive(nullptr);
}

TEST_F(PromoLoaderTest, FailedOrUnreadableListCallsNothingAndIsTriedAgain) {
    // The first rule fails at the HTTP level; the second delivers a body that is not JSON.
    for (const char* rule : {R"({"mode":"status","status":500})", R"({"mode":"text","text":"<html>"})"}) {
        SCOPED_TRACE(rule);
        server.SetRule("/promo/google/data.json", rule);
        // With the log emptied, a count of 1 below belongs to this round's request.
        server.ClearRequestLog();
        bool called = false;
        LogCapture log;
        promo->StartDownloadPromoStruct([&](const PromoStruct&) { called = true; });
        ASSERT_TRUE(Pump(
            [&] { return Requests("/promo/google/data.json") == 1 && log.Count(LogLevel::Warning) > 0; }));
        // One more step gives a wrongly queued callback the chance to run before the check.
        app.Step(1.0 / 60.0);
        EXPECT_FALSE(called);
        // A failure leaves no list behind, so a later call has nothing to answer from and asks the
        // server again.
        EXPECT_EQ(promo->promoStruct, nullptr);
    }
    server.ClearRules();
    bool called = false;
    promo->StartDownloadPromoStruct([&](const PromoStruct&) { called = true; });
    ASSERT_TRUE(Pump([&] { return called; }));
}

TEST_F(PromoLoaderTest, ImagesAreDecodedByThePluggedInDecoder) {
    std::string decoded;
    PromoLoader::decodeTexture = [&](std::span<const std::uint8_t> bytes, const std::string& name) {
        decoded = std::string(bytes.begin(), bytes.end()) + " from " + name;
        return Engine::TextureLoad{nullptr, name + ": not a PNG"};
    };
    bool called = false;
    LogCapture log;
    promo->StartDownloadingSprite(server.Url("promo/google/paint.png"), [&](auto) { called = true; });
    ASSERT_TRUE(Pump([&] { return !decoded.empty(); }));
    app.Step(1.0 / 60.0);
    EXPECT_EQ(decoded, "PNGBYTES from " + server.Url("promo/google/paint.png"));
    EXPECT_FALSE(called);  // the decoder refused it
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not a PNG"));

    // Here the failure comes before decoding: the file does not exist, and the status code has to
    // appear in the warning.
    promo->StartDownloadingSprite(server.Url("promo/google/missing.png"), [&](auto) { called = true; });
    ASSERT_TRUE(Pump([&] { return log.Contains(LogLevel::Warning, "404"); }));
    EXPECT_FALSE(called);
}

}  // namespace
