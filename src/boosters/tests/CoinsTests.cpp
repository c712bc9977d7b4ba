/*
 * Checks the coin balance from the manager through the preference store to the on-screen counter.
 * Each test builds its own fixture, and Coins() starts the managers only when called, so a test
 * can prepare the stored file first. The cases cover storing and reading back, unusable stored
 * values, the connectivity check on buying, and when the counter refreshes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "src/boosters/CoinsCounter.h"
#include "src/core/CoinsManager.h"
#include "src/core/tests/CoreTestSupport.h"

using namespace Vellumink;
using Core::CoinsManager;
using Engine::Preferences;

namespace {

struct CoinsFixture : Core::Test::ControllerFixture {
    CoinsManager& Coins() {
        gm->InitManagers();
        Step();
        return *gm->coinsManager;
    }
    static std::string PrefsText() { return Vk::Test::ReadText(Preferences::Shared().File()); }
};

}  // namespace

TEST(CoinsManagerTest, TheBalanceIsStoredAtEveryChangeAndReadBack) {
    CoinsFixture f;
    auto& coins = f.Coins();
    EXPECT_EQ(CoinsManager::Current(), &coins);
    EXPECT_EQ(coins.GetCoins(), 0);
    EXPECT_FALSE(Preferences::Shared().HasKey("CoinsKey"));  // nothing written before a change

    // -1 is not a balance the manager would report, so a later 5 proves that the event ran; 15 -
    // 10 gives that 5.
    int seen = -1;
    coins.onCoinsChanged.Add([&](int v) { seen = v; });
    coins.AddCoins(15);
    EXPECT_EQ(Preferences::Shared().GetInt("CoinsKey"), 15);
    coins.SubtractCoins(10);
    EXPECT_EQ(coins.GetCoins(), 5);
    EXPECT_EQ(seen, 5);
    // Reloading drops the values held in memory, so the next check shows that the balance reached
    // the file.
    Preferences::Shared().Reload();
    EXPECT_EQ(Preferences::Shared().GetInt("CoinsKey"), 5);

    // A second manager starts from the store alone, which shows that the balance does not live
    // only in the first one.
    CoinsManager again;
    again.Init();
    EXPECT_EQ(again.GetCoins(), 5);
    // Spending more than there is never leaves a negative balance behind.
    coins.SubtractCoins(9);
    // 5 - 9 would be -4; the balance stops at 0 instead.
    EXPECT_EQ(coins.GetCoins(), 0);
}

TEST(CoinsManagerTest, AnUnusableStoredBalanceReadsAsZeroAndStaysUntilAChange) {
    struct Case {
        const char* json;
        const char* log;
    };
    // The first two values are whole numbers beyond either end of the accepted range, the last two
    // are not whole numbers at all; each kind has its own warning.
    const Case cases[] = {
        {R"({"CoinsKey": -4})", "outside"},
        {R"({"CoinsKey": 2000000000})", "outside"},
        {R"({"CoinsKey": "lots"})", "not a whole number"},
        {R"({"CoinsKey": 3.5})", "not a whole number"},
    };
    for (const auto& c : cases) {
        CoinsFixture f;
        Vk::Test::WriteText(Preferences::Shared().File(), c.json);
        Preferences::Shared().Reload();
        // The capture must begin before Coins(), because the stored balance is read and the
        // warning logged while the managers start.
        Engine::LogCapture log;
        auto& coins = f.Coins();
        EXPECT_EQ(coins.GetCoins(), 0) << c.json;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.log)) << c.json;
        // Other keys may be written at start (analytics stores the start version).
        EXPECT_EQ(nlohmann::json::parse(CoinsFixture::PrefsText())["CoinsKey"],
                  nlohmann::json::parse(c.json)["CoinsKey"])
            << "written back without a change";
        // The unusable value counted as 0, so adding 1 stores exactly 1 and replaces it.
        coins.AddCoins(1);
        EXPECT_EQ(Preferences::Shared().GetInt("CoinsKey"), 1) << c.json;
    }
}

TEST(CoinsManagerTest, BuyingAPictureAsksTheConnectivityCheck) {
    CoinsFixture f;
    auto& coins = f.Coins();
    auto& config = f.gm->config();
    int success = 0, failure = 0;
    config.onBuyPictureForCoinsSuccess.Add([&] { ++success; });
    config.onBuyPictureForCoinsFailed.Add([&] { ++failure; });
    Struct::GameSessionData::isInternetAvailable = false;
    coins.BuyPictureForCoins();
    EXPECT_EQ(success, 0);
    EXPECT_EQ(failure, 1);
    Struct::GameSessionData::isInternetAvailable = true;
    coins.BuyPictureForCoins();
    EXPECT_EQ(success, 1);
    // The failure count stays at 1, so the successful purchase raised only its own event.
    EXPECT_EQ(failure, 1);
}

TEST(CoinsCounterTest, ShowsTheBalanceWhenEnabledAndAnyNumberWhenSet) {
    CoinsFixture f;
    auto& coins = f.Coins();
    coins.AddCoins(42);
    Boosters::CoinsCounter* counter = nullptr;
    Engine::Text* text = nullptr;
    {
        Engine::World::BuildScope scope(f.world);
        auto& object = f.world.CreateObject("Counter");
        text = &object.AddComponent<Engine::Text>();
        counter = &object.AddComponent<Boosters::CoinsCounter>();
        // The text is bound inside the build scope, before the step, so the counter already has it
        // when it is first enabled.
        counter->counterText.Reset(text);
    }
    f.Step();
    EXPECT_EQ(text->text, "42");
    coins.AddCoins(1);
    EXPECT_EQ(text->text, "42");  // it does not follow by itself
    counter->SetCount(1234567);
    EXPECT_EQ(text->text, "1234567");
    // Switching the object off and on runs OnEnable again, which replaces the number set by hand
    // with the real balance, 42 + 1 = 43.
    counter->GetSceneObject().SetActive(false);
    counter->GetSceneObject().SetActive(true);
    EXPECT_EQ(text->text, "43");
}
