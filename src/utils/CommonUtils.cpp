/*
 * Opens pictures in the coloring scene and holds small helpers for boosters, free mode, colours
 * and geometry. LoadColoring is the main path: it hides dialogs and covers the screen through the
 * SceneTransition hooks, then fills GameSessionData, raises PictureStarted and loads the scene.
 * The session data is static, and IsFreeModeUnlocked later reads the picture from it.
 */
#include "src/utils/CommonUtils.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "src/configs/GameConfig.h"
#include "src/struct/CommonStrings.h"
#include "src/struct/GameSessionData.h"
#include "src/struct/Items.h"
#include "src/base/HtmlColor.h"
#include "src/base/StoredCount.h"

namespace Vellumink::Utils {

using Struct::GameSessionData;

// One shared instance, returned by reference, so hooks assigned through it are the ones
// LoadColoring finds. Any of them may stay empty.
CommonUtils::Transition& CommonUtils::SceneTransition() {
    static Transition transition;
    return transition;
}

Engine::Event<const std::string&, const std::string&, const std::string&, const std::string&>&
CommonUtils::PictureStarted() {
    static Engine::Event<const std::string&, const std::string&, const std::string&, const std::string&>
        event;
    return event;
}

void CommonUtils::LoadColoring(std::int32_t collectionId, const std::string& itemName,
                               const std::string& place) {
    Transition& t = SceneTransition();
    if (t.hideSharedDialogs)
        t.hideSharedDialogs();
    // Captures copies because a cover may run this after LoadColoring has returned, when the
    // caller's strings may be gone.
    auto onCovered = [collectionId, itemName, place] {
        auto root = Struct::Items::Current();
        // The session is filled before the event and the scene load, so both listeners and the new
        // scene find the picture there.
        GameSessionData::CollectionId = collectionId;
        GameSessionData::CollectionName = root ? root->GetCollectionName(collectionId) : std::string();
        GameSessionData::Item =
            root ? root->FindItem(collectionId, itemName) : std::make_shared<Struct::Item>(itemName);
        PictureStarted().Invoke(GameSessionData::CollectionName, itemName,
                                Struct::ItemTypeName(GameSessionData::Item->type()), place);
        const Configs::GameConfig* config = Configs::GameConfig::Active();
        // Without an active config, the scene name built into a default ScenesConfig is used.
        std::string scene =
            config ? config->currentScenesConfig().coloringScene : Configs::ScenesConfig{}.coloringScene;
        if (Engine::World::HasCurrent()) {
            Engine::World::Current().LoadScene(scene, Engine::LoadSceneMode::Single);
        } else {
            Engine::Log::Error("LoadColoring: no running world to load '{}' in", scene);
        }
        // Runs after a failed load too, so the screen does not stay covered. The hook is looked up
        // afresh and may have been set since the call began.
        if (SceneTransition().hideCover)
            SceneTransition().hideCover();
    };
    if (t.cover) {
        t.cover(onCovered);
    } else {
        onCovered();
    }
}

void CommonUtils::AddBoosters(const std::string& boosterKey, int amount) {
    auto& prefs = Engine::Preferences::Shared();
    // The default counts as stock already owned: adding 3 to an absent key stores 8, not 3.
    int stock = StoredCount::Read(prefs, boosterKey, Struct::CommonStrings::BoosterStockWhenAdded);
    prefs.SetInt(boosterKey, StoredCount::Add(stock, amount));
}

bool CommonUtils::IsFreeModeUnlocked() {
    // Until the session data is read and a picture chosen there is nothing to ask about, so the
    // answer is false, as it is without loaded items.
    if (!GameSessionData::wasDataDeserialised || !GameSessionData::Item)
        return false;
    auto root = Struct::Items::Current();
    return root && root->HasFreeMode(GameSessionData::CollectionId, GameSessionData::Item->itemName,
                                     GameSessionData::Item->type());
}

Engine::Color32 CommonUtils::ParseHtmlToColor32(const std::string& htmlStr) {
    return ParseHtmlColor32(htmlStr, Engine::Color32{255, 255, 255, 255});
}

float CommonUtils::CalculateTriangleArea(Engine::Vec2 p1, Engine::Vec2 p2, Engine::Vec2 p3) {
    // Half the cross product of two edges from p1. The absolute value makes the corner order
    // irrelevant, and points on one line give 0; (0,0), (4,0), (0,3) gives 0.5 * 12 = 6.
    return 0.5f * std::fabs((p2.x - p1.x) * (p3.y - p1.y) - (p3.x - p1.x) * (p2.y - p1.y));
}

}  // namespace Vellumink::Utils
