/*
 * Follows CommonUtils::LoadColoring from the menu to the coloring scene: the session data it
 * fills, the start it reports to listeners and the scene change, with and without a cover. The
 * fixture supplies stub scenes and a catalogue of one picture. Scene changes are looked at after
 * app.Step, while session data and reports are checked straight after the call. The session data,
 * the catalogue and the transition hooks are shared by the process, so TearDown resets them.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "src/configs/GameConfig.h"
#include "src/struct/Categories.h"
#include "src/struct/GameSessionData.h"
#include "src/utils/CommonUtils.h"

using namespace Vellumink;
using Struct::GameSessionData;
using Utils::CommonUtils;

namespace {

// Copies the session's picture name at Start, so a test can tell that the picture was set before
// the scene's components started; "(none)" would mean it was not.
struct ColoringStub : Engine::Component {
    static inline std::string openedName;
    void Start() override { openedName = GameSessionData::Item ? GameSessionData::Item->itemName : "(none)"; }
};

class LoadColoringTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameSessionData::ResetForTesting();
        // The name is static and would otherwise carry over from the test before.
        ColoringStub::openedName.clear();
        world.RegisterScene("MenuScene", [](Engine::Scene& s) { s.CreateObject("Menu"); });
        world.RegisterScene("ColoringScene", [](Engine::Scene& s) {
            s.CreateObject("Controller").AddComponent<ColoringStub>();
        });
        world.LoadSceneNow("MenuScene");

        auto tags = Struct::ReadTagsDocument(R"(<tags><tag categoryId="1">flowers</tag></tags>)", "t");
        // The tags come first because they create category 1, to which the picture "rose" refers
        // when the data is filled in.
        auto root = Struct::Categories::BuildFromTags(tags.value);
        root->FillFromData(
            Struct::ReadDataDocument(R"(<data><picture name="rose" category="1" type="Coins"/></data>)", "d")
                .value);
        Struct::Items::SetCurrent(root);
        started =
            CommonUtils::PictureStarted().Add([this](const std::string& collection, const std::string& item,
                                                     const std::string& type, const std::string& place) {
                reports.push_back(collection + "|" + item + "|" + type + "|" + place);
            });
    }
    void TearDown() override {
        // The listener captures this fixture, so it must be gone before the fixture is destroyed.
        CommonUtils::PictureStarted().Remove(started);
        // The hooks of a test capture its local variables by reference, and those no longer exist
        // at this point.
        CommonUtils::SceneTransition() = {};
        Struct::Items::SetCurrent(nullptr);
        GameSessionData::ResetForTesting();
    }
    // Each name ends in a semicolon, so "ColoringScene;" also proves that no second scene is
    // loaded.
    std::string SceneNames() {
        std::string out;
        for (int i = 0; i < world.SceneCount(); ++i)
            out += world.GetSceneAt(i).Name() + ";";
        return out;
    }

    // Must stay declared before world, which is initialised from it; members are initialised in
    // the order of declaration.
    Engine::Application app;
    Engine::World& world = app.GetWorld();
    std::vector<std::string> reports;
    Engine::ListenerId started = 0;
};

}  // namespace

TEST_F(LoadColoringTest, OpensTheColoringSceneAsTheOnlySceneWithoutACover) {
    CommonUtils::LoadColoring(1, "rose", "DailyPic");
    EXPECT_EQ(GameSessionData::CollectionId, 1);
    EXPECT_EQ(GameSessionData::CollectionName, "flowers");
    ASSERT_NE(GameSessionData::Item, nullptr);
    EXPECT_EQ(GameSessionData::Type(), Struct::ItemType::Coins);
    EXPECT_EQ(reports, (std::vector<std::string>{"flowers|rose|Coins|DailyPic"}));
    app.Step(1.0 / 60);
    app.Step(1.0 / 60);
    EXPECT_EQ(SceneNames(), "ColoringScene;");
    EXPECT_EQ(ColoringStub::openedName, "rose");
}

TEST_F(LoadColoringTest, AMissingPictureOpensWithABareEntry) {
    // Neither collection 3 nor "ghost" is in the catalogue, so the collection name is empty and
    // the type is reported as Free.
    CommonUtils::LoadColoring(3, "ghost", "PreviewInFinish");
    EXPECT_EQ(GameSessionData::CollectionName, "");
    EXPECT_EQ(GameSessionData::Item->itemName, "ghost");
    EXPECT_EQ(GameSessionData::Item->offset, 0.0f);
    EXPECT_EQ(reports, (std::vector<std::string>{"|ghost|Free|PreviewInFinish"}));
}

TEST_F(LoadColoringTest, WaitsForTheCoverAndUsesTheConfiguredSceneName) {
    Configs::GameConfig config;
    config.scenesConfig.coloringScene = "OtherColoring";
    Configs::GameConfig::SetActive(&config);
    world.RegisterScene("OtherColoring", [](Engine::Scene& s) { s.CreateObject("Other"); });
    std::vector<std::string> steps;
    std::function<void()> covered;
    auto& t = CommonUtils::SceneTransition();
    t.hideSharedDialogs = [&] { steps.push_back("hide dialogs"); };
    // Keeps the callback instead of calling it, which lets the test look at the state while the
    // cover is not yet complete.
    t.cover = [&](std::function<void()> onCovered) {
        steps.push_back("cover");
        covered = std::move(onCovered);
    };
    t.hideCover = [&] { steps.push_back("hide cover"); };

    CommonUtils::LoadColoring(1, "rose", "grid");
    EXPECT_EQ(steps, (std::vector<std::string>{"hide dialogs", "cover"}));
    // Only the hooks have run so far: the session data and the scene change both wait for the
    // callback.
    EXPECT_EQ(GameSessionData::Item, nullptr);
    app.Step(1.0 / 60);
    EXPECT_EQ(SceneNames(), "MenuScene;");
    covered();
    // The cover is told to hide within the callback itself, before the step after which the new
    // scene is seen.
    EXPECT_EQ(steps.back(), "hide cover");
    app.Step(1.0 / 60);
    EXPECT_EQ(SceneNames(), "OtherColoring;");
    // The configuration is a local variable, so the active pointer must be cleared before it goes
    // out of scope.
    Configs::GameConfig::SetActive(nullptr);
}
