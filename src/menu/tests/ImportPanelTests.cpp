// The user's own picture joining the gallery in the running menu: a waiting file is taken once
// the menu shows, its progress is on screen while the work runs off the frame, and the page
// comes first in the gallery; a file that cannot be a page leaves the reason on screen.
#include <gtest/gtest.h>

#include "engine/render/Render.h"
#include "engine/ui/Text.h"
#include "src/app/tests/ShellTestFixture.h"
#include "src/menu/ImportPanel.h"
#include "src/userpictures/PictureImporter.h"
#include "src/userpictures/UserPictureStore.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Vellumink;
using UserPictures::PictureImporter;

// Import requests are kept in static state, so a file left waiting by one test would reach the
// next. Initialising this constant registers the reset, and nothing reads its value.
[[maybe_unused]] const bool Registered = Vk::Test::ResetEachTest(&PictureImporter::ResetForTesting);

std::unique_ptr<Engine::RenderDevice> OffscreenDevice() {
    Engine::DeviceOptions o;
    o.width = 540;
    o.height = 960;
    o.surface = Engine::SurfaceKind::Offscreen;
    return Engine::RenderDevice::Create(o);
}

class ImportInTheMenu : public ::testing::Test {
protected:
    ImportInTheMenu() { run.Launch(); }

    // The panel is looked up at each call, so the helpers work both before and after the menu has
    // been built.
    Menu::ImportPanel* Panel() { return run.world.FindObjectOfType<Menu::ImportPanel>(); }
    bool PanelShown() {
        auto* panel = Panel();
        return panel && panel->panel && panel->panel->ActiveSelf();
    }
    const std::vector<Menu::ImageCellModel>* Gallery() {
        for (const auto& m : run.Menu()->Models()) {
            // A gallery page whose list is not built yet gives null, the same as no gallery at
            // all.
            if (m.categoryData && m.categoryData->isMyGallery)
                return m.items ? &*m.items : nullptr;
        }
        return nullptr;
    }

    // Members are built in this order and destroyed in reverse, so the render device and the
    // folder are there before the app run and outlast it. The constructor body launches only after
    // all three exist.
    std::unique_ptr<Engine::RenderDevice> device = OffscreenDevice();
    Vk::Test::TempDir dir;
    App::Test::ShellRun run{dir / "data", App::Test::DeadServer};
};

TEST_F(ImportInTheMenu, AWaitingFileShowsItsProgressAndComesFirstInTheGallery) {
    ASSERT_TRUE(device);
    Vk::Test::WriteText(dir / "mine.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)"
                                          R"(<rect width="10" height="10" fill="#e0a030"/>)"
                                          R"(<circle cx="5" cy="5" r="3" fill="#3050d0"/></svg>)");
    // The request is made before the menu is built, so it has to wait until there is a panel and
    // an importer to take it.
    PictureImporter::Request(dir / "mine.svg");
    ASSERT_TRUE(run.Pump([&] { return run.MenuBuilt(); }));
    auto* panel = Panel();
    ASSERT_NE(panel, nullptr);
    auto* importer = panel->importer.Get();
    ASSERT_NE(importer, nullptr);
    bool progressShown = false;
    std::string imported;
    // The panel has closed again by the time the import is over, so its state is sampled at the
    // moment the work starts.
    importer->onStarted.Add([&] { progressShown = PanelShown() && panel->progressBar->ActiveSelf(); });
    importer->onImported.Add([&](std::int32_t, const std::string& name) { imported = name; });
    ASSERT_TRUE(run.Pump([&] { return !imported.empty(); }));
    EXPECT_TRUE(progressShown);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(PictureImporter::HasRequests());

    const auto* gallery = Gallery();
    ASSERT_NE(gallery, nullptr);
    ASSERT_GE(gallery->size(), 2u);
    EXPECT_TRUE((*gallery)[0].isImportEntry);
    EXPECT_EQ((*gallery)[1].categoryId, UserPictures::UserCollectionId);
    EXPECT_EQ((*gallery)[1].picName, imported);
    auto* store = Engine::ContentStore::Current();
    ASSERT_NE(store, nullptr);
    // An import leaves two things in the content store: the page, as collection id, slash, name
    // and .asset, and the preview that the gallery cell points to.
    EXPECT_TRUE(
        store->IsOnDevice(std::to_string(UserPictures::UserCollectionId) + "/" + imported + ".asset"));
    EXPECT_TRUE(store->IsOnDevice((*gallery)[1].picUrl));
}

TEST_F(ImportInTheMenu, AFileThatCannotBeAPageLeavesItsReasonOnScreen) {
    ASSERT_TRUE(device);
    // The rect element is never closed, so the text is not well-formed XML and the import ends as
    // Malformed.
    Vk::Test::WriteText(dir / "broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><rect></svg>");
    ASSERT_TRUE(run.Pump([&] { return run.MenuBuilt(); }));
    run.StepUntilTime(Engine::Time::TimeSinceStart() + 1.2);
    auto* panel = Panel();
    ASSERT_NE(panel, nullptr);
    bool failed = false;
    // The handler is added before the request, so the failure cannot come before anyone listens.
    panel->importer->onFailed.Add([&](const std::string&) { failed = true; });
    PictureImporter::Request(dir / "broken.svg");
    ASSERT_TRUE(run.Pump([&] { return failed; }));
    // Unlike after a successful import, the panel stays open here until Close is called.
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(panel->message->text, UserPictures::ErrorMessage(UserPictures::ImportError::Malformed));
    EXPECT_TRUE(panel->okButton->ActiveSelf());
    panel->Close();
    EXPECT_FALSE(PanelShown());
    // Tapping the entry on a desktop says how a file is brought in.
    panel->OnImportEntryClick();
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(panel->message->text.empty());
}

}  // namespace
