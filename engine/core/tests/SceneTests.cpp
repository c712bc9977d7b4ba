/*
 * Checks how a world loads, replaces and unloads scenes. The fixture registers three small scenes,
 * and the tests load them at once with LoadSceneNow or queue a change that lands during Step.
 * Names() shows which scenes are loaded, while static counters in the two components record
 * destruction and singleton start-up, so they can be read after the objects are gone.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"

using namespace Engine;

namespace {

struct Marker : Component {
    static inline int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};

struct Manager : Singleton<Manager> {
    static inline int awakes = 0;
    void OnSingletonAwake() override { ++awakes; }
};

class SceneTest : public ::testing::Test {
protected:
    // The counters are static and outlive each fixture, so without this reset one test's counts
    // would leak into the next.
    void SetUp() override {
        Marker::destroyed = 0;
        Manager::awakes = 0;
        world.RegisterScene("Start", [](Scene& s) {
            s.CreateObject("Controller").AddComponent<Manager>();
            s.CreateObject("StartThing").AddComponent<Marker>();
        });
        world.RegisterScene("Menu", [](Scene& s) { s.CreateObject("MenuRoot").AddComponent<Marker>(); });
        world.RegisterScene("Coloring",
                            [](Scene& s) { s.CreateObject("ColoringRoot").AddComponent<Marker>(); });
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (int i = 0; i < world.SceneCount(); ++i)
            names.push_back(world.GetSceneAt(i).Name());
        return names;
    }
    // Must be declared before world, whose initializer calls GetWorld() on it.
    Application app;
    World& world = app.GetWorld();
};

TEST_F(SceneTest, LoadsTakeEffectAtTheEndOfTheFrame) {
    world.LoadSceneNow("Start");
    world.LoadScene("Menu", LoadSceneMode::Additive);
    // The additive load is still queued here; only Step brings Menu in.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Start"}));
    app.Step(0.1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Start", "Menu"}));
}

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsSurvivors) {
    world.LoadSceneNow("Start");
    world.LoadSceneNow("Menu", LoadSceneMode::Additive);
    ASSERT_NE(Manager::Instance(), nullptr);
    Ref<Manager> manager = Manager::Instance();
    world.LoadScene("Coloring");
    app.Step(0.1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Coloring"}));
    EXPECT_EQ(Marker::destroyed, 2);  // StartThing and MenuRoot
    EXPECT_TRUE(manager);
    // The singleton's object now belongs to the persistent scene, which Names() does not list,
    // hence the single "Coloring" entry above.
    EXPECT_EQ(manager->GetSceneObject().GetScene(), &world.PersistentScene());
}

TEST_F(SceneTest, SecondSingletonDestroysItsOwnObject) {
    world.LoadSceneNow("Start");
    world.LoadScene("Start");  // the start scene again makes a second Controller
    // The queued load lands at the end of this frame, so a second Step runs a full frame with the
    // duplicate Controller before the checks.
    app.Step(0.1);
    app.Step(0.1);
    EXPECT_EQ(Manager::awakes, 1);
    EXPECT_EQ(world.FindObjectsOfType<Manager>(true).size(), 1u);
}

TEST_F(SceneTest, UnloadAndUnknownScene) {
    world.LoadSceneNow("Start");
    world.LoadSceneNow("Menu", LoadSceneMode::Additive);
    world.UnloadScene("Menu");
    app.Step(0.1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Start"}));
    // The capture must exist before LoadScene, and no Step follows, so the error has to be logged
    // by the call itself.
    LogCapture log;
    world.LoadScene("Nope");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no scene named 'Nope'"));
}

}  // namespace
