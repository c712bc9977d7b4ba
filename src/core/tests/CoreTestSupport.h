/*
 * Gives each core test a controller in a world of its own and lets the test advance time by hand.
 * The fixture clears the shared records both before and after a test, so that no state leaks
 * between tests. Catalogue takes the place of the download and reading steps: a test assigns its
 * result to the controller's itemsData.
 */
#pragma once
// A data controller alone in a scene (no loader, no menu), on a fresh data folder, with the
// process-wide records reset; and catalogue roots made from document text.

#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "src/common/SafeAreaDetection.h"
#include "src/configs/GameConfig.h"
#include "src/core/GameManager.h"
#include "src/struct/CatalogueDocuments.h"
#include "src/struct/GameSessionData.h"
#include "src/struct/Items.h"
#include "src/utils/CommonUtils.h"
#include "tests/support/TestSupport.h"

namespace Vellumink::Core::Test {

struct ControllerFixture {
    Vk::Test::TempDir dir;
    // Declared after the folder and before the world reference: members are destroyed in reverse
    // order, so the application goes before the folder does.
    Engine::Application app;
    Engine::World& world = app.GetWorld();
    GameManager* gm = nullptr;

    ControllerFixture() {
        Struct::GameSessionData::ResetForTesting();
        Struct::Items::SetCurrent(nullptr);
        Configs::GameConfig::SetActive(nullptr);
        Utils::CommonUtils::SceneTransition() = {};
        Engine::DataFolder::Set(dir / "data");
        // Preferences are shared by the process, so they are reread once the folder has changed
        // and before the controller exists.
        Engine::Preferences::Shared().Reload();
        Engine::World::BuildScope scope(world);
        gm = &world.CreateObject("GameManager").AddComponent<GameManager>();
    }
    ~ControllerFixture() {
        Struct::GameSessionData::ResetForTesting();
        Struct::Items::SetCurrent(nullptr);
    }
    void Step(int frames = 1) {
        // Each frame lasts a sixtieth of a second, so Step(60) advances one second.
        for (int i = 0; i < frames; ++i)
            app.Step(1.0 / 60.0);
    }
    // The loader's report: every download attempt is over, none succeeded.
    static void NoDownloads() {
        Struct::GameSessionData::isXmlTagsFileDownloading = false;
        Struct::GameSessionData::isXmlDataFileDownloading = false;
        Struct::GameSessionData::isJsonConfigsFileDownloading = false;
    }
};

inline std::shared_ptr<Struct::Categories> Catalogue(const std::string& tagsXml, const std::string& dataXml) {
    auto tags = Struct::ReadTagsDocument(tagsXml, "tags");
    auto data = Struct::ReadDataDocument(dataXml, "data");
    if (!tags || !data)
        return nullptr;
    // The tags must come first, as they build the root that the pictures are then filled into. An
    // unreadable document has already given null.
    auto root = Struct::Categories::BuildFromTags(tags.value);
    root->FillFromData(data.value);
    // Starts with empty saved data, so no picture has progress yet.
    root->SetSavedData(std::make_shared<Struct::SavedData>());
    return root;
}

}  // namespace Vellumink::Core::Test
