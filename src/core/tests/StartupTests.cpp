// The controller's own start: one instance, the configuration it makes active, the session
// count, the managers it makes, and the consent request's timing.
#include <gtest/gtest.h>

#include "src/core/ContentServerConfig.h"
#include "src/core/tests/CoreTestSupport.h"
#include "src/struct/CommonStrings.h"

namespace Vellumink::Core::Test {
namespace {

using Struct::GameSessionData;

// Takes the place of a real consent manager and counts calls. It opens no dialog, so a test can
// tell a consent request that is being held back from one that was passed on.
struct CountingConsent : ConsentManagerBase {
    int checks = 0, shows = 0;
    void CheckConsent() override { ++checks; }
    void ShowConsentDialogIfNeeded() override { ++shows; }
};

TEST(ControllerStart, ASecondControllerDestroysItsOwnObject) {
    ControllerFixture f;
    GameManager* first = GameManager::Instance();
    ASSERT_EQ(first, f.gm);
    EXPECT_EQ(Configs::GameConfig::Active(), &first->config());
    GameManager* second = nullptr;
    {
        Engine::World::BuildScope scope(f.world);
        second = &f.world.CreateObject("Another").AddComponent<GameManager>();
    }
    // The survivor is checked only after a step, so the test does not ask the second object to be
    // gone at the moment it is added.
    f.Step();
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(f.world.FindObjectsOfType<GameManager>().size(), 1u);
    (void)second;
    // Counted once, by the instance.
    EXPECT_EQ(Engine::Preferences::Shared().GetInt(Struct::CommonStrings::SessionIdKey, 0), 1);
}

TEST(ControllerStart, MakesAnalyticsAndTheUiManagerAndChecksConsent) {
    ControllerFixture f;
    CountingConsent* consent = nullptr;
    {
        Engine::World::BuildScope scope(f.world);
        consent = &f.gm->GetSceneObject().AddComponent<CountingConsent>();
    }
    // Attached before the step, because the single check expected below has to happen during it.
    f.gm->consentManager.Reset(consent);
    f.Step();
    EXPECT_TRUE(f.gm->analytics);
    EXPECT_TRUE(f.gm->analytics->IsActive());
    EXPECT_TRUE(f.gm->uiManager);
    EXPECT_EQ(consent->checks, 1);

    // Before the first scene shows, the consent request waits for it; afterwards it is at once.
    f.gm->TryShowConsentDialog();
    // The request is held, not dropped: shows stays 0 here and becomes 1 on ShowFirstScene, with
    // no second call to TryShowConsentDialog.
    EXPECT_EQ(consent->shows, 0);
    f.gm->uiManager->ShowFirstScene();
    EXPECT_EQ(consent->shows, 1);
    f.gm->uiManager->ShowFirstScene();  // the action ran once and was cleared
    EXPECT_EQ(consent->shows, 1);
    GameSessionData::MenuWasLoaded = true;
    f.gm->TryShowConsentDialog();
    EXPECT_EQ(consent->shows, 2);
}

TEST(ControllerStart, UpdateIsAvailableWhenTheMarketVersionIsHigher) {
    ControllerFixture f;
    f.gm->config().SetConfigsJson(R"({"version": {"google": 999999999}})");
    EXPECT_TRUE(f.gm->hasUpdate());
    // The same configuration object is loaded again, so the second answer must come from the new
    // JSON and not from a remembered result.
    f.gm->config().SetConfigsJson(R"({"version": {"google": 0}})");
    EXPECT_FALSE(f.gm->hasUpdate());
}

}  // namespace
}  // namespace Vellumink::Core::Test

namespace Vellumink::Core::Test {
namespace {

TEST(ContentServer, TheSettingNamesTheDocumentsAndTheFlagReplacesItsHost) {
    Vk::Test::TempDir dir;
    Vk::Test::WriteText(dir / "server.json",
                        R"({"contentServer": "https://cdn.example.org/app", "tagsPath": "/t.xml"})");
    auto config = ContentServerConfig::Load(dir / "server.json");
    EXPECT_EQ(config.TagsUrl(), "https://cdn.example.org/app/t.xml");
    EXPECT_EQ(config.DataUrl(), "https://cdn.example.org/app/vellumink-data/my_data.xml");
    // The override ends in a slash and the expected addresses have no doubled one. The path part
    // of the setting is gone from them too, so the whole base is replaced.
    ContentServerConfig::SetServerOverride("http://127.0.0.1:8000/");
    config = ContentServerConfig::Load(dir / "server.json");
    // Cleared before the addresses are read, which shows that Load copied the override into
    // config. Left set, it would also affect the later Load of the broken file.
    ContentServerConfig::SetServerOverride({});
    EXPECT_EQ(config.ConfigsUrl(), "http://127.0.0.1:8000/vellumink-data/my_configs.json");
    EXPECT_EQ(config.ContentUrl(), "http://127.0.0.1:8000/content/");
    // A broken file keeps the defaults.
    Vk::Test::WriteText(dir / "broken.json", "{\"contentServer\": ");
    EXPECT_EQ(ContentServerConfig::Load(dir / "broken.json").contentServer,
              ContentServerConfig{}.contentServer);
}

}  // namespace
}  // namespace Vellumink::Core::Test
