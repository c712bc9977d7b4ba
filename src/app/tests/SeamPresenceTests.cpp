// The running app, scene by scene, has every collaborator its controllers and managers would
// otherwise skip: the program's own session (display, input, shell, every scene) on a fresh
// data folder goes through the tutorial, the menu and a picture, and at each stop every
// manager and the links between them are checked. A missing one is named.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "src/app/AppSession.h"
#include "src/app/tests/ShellTestFixture.h"
#include "src/boosters/CoinsCounter.h"
#include "src/boosters/GiftBoostersManager.h"
#include "src/boosters/SearchBoosterButton.h"
#include "src/coloring/ColoringByNumbersManager.h"
#include "src/coloring/ColoringDialogsManager.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/finish/FinishScreenManager.h"
#include "src/coloring/freemode/ColoringFreeModeManger.h"
#include "src/coloring/surround/ColoringSurroundManager.h"
#include "src/coloring/ui/BackButton.h"
#include "src/coloring/ui/ByNumbersUiManager.h"
#include "src/coloring/ui/GeneralUiManager.h"
#include "src/coloring/ui/TabsManager.h"
#include "src/common/CommonUiManager.h"
#include "src/common/NativeBackController.h"
#include "src/common/ResolutionDetection.h"
#include "src/common/SafeAreaDetection.h"
#include "src/common/SceneTransitionManager.h"
#include "src/common/SplashScreenManager.h"
#include "src/core/AppSettings.h"
#include "src/core/GameManager.h"
#include "src/dialogs/MenuDialogsManager.h"
#include "src/dialogs/SettingsManager.h"
#include "src/menu/CategoriesGridAdapter.h"
#include "src/menu/CategoriesManager.h"
#include "src/menu/MenuManager.h"
#include "src/menu/MenuScene.h"
#include "src/menu/ProfileManager.h"
#include "src/menu/PromoBlockManager.h"
#include "src/menu/TabsManager.h"
#include "src/remote/ContentStoreUtils.h"
#include "src/remote/PromoLoader.h"
#include "src/remote/RemoteDataUpdater.h"
#include "src/remote/XmlLoader.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticsManager.h"
#include "src/services/MusicManager.h"
#include "src/services/NotificationsManager.h"
#include "src/services/RateUsUtils.h"
#include "src/services/SoundsVibroManager.h"
#include "src/tutorial/CongratzManager.h"
#include "src/tutorial/TutorialBackButton.h"
#include "src/tutorial/TutorialColoringManager.h"
#include "src/tutorial/TutorialManager.h"
#include "src/tutorial/TutorialScene.h"
#include "src/utils/CommonUtils.h"
#include "tests/server/Pump.h"
#include "tests/support/TestSupport.h"

