/*
 * Puts the chosen picture into the static session state and assembles the coloring scene.
 * Selection and building share no call: selection leaves its result in GameSessionData, while the
 * build passes one ColoringSceneObjects through the part builders, which fill it in step by step.
 * Input and content services are supplied first where the application has none.
 */
#include "src/coloring/ColoringScene.h"

#include <string>

#include "engine/content/ContentStore.h"
#include "engine/core/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/Files.h"
#include "src/coloring/finish/FinishScene.h"
#include "src/coloring/scene/ColoringSceneParts.h"
#include "src/coloring/surround/SurroundScene.h"
#include "src/core/CatalogueFiles.h"
#include "src/struct/CatalogueDocuments.h"
#include "src/struct/GameSessionData.h"
#include "src/struct/Item.h"

namespace Vellumink::Coloring {

using namespace Engine;

namespace {

// The content store of the app while no app shell owns one.
struct ColoringContent {
    explicit ColoringContent(Application&) : store(ContentStoreSettings::Default("")) {}
    ContentStore store;
};

}  // namespace

// The id splits at the first slash, so "12/cat" gives id 12 and name "cat", and a name may hold
// further slashes. Session state is written after the checks, so a rejected id leaves the earlier
// selection in place.
bool SelectPicture(const std::string& pictureId) {
    auto slash = pictureId.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 >= pictureId.size())
        return false;
    int id = 0;
    try {
        std::size_t used = 0;
        id = std::stoi(pictureId.substr(0, slash), &used);
        // stoi stops at the first non-digit: for "12a/x" it uses 2 characters while the slash is
        // at 3, so the id is refused.
        if (used != slash)
            return false;
    } catch (...) {
        return false;
    }
    Struct::GameSessionData::CollectionId = id;
    Struct::GameSessionData::CollectionName = std::to_string(id);
    std::string name = pictureId.substr(slash + 1);
    // The shipped catalogue's entry, for its offset and surround; a bare entry without one.
    std::shared_ptr<Struct::Item> item;
    if (auto text = Files::ReadText(Core::CatalogueFiles::Shipped("my_data"))) {
        if (auto data = Struct::ReadDataDocument(text.value, "my_data")) {
            // The loop has no break, so among duplicate entries the last one wins.
            for (const auto& entry : data.value.items) {
                if (entry->categoryId == id && entry->itemName == name)
                    item = entry;
            }
        }
    }
    if (!item) {
        item = std::make_shared<Struct::Item>(name);
        item->categoryId = id;
    }
    Struct::GameSessionData::Item = item;
    return true;
}

ColoringSceneObjects BuildColoringScene(World& world) {
    if (Application::HasCurrent()) {
        auto& app = Application::Current();
        if (!InputSystem::HasCurrent())
            app.Use<InputSystem>();
        if (!ContentStore::Current())
            app.Use<ColoringContent>();
    }
    // The parts get the same struct, so a builder can use only the pointers set by those before
    // it; keep the order when adding a part.
    ColoringSceneObjects s;
    ScenePart::BuildCamera(world, s);
    ScenePart::BuildPicture(world, s);
    ScenePart::BuildPictureLayers(s);
    ScenePart::BuildLongTap(world, s);
    ScenePart::BuildCanvas(world, s);
    ScenePart::BuildBottomArea(s);
    ScenePart::BuildByNumbersPanel(s);
    BuildSurround(world, s);
    ScenePart::BuildTopBar(s);
    ScenePart::BuildByNumbersMode(world, s);
    ScenePart::BuildFreeMode(world, s);
    ScenePart::BuildFreeModePanel(s);
    ScenePart::BuildBoosterOffers(s);
    ScenePart::BuildColoringDialogs(s);
    ScenePart::ConnectController(s);
    ScenePart::ConnectFrame(s);
    BuildFinishScreen(world, s);
    return s;
}

void RegisterColoringScene(World& world) {
    world.RegisterScene(ColoringSceneName, [](Scene&) { BuildColoringScene(World::Current()); });
}

}  // namespace Vellumink::Coloring
