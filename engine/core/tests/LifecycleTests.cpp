/*
 * Checks when lifecycle calls happen and in what order, by having a recording component append
 * each call to one shared list that the tests compare with an expected sequence. The fixture gives
 * every test a new Application and World. A test builds objects, runs frames with Step, whose
 * argument is the frame's length in seconds, and reads the list afterwards. Clearing the list
 * between steps narrows the comparison to one phase.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Core.h"

using namespace Engine;

namespace {

// Shared by all probes, so calls on different objects appear in the order they really happened.
std::vector<std::string> gCalls;

// Records under the tag held at the moment of the call. On an active object outside a build scope,
// AddComponent has already called Awake and OnEnable by the time it returns, so
// AddComponent<Probe>().tag = "c" leaves those two under "p" and names only later calls.
class Probe : public Component {
public:
    std::string tag = "p";
    std::function<void(Probe&)> onUpdate;
    void Awake() override { gCalls.push_back(tag + ".Awake"); }
    void OnEnable() override { gCalls.push_back(tag + ".OnEnable"); }
    void Start() override { gCalls.push_back(tag + ".Start"); }
    void Update() override {
        gCalls.push_back(tag + ".Update");
        // Runs after the entry is recorded, so a hook that throws or destroys its own object still
        // leaves its Update in the list.
        if (onUpdate)
            onUpdate(*this);
    }
    void LateUpdate() override { gCalls.push_back(tag + ".LateUpdate"); }
    void OnApplicationPause(bool p) override { gCalls.push_back(tag + (p ? ".Pause" : ".Resume")); }
    void OnApplicationFocus(bool f) override { gCalls.push_back(tag + (f ? ".Focus" : ".Blur")); }
    void OnDisable() override { gCalls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(tag + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }
    // Declared before world, whose initializer asks it for the World; members are built in
    // declaration order.
    Application app;
    World& world = app.GetWorld();
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, FullOrderFromCreationToDestruction) {
    auto& o = world.CreateObject("a");
    o.AddComponent<Probe>();
    EXPECT_EQ(gCalls, (Calls{"p.Awake", "p.OnEnable"}));
    app.Step(0.1);
    EXPECT_EQ(gCalls, (Calls{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
    gCalls.clear();
    app.SendPause(true);
    app.SendFocus(false);
    world.Destroy(o);
    EXPECT_EQ(gCalls, (Calls{"p.Pause", "p.Blur"}));  // destruction waits for the end of the frame
    // The marked object gets no Update or LateUpdate in this step, only its two closing calls.
    app.Step(0.1);
    EXPECT_EQ(gCalls, (Calls{"p.Pause", "p.Blur", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(LifecycleTest, BuildScopeDefersAwakeUntilFieldsAreSet) {
    std::string seenTag;
    struct Reader : Component {
        // Has no initial value, and Awake writes through it, so it must be set before the scope
        // ends. Without the scope, Awake would already run inside AddComponent.
        std::string* out;
        Ref<Probe> probe;
        void Awake() override { *out = probe ? probe->tag : "none"; }
    };
    {
        World::BuildScope scope(world);
        auto& o = world.CreateObject("a");
        auto& p = o.AddComponent<Probe>();
        auto& r = o.AddComponent<Reader>();
        r.out = &seenTag;
        r.probe = &p;
        p.tag = "built";
        EXPECT_TRUE(gCalls.empty());
    }
    EXPECT_EQ(seenTag, "built");
    EXPECT_EQ(gCalls, (Calls{"built.Awake", "built.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsNextFrame) {
    auto& o = world.CreateObject("spawner");
    auto& p = o.AddComponent<Probe>();
    bool spawned = false;
    p.onUpdate = [&](Probe&) {
        if (spawned)
            return;
        spawned = true;
        auto& child = world.CreateObject("child");
        child.AddComponent<Probe>().tag = "c";
    };
    app.Step(0.1);
    gCalls.clear();
    app.Step(0.1);
    // The child's Start comes before any Update of this frame, and each phase visits both
    // components, in creation order, before the next phase begins.
    EXPECT_EQ(gCalls, (Calls{"c.Start", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenActivated) {
    auto& parent = world.CreateObject("parent");
    auto& child = parent.CreateChild("child");
    parent.SetActive(false);
    child.AddComponent<Probe>();
    // The child's own flag was never switched off; an inactive parent is enough.
    EXPECT_FALSE(child.ActiveInScene());
    app.Step(0.1);
    EXPECT_TRUE(gCalls.empty());
    parent.SetActive(true);
    EXPECT_EQ(gCalls, (Calls{"p.Awake", "p.OnEnable"}));
    gCalls.clear();
    parent.SetActive(false);
    EXPECT_EQ(gCalls, (Calls{"p.OnDisable"}));
    gCalls.clear();
    app.Step(0.1);
    EXPECT_TRUE(gCalls.empty());  // no Start or Update while inactive
    // Awake does not repeat, but Start is still owed: the object was switched off again before a
    // frame could run it.
    parent.SetActive(true);
    app.Step(0.1);
    EXPECT_EQ(gCalls, (Calls{"p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwakeButNotEnabled) {
    auto& o = world.CreateObject("a");
    {
        // Lets SetEnabled(false) come before the wake-up; otherwise AddComponent would already
        // have called OnEnable.
        World::BuildScope scope(world);
        o.AddComponent<Probe>().SetEnabled(false);
    }
    EXPECT_EQ(gCalls, (Calls{"p.Awake"}));
    app.Step(0.1);
    EXPECT_EQ(gCalls, (Calls{"p.Awake"}));
    o.GetComponent<Probe>()->SetEnabled(true);
    app.Step(0.1);
    EXPECT_EQ(gCalls, (Calls{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateSkipsLaterCallsAndDestroysChildrenFirst) {
    auto& a = world.CreateObject("a");
    auto& pa = a.AddComponent<Probe>();
    pa.tag = "a";
    auto& child = a.CreateChild("child");
    child.AddComponent<Probe>().tag = "child";
    auto& b = world.CreateObject("b");
    b.AddComponent<Probe>().tag = "b";
    app.Step(0.1);
    gCalls.clear();
    pa.onUpdate = [&](Probe&) {
        world.Destroy(b);
        // An object can be marked from inside its own Update, since it lives until the end of the
        // frame. The child, which goes with a, and b are marked before their turn, so neither gets
        // an Update, and no LateUpdate follows for any of the three.
        world.Destroy(a);
    };
    app.Step(0.1);
    // Destroyed in the order asked; children before their parent.
    EXPECT_EQ(gCalls, (Calls{"a.Update", "b.OnDisable", "b.OnDestroy", "child.OnDisable", "child.OnDestroy",
                             "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, RefReadsEmptyOnceDestroyed) {
    auto& o = world.CreateObject("a");
    Ref<Probe> ref = &o.AddComponent<Probe>();
    Ref<SceneObject> objRef = &o;
    Ref<Component> baseRef = ref;
    world.Destroy(o);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    app.Step(0.1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(baseRef);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    auto& o = world.CreateObject("a");
    auto& p = o.AddComponent<Probe>();
    world.Destroy(p);
    app.Step(0.1);
    EXPECT_EQ(o.GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(Ref<SceneObject>(&o));
}

TEST_F(LifecycleTest, ThrowingUpdateIsLoggedAndTheFrameGoesOn) {
    auto& a = world.CreateObject("thrower");
    a.AddComponent<Probe>().onUpdate = [](Probe&) { throw std::runtime_error("boom"); };
    // Made after the thrower, so its Update comes later in the same frame and shows that the loop
    // went past the exception.
    auto& b = world.CreateObject("b");
    b.AddComponent<Probe>().tag = "b";
    LogCapture log;
    app.Step(0.1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Update of 'thrower' threw: boom"));
    EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "b.Update"), gCalls.end());
}

TEST_F(LifecycleTest, HierarchyFindAndTransforms) {
    auto& root = world.CreateObject("Root");
    auto& mask = root.CreateChild("Mask");
    auto& preview = mask.CreateChild("Preview");
    EXPECT_EQ(root.FindChild("Mask/Preview"), &preview);
    EXPECT_EQ(root.GetTransform().Find("Mask/Nope"), nullptr);

    root.GetTransform().SetLocalPosition({10, 0, 0});
    root.GetTransform().SetLocalScale({2, 2, 1});
    mask.GetTransform().SetLocalRotation(90);
    preview.GetTransform().SetLocalPosition({1, 0, 0});
    // Worked from the inside out: (1, 0, 0) turned 90 degrees by Mask is (0, 1, 0), scaled by 2 by
    // Root is (0, 2, 0), and moved by 10 is (10, 2, 0).
    Vec3 p = preview.GetTransform().Position();
    EXPECT_NEAR(p.x, 10, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);

    // Reparenting keeps the world position.
    preview.SetParent(nullptr);
    // Keeping the old local position (1, 0, 0) without a parent would give y = 0.
    EXPECT_NEAR(preview.GetTransform().Position().y, 2, 1e-5);
    EXPECT_EQ(preview.Parent(), nullptr);

    auto& second = root.CreateChild("Second");
    EXPECT_EQ(second.SiblingIndex(), 1);
    second.SetSiblingIndex(0);
    EXPECT_EQ(&root.Child(0), &second);
    EXPECT_EQ(mask.SiblingIndex(), 1);
}

TEST_F(LifecycleTest, FindObjectsOfTypeSeesOnlyActiveObjects) {
    auto& a = world.CreateObject("a");
    a.AddComponent<Probe>();
    auto& b = world.CreateObject("b");
    b.AddComponent<Probe>();
    b.SetActive(false);
    EXPECT_EQ(world.FindObjectsOfType<Probe>().size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<Probe>(true).size(), 2u);
}

TEST_F(LifecycleTest, InstantiateBuildsFromAPrefabUnderAParent) {
    auto& parent = world.CreateObject("grid");
    Prefab cell = [](SceneObject& o) {
        o.CreateChild("Icon");
        o.AddComponent<Probe>().tag = "cell";
    };
    auto& c = world.Instantiate(cell, &parent, "Cell 3");
    EXPECT_EQ(c.Name(), "Cell 3");
    EXPECT_EQ(c.Parent(), &parent);
    EXPECT_NE(c.FindChild("Icon"), nullptr);
    EXPECT_EQ(gCalls, (Calls{"cell.Awake", "cell.OnEnable"}));
}

TEST_F(LifecycleTest, AChildTakesItsParentsLayerWhenCreated) {
    auto& parent = world.CreateObject("labels");
    parent.SetLayer(8);
    auto& label = parent.CreateChild("1");
    // Cell already has layer 8 when the prefab makes Icon, so the layer reaches the grandchild.
    auto& cell = world.Instantiate([](SceneObject& o) { o.CreateChild("Icon"); }, &parent, "Cell");
    EXPECT_EQ(label.Layer(), 8);
    EXPECT_EQ(cell.FindChild("Icon")->Layer(), 8);
    parent.SetLayer(0);  // later changes of the parent alone leave its children
    EXPECT_EQ(label.Layer(), 8);
    EXPECT_EQ(world.CreateObject("root").Layer(), 0);
}

TEST_F(LifecycleTest, TheRunEndsWithAPause) {
    auto& o = world.CreateObject("a");
    o.AddComponent<Probe>().onUpdate = [this](Probe&) { app.Quit(); };
    app.Run(Application::Clock::Fixed);
    // Nothing follows the pause, so Run returns with the object neither disabled nor destroyed;
    // the count below rules out a second pause.
    EXPECT_EQ(gCalls.back(), "p.Pause");
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "p.Pause"), 1);
}

}  // namespace