namespace Vellumink::App::Test {
namespace {

using Engine::World;

// One thing that must be there: its name as the report says it, and the check.
struct Presence {
    std::string name;
    // The check runs when Missing calls it, not when the table is built. Most of the lambdas hold
    // the world by reference, so a table has to be used while that World is alive.
    std::function<bool()> there;
};

// The names of those missing, one a line; empty when every one is there.
std::string Missing(const std::vector<Presence>& table) {
    // Missing goes through the whole table instead of stopping at the first gap, so one failed run
    // names them all. With tapStep and pinchStep unset, the text is "TutorialManager.tapStep", a
    // line break, "TutorialManager.pinchStep" and a line break. The test compares it with "", so
    // gtest prints the names as the difference.
    std::string missing;
    for (const auto& p : table)
        if (!p.there())
            missing += p.name + "\n";
    return missing;
}

// VK_MANAGER, VK_LINK and the menu's coinsDialog row look their objects up through here, so they
// all pass the same `true`. The waits in the test call FindObjectOfType without it. A type that
// isn't found gives null, which the callers test before they read a field.
template <class T>
T* Find(World& world) {
    return world.FindObjectOfType<T>(true);
}

// `Type` is there, and each of the named links of it is set.
#define VK_MANAGER(Type)                                    \
    {                                                       \
#Type, [&] { return Find<Type>(world) != nullptr; } \
    }
// The macro needs a variable called `world` where it is used, and a type name that resolves there.
// A missing manager makes the row false without touching the field, so a link row also proves its
// manager is there and needs no VK_MANAGER row beside it. The cast to bool accepts plain pointers
// as well as types whose conversion to bool is explicit. The name is made from the source text:
// VK_LINK(XmlLoader, internetChecker) reports "XmlLoader.internetChecker".
#define VK_LINK(Type, field)                                                                    \
    {                                                                                           \
#Type "." #field, [&] { auto* m = Find<Type>(world); return m && static_cast<bool>(m->field); } \
    }

// What the start scene's controller holds for the whole run, in every scene.
std::vector<Presence> Shell(World& world) {
    using namespace Core;
    using Common::CommonUiManager;
    using Remote::RemoteDataUpdater;
    using Remote::XmlLoader;
    // If GameManager itself is gone, its own row and its 14 links all fail, which gives 15 lines;
    // the first of them is the cause. The rows written out by hand read static members, such as a
    // Current() or a hook, so their lambdas capture nothing. This table is checked again at each
    // stop, because a scene change must not drop any of these links.
    return {
        VK_MANAGER(GameManager),
        VK_LINK(GameManager, googlePlayAdsManager),
        VK_LINK(GameManager, appGalleryAdsManager),
        VK_LINK(GameManager, coinsManager),
        VK_LINK(GameManager, notificationsManager),
        VK_LINK(GameManager, musicManager),
        VK_LINK(GameManager, soundVibroManager),
        VK_LINK(GameManager, consentManager),
        VK_LINK(GameManager, contextScreenManager),
        VK_LINK(GameManager, analytics),
        VK_LINK(GameManager, uiManager),
        VK_LINK(GameManager, xmlLoader),
        VK_LINK(GameManager, remoteDataUpdater),
        VK_LINK(GameManager, reviewRequester),
        VK_LINK(GameManager, internetChecker),
        VK_LINK(XmlLoader, internetChecker),
        VK_LINK(RemoteDataUpdater, simpleDownloader),
        VK_LINK(RemoteDataUpdater, contentCatalogUpdater),
        VK_MANAGER(Remote::PromoLoader),
        {"PromoLoader::decodeTexture", [] { return static_cast<bool>(Remote::PromoLoader::decodeTexture); }},
        {"ContentStoreUtils::showDownloadDialog",
         [] { return static_cast<bool>(Remote::ContentStoreUtils::showDownloadDialog); }},
        VK_MANAGER(Common::NativeBackController),
        VK_MANAGER(Common::SafeAreaDetection),
        VK_MANAGER(Common::ResolutionDetection),
        VK_LINK(CommonUiManager, sceneTransition),
        VK_LINK(CommonUiManager, rewardedVideoNotLoadedDialog),
        VK_LINK(CommonUiManager, rewardedVideoDialog),
        VK_LINK(CommonUiManager, downloadDialog),
        VK_LINK(CommonUiManager, updateAvailableDialog),
        {"SoundsVibroManager::Current", [] { return SoundsVibroManager::Current() != nullptr; }},
        {"MusicManager::Current", [] { return MusicManager::Current() != nullptr; }},
        {"AnalyticsManager::Current", [] { return AnalyticsManager::Current() != nullptr; }},
        {"NotificationsManager::Current", [] { return NotificationsManager::Current() != nullptr; }},
        {"AdsManager::Current", [] { return AdsManager::Current() != nullptr; }},
        {"ReviewRequester::Current", [] { return ReviewRequester::Current() != nullptr; }},
        {"AppSettings::apply", [] { return static_cast<bool>(AppSettings::apply); }},
    };
}

// The managers of the coloring scene's parts that the tutorial shares. The tutorial ends on
// its own panel, so it has no finish screen, free mode or boosters.
std::vector<Presence> ColoringParts(World& world) {
    using namespace Coloring;
    using Boosters::CoinsCounter;
    // Coloring and Tutorial both begin with this list, so a row added here must hold in both
    // scenes. A link that the coloring scene alone sets belongs in Coloring's own rows, otherwise
    // the tutorial stop fails with its name.
    return {
        VK_LINK(GeneralColoringManager, coloringByNumbers),
        VK_LINK(GeneralColoringManager, previewManager),
        VK_LINK(GeneralColoringManager, surroundManager),
        VK_LINK(GeneralColoringManager, touchCamera),
        VK_LINK(GeneralColoringManager, splashes),
        VK_LINK(GeneralColoringManager, uiManager),
        VK_LINK(ColoringByNumbersManager, uiManager),
        VK_LINK(ColoringByNumbersManager, frontMeshesManager),
        VK_LINK(ColoringByNumbersManager, numbersManager),
        VK_LINK(ColoringByNumbersManager, longTap),
        VK_LINK(ColoringByNumbersManager, focusCamera),
        VK_LINK(ByNumbersUiManager, numbersScroll),
        VK_LINK(GeneralUiManager, canvasScaler),
        VK_LINK(GeneralUiManager, topPanel),
        VK_LINK(GeneralUiManager, bottomPanel),
        VK_LINK(GeneralUiManager, zoomOutButton),
        VK_LINK(BackButton, coloringManager),
        VK_MANAGER(CoinsCounter),
    };
}

// The function shares its name with the namespace it opens. That compiles because a
// using-directive looks up namespace names and ignores functions. The directive also decides which
// TabsManager the rows below mean: here it is the coloring one, in Menu the menu's.
std::vector<Presence> Coloring(World& world) {
    using namespace Coloring;
    using Boosters::GiftBoostersManager;
    using Boosters::SearchBoosterButton;
    auto table = ColoringParts(world);
    std::vector<Presence> more = {
        VK_LINK(GeneralColoringManager, finishScreenManager),
        VK_LINK(GeneralColoringManager, coloringFreeMode),
        VK_LINK(GeneralColoringManager, getCoinsDialog),
        VK_LINK(ColoringFreeModeManger, uiManager),
        VK_LINK(ColoringFreeModeManger, frontMeshes),
        VK_LINK(ColoringFreeModeManger, pipetteManager),
        VK_LINK(ColoringFreeModeManger, selectorManager),
        VK_LINK(GeneralUiManager, switchModesButton),
        VK_LINK(GeneralUiManager, tabs),
        VK_LINK(TabsManager, manager),
        VK_LINK(TabsManager, freeModeBottomPanel),
        VK_LINK(TabsManager, byNumbersBottomPlane),
        VK_LINK(FinishScreenManager, finishCamera),
        VK_LINK(FinishScreenManager, byNumbersPanel),
        VK_LINK(FinishScreenManager, freeModePanel),
        VK_LINK(ColoringSurroundManager, watermark),
        VK_LINK(ColoringSurroundManager, shadow),
        VK_LINK(ColoringDialogsManager, longtapFeatureDialog),
        VK_LINK(GiftBoostersManager, searchBoosterButton),
        VK_MANAGER(SearchBoosterButton),
        {"GameConfig.currentSceneId is the coloring scene",
         [] {
             // ResetProcessState sets the active config to null before the run. A null config
             // counts as missing here, so it is reported by name instead of crashing the test.
             auto* c = Configs::GameConfig::Active();
             return c && c->currentSceneId == Configs::GameConfig::ColoringSceneId;
         }},
    };
    // The shared rows stay in front, so a fault common to both scenes is listed before the ones
    // peculiar to this scene.
    table.insert(table.end(), more.begin(), more.end());
    return table;
}

// The tutorial's own rows are added to the shared coloring ones, so this stop also proves that the
// tutorial scene has a working set of coloring managers linked up.
std::vector<Presence> Tutorial(World& world) {
    using namespace Tutorial;
    auto table = ColoringParts(world);
    std::vector<Presence> more = {
        VK_LINK(TutorialManager, tapStep),
        VK_LINK(TutorialManager, pinchStep),
        VK_LINK(TutorialManager, longTapStep),
        VK_LINK(TutorialColoringManager, tutorialManager),
        VK_LINK(TutorialColoringManager, congratzManager),
        VK_LINK(TutorialColoringManager, sceneUiManager),
        VK_MANAGER(TutorialBackButton),
    };
    table.insert(table.end(), more.begin(), more.end());
    return table;
}

std::vector<Presence> Menu(World& world) {
    using namespace Menu;
    using Dialogs::MenuDialogsManager;
    using Dialogs::SettingsManager;
    // TabsManager here is the menu's, yet its rows read "TabsManager." just as in the coloring
    // table. The "in the menu" text at the assertion tells the two apart.
    return {
        VK_LINK(MenuManager, tabsManager),
        {"CommonUiManager.coinsDialog (the menu's)",
         [&] {
             // Shell checks other dialogs of CommonUiManager but leaves coinsDialog out, so this
             // link is demanded at the menu stop alone.
             auto* ui = Find<Common::CommonUiManager>(world);
             return ui && ui->coinsDialog;
         }},
        VK_LINK(TabsManager, categoriesGridAdapter),
        VK_LINK(TabsManager, handle),
        VK_LINK(TabsManager, tabsScrollRect),
        VK_LINK(CategoriesManager, categoriesGridAdapter),
        VK_LINK(PromoBlockManager, promoLoader),
        VK_LINK(PromoBlockManager, categoriesGrid),
        VK_LINK(PromoBlockManager, coinDialog),
        VK_LINK(PromoBlockManager, promoPagesScroller),
        VK_MANAGER(ProfileManager),
        VK_LINK(MenuDialogsManager, christmasDialog),
        VK_LINK(MenuDialogsManager, valentineDialog),
        VK_LINK(MenuDialogsManager, patrickDialog),
        VK_LINK(MenuDialogsManager, easterDialog),
        VK_LINK(MenuDialogsManager, getCoinsDialog),
        VK_LINK(SettingsManager, music),
        VK_LINK(SettingsManager, sound),
        VK_LINK(SettingsManager, vibro),
        VK_LINK(SettingsManager, notifications),
        {"GameConfig.currentSceneId is the menu",
         [] {
             auto* c = Configs::GameConfig::Active();
             return c && c->currentSceneId == Configs::GameConfig::MenuSceneId;
         }},
    };
}

#undef VK_MANAGER
#undef VK_LINK

// One session walks through three stops, and each starts from where the last one ended. The waits
// are ASSERTs, since checking tables in a scene that never came up would only bury the cause. The
// tables are EXPECTs, so a gap in one scene doesn't hide gaps in the next.
TEST(SeamPresence, EveryManagerOfEverySceneIsThereInTheRunningApp) {
    // The records are process-wide, so another test in the same program may have left its values
    // in them. They have to be cleared before the session opens.
    ResetProcessState();
    // Declared before the session, the folder is destroyed after it, so the app still has its
    // files while it shuts down.
    Vk::Test::TempDir dir;
    // Consent is marked but MarkTutorialDone is not called, which is why the run begins in the
    // tutorial. The path must be the same as dataDir below.
    MarkConsentAccepted(dir / "data");
    AppOptions options;
    options.headless = true;
    options.dataDir = (dir / "data").string();
    options.contentServer = DeadServer;
    int exitCode = 0;
    auto session = AppSession::Open(options, exitCode);
    ASSERT_TRUE(session) << exitCode;
    auto& app = session->App();
    World& world = app.GetWorld();
    // Until the scene is up, then a second more for what starts after its first frames.
    auto pump = [&](const std::function<bool()>& done) {
        // The limit is 30 seconds of real time. The extra second runs even after a timeout, and
        // the result tells whether the condition was met during the wait; it isn't tested again
        // afterwards.
        bool up = Vk::Test::PumpUntil(app, done, 30);
        app.RunFor(1.0);
        return up;
    };
    auto loaded = [&](const std::string& name) { return world.GetScene(name) != nullptr; };

    // A first start: the tutorial.
    ASSERT_TRUE(pump([&] {
        auto* m = world.FindObjectOfType<Vellumink::Tutorial::TutorialColoringManager>();
        return m && m->StepsPlaced();
    }));
    EXPECT_EQ(Missing(Shell(world)), "") << "in the tutorial";
    EXPECT_EQ(Missing(Tutorial(world)), "") << "in the tutorial";
    // The device settings reached the display and the frame loop.
    EXPECT_FALSE(session->Screen().ScreenSaverAllowed()) << "the screen never sleeps";
    EXPECT_EQ(app.MaxFramesPerSecond(), 60.0);

    // Back leaves it for the menu.
    auto& input = session->Input().Input();
    input.Queue(Engine::InputEvent::KeyChange(Engine::KeyCode::Escape, true));
    app.Step(1.0 / 60.0);
    // The release is queued after a step, so press and release fall in different frames. The first
    // step of the wait below takes it in.
    input.Queue(Engine::InputEvent::KeyChange(Engine::KeyCode::Escape, false));
    // A built first page isn't enough: the tutorial scene must be gone too, or its objects could
    // still answer the lookups for the menu.
    ASSERT_TRUE(pump([&] {
        auto* m = world.FindObjectOfType<Vellumink::Menu::CategoriesGridAdapter>();
        return m && m->FirstPageBuilt() && !loaded(Vellumink::Tutorial::DefaultTutorialSceneName);
    }));
    EXPECT_EQ(Missing(Shell(world)), "") << "in the menu";
    EXPECT_EQ(Missing(Menu(world)), "") << "in the menu";

    // A picture from the menu: the coloring scene.
    Utils::CommonUtils::LoadColoring(0, "1_color", "menu");
    // The tutorial has a GeneralColoringManager as well, so finding one doesn't prove much by
    // itself. The wait also asks for a current manager and for the menu scene to be unloaded.
    ASSERT_TRUE(pump([&] {
        auto* m = world.FindObjectOfType<Coloring::GeneralColoringManager>();
        return m && m->CurrentManager() != nullptr && !loaded(Vellumink::Menu::MenuSceneName);
    }));
    EXPECT_EQ(Missing(Shell(world)), "") << "in the coloring scene";
    EXPECT_EQ(Missing(Coloring(world)), "") << "in the coloring scene";
}

}  // namespace
}  // namespace Vellumink::App::Test
