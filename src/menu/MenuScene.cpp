/*
 * Builds the menu's canvas in code, then joins its parts through Refs and callbacks. Siblings draw
 * in order, so the order of creation, and the few index changes near the end, decide what covers
 * what. A tap on a cell travels from the page list to the picture opener or the import panel; a
 * finished import goes back to the list, which rebuilds the gallery, and on to the tabs, which
 * scroll to it. The callbacks test their Refs or look the game manager up when they run, since its
 * parts may be absent by then.
 */
#include "src/menu/MenuScene.h"

#include "engine/render/Material.h"
#include "engine/services/Localization.h"
#include "engine/ui/Ui.h"
#include "src/base/DeviceUtils.h"
#include "src/boosters/CoinsCounter.h"
#include "src/common/SimpleNotchMover.h"
#include "src/core/CoinsManager.h"
#include "src/core/GameManager.h"
#include "src/dialogs/DialogScenes.h"
#include "src/menu/CategoriesGridAdapter.h"
#include "src/menu/CategoriesManager.h"
#include "src/menu/CategoryTab.h"
#include "src/menu/CoinDialogBuilder.h"
#include "src/menu/ImportPanel.h"
#include "src/menu/MenuArt.h"
#include "src/menu/MenuLayout.h"
#include "src/menu/MenuManager.h"
#include "src/menu/MenuTemplates.h"
#include "src/menu/PictureOpener.h"
#include "src/menu/ProfileBuilder.h"
#include "src/menu/ProfileManager.h"
#include "src/menu/PromoBlockBuilder.h"
#include "src/menu/PurchasePictureForCoinsDialog.h"
#include "src/menu/TabsManager.h"
#include "src/struct/GameSessionData.h"

namespace Vellumink::Menu {

using namespace Engine;
namespace Ui = Engine::Ui;

namespace {

constexpr Vec2 ReferenceResolution{1080, 1920};
constexpr float TopBarHeight = 150;
constexpr float PromoAreaHeight = 520;  // the top bar and the promo block, above the sheet
constexpr float TabStripHeight = 132;

// Keeps the coin display in step with the balance while the menu lives.
class MenuCoinsDisplay : public Boosters::CoinsCounter {
public:
    void Start() override {
        if (auto* coins = Core::CoinsManager::Current()) {
            Ref<MenuCoinsDisplay> self(this);
            coins->onCoinsChanged.Add(
                [self](int value) {
                    if (self)
                        self->SetCount(value);
                },
                this);
        }
    }
    void OnDestroy() override {
        // The manager is looked up again instead of being kept from Start, so this also works when
        // it has gone first.
        if (auto* coins = Core::CoinsManager::Current())
            coins->onCoinsChanged.RemoveOwner(this);
    }
};

// Right to left in the top bar: the settings button (placed by the dialogs), the profile
// button, the coins.
constexpr float SettingsRight = 40;
// Distances from the bar's right edge to each item's right edge. The settings button takes 40 to
// 136, which leaves a gap of 16 before 152; the profile button takes 152 to 256, which leaves 20
// before 276. Changing a width means moving everything to its left.
constexpr float ProfileRight = 152;
constexpr float CoinsRight = 276;

// The profile button goes back through the reference because its click needs the profile panel,
// which is built much later. The returned bar is passed on to the dialogs for their settings
// button.
RectTransform& BuildTopBar(RectTransform& parent, Button*& profileButton) {
    auto& skin = UiSkin::Default();
    auto& bar = Ui::Rect(parent, "TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, TopBarHeight});
    bar.GetSceneObject().AddComponent<Common::SimpleNotchMover>();
    // On a stretched axis the size is added to the parent's, so -120 makes the title 120 narrower
    // than the bar; starting 60 in, it keeps 60 free on both sides.
    auto& title = Ui::Rect(bar, "Title", {0, 0}, {1, 1}, {0, 0.5f}, {60, 0}, {-120, 0});
    Ui::AddText(title, Localization::Current().Get("AppNameAndroid"), 72, MenuArt::Ink, TextAlign::MiddleLeft)
        .raycastTarget = false;

    // The coins pill and the profile button on the right.
    auto& profile = Ui::Place(bar, "ProfileButton", {1, 0.5f}, {1, 0.5f}, {-ProfileRight, 0}, {104, 104});
    Ui::AddImage(profile, Color::White(), skin.circle);
    Ui::Label(profile, "Glyph", "\u263A", 62, MenuArt::Accent);
    profileButton = &Ui::AddButton(profile);
    profileButton->transition = Selectable::Transition::Scale;

    auto& coins = Ui::Place(bar, "Coins", {1, 0.5f}, {1, 0.5f}, {-CoinsRight, 0}, {230, 88});
    Ui::AddImage(coins, Color::White(), skin.pill).raycastTarget = false;
    auto& coin = Ui::Place(coins, "Coin", {0, 0.5f}, {0, 0.5f}, {12, 0}, {64, 64});
    Ui::AddImage(coin, MenuArt::Coin, skin.circle).raycastTarget = false;
    Ui::Label(coin, "Mark", "\u2605", 34, Color::White());
    // The number starts at 88 = 12 + 64 + 12, past the coin and its margin on either side, and is
    // 104 narrower than the pill, which leaves 16 free at the right end.
    auto& count = Ui::Rect(coins, "Count", {0, 0}, {1, 1}, {0, 0.5f}, {88, 0}, {-104, 0});
    auto& countText = Ui::AddText(count, "0", 44, MenuArt::Ink, TextAlign::MiddleCenter);
    countText.raycastTarget = false;
    auto& display = coins.GetSceneObject().AddComponent<MenuCoinsDisplay>();
    display.counterText.Reset(&countText);
    return bar;
}

}  // namespace

int GridColumns() {
    return Utils::DeviceUtils::IsTablet() ? 3 : 2;
}

void BuildMenuScene(Scene& scene) {
    auto& skin = UiSkin::Default();
    auto& root = scene.CreateObject("MenuCanvas");
    auto& rootRect = root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.referenceResolution = ReferenceResolution;
    root.AddComponent<MenuCanvasScaler>();
    root.AddComponent<MenuUiManager>();
    auto& background = Ui::Stretch(rootRect, "Background");
    Ui::AddImage(background, MenuArt::Paper).raycastTarget = false;

    Button* profileButton = nullptr;
    auto& topBar = BuildTopBar(rootRect, profileButton);

    // The promo block under the top bar.
    auto& promoArea = Ui::Rect(rootRect, "PromoArea", {0, 1}, {1, 1}, {0.5f, 1}, {0, -TopBarHeight},
                               {0, PromoAreaHeight - TopBarHeight});
    // The top bar and the promo area are siblings, so each needs a mover of its own.
    promoArea.GetSceneObject().AddComponent<Common::SimpleNotchMover>();

    // The sheet: tab strip and pages.
    auto& sheet = Ui::Rect(rootRect, "CollectionBack", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Only the top edge is pulled down: the sheet fills the canvas below the upper 520 units, of
    // which the bar takes 150 and the promo block 370.
    sheet.SetOffsetMax({0, -PromoAreaHeight});
    auto& sheetShadow = Ui::Stretch(sheet, "Shadow", {-6, 0}, {6, 14});
    Ui::AddImage(sheetShadow, MenuArt::Shadow, skin.shadow).raycastTarget = false;
    // The face reaches 80 below the sheet, so its rounded lower corners fall outside the canvas
    // and only the upper ones show.
    auto& sheetFace = Ui::Stretch(sheet, "Face", {0, -80}, {0, 0});
    Ui::AddImage(sheetFace, MenuArt::Sheet, skin.rounded).raycastTarget = false;

    // Tab strip.
    auto& strip = Ui::Rect(sheet, "Tabs", {0, 1}, {1, 1}, {0.5f, 1}, {0, -18}, {0, TabStripHeight - 18});
    // An invisible image gives the strip a surface for touches, so a drag can also begin between
    // two tabs.
    auto& stripHit = Ui::AddImage(strip, Color::Clear());
    stripHit.raycastTarget = true;
    strip.GetSceneObject().AddComponent<RectMask2D>();
    auto& stripScroll = strip.GetSceneObject().AddComponent<ScrollRect>();
    stripScroll.vertical = false;
    // Starts with no width of its own; the size fitter below widens it to what the tabs ask for.
    auto& tabsContent = Ui::Rect(strip, "Content", {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    stripScroll.content.Reset(&tabsContent);
    // A child of the content, so it scrolls along with the tabs, and created before them, so it
    // draws beneath their titles.
    auto& handleRect = Ui::Rect(tabsContent, "Handle", {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {200, -22});
    auto& handle = Ui::AddImage(handleRect, MenuArt::Accent, skin.pill);
    handle.raycastTarget = false;
    // Without this the layout would give the handle a slot in the row and push the tabs aside.
    handleRect.GetSceneObject().AddComponent<LayoutElement>().ignoreLayout = true;
    // Gaps of 8 and a margin of 40 at each end: three tabs at BuildTab's preferred 200 need 40 +
    // 600 + 16 + 40 = 696.
    auto& tabsLayout = Ui::Stack(tabsContent, Ui::Direction::Horizontal, 8, RectOffset{40, 40, 0, 0});
    tabsLayout.childControlWidth = true;
    tabsLayout.childControlHeight = true;
    tabsLayout.childForceExpandHeight = true;
    auto& fitter = tabsContent.GetSceneObject().AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto& scrollbar = strip.GetSceneObject().AddComponent<TabsScrollbar>();

    // Pages.
    auto& pagesRect = Ui::Rect(sheet, "Pages", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The pages begin where the strip ends: it hangs 18 below the sheet's top and is 114 high, 132
    // in all.
    pagesRect.SetOffsetMax({0, -TabStripHeight});
    auto& pagesHit = Ui::AddImage(pagesRect, Color::Clear());
    pagesHit.raycastTarget = true;
    pagesRect.GetSceneObject().AddComponent<RectMask2D>();
    auto& pagesScroll = pagesRect.GetSceneObject().AddComponent<ScrollRect>();
    // This list moves sideways only, while the grid inside each page moves up and down only, so
    // the two split the drag directions between them.
    pagesScroll.vertical = false;
    auto& pages = pagesRect.GetSceneObject().AddComponent<CategoriesGridAdapter>();
    pages.orientation = ListView::Orientation::Horizontal;
    // The template adds the RectTransform first because BuildCategoryPage dereferences it
    // untested. The column count is read inside the lambda, so a page made later gets the count
    // for the screen as it is then.
    pages.itemTemplate = [](SceneObject& page) {
        page.AddComponent<RectTransform>();
        MenuTemplates::BuildCategoryPage(page, GridColumns());
    };
    pages.columns = [] { return GridColumns(); };

    // Sits on the strip's own object because its Awake looks for the ScrollRect there.
    auto& linker = strip.GetSceneObject().AddComponent<ScrollRectLinker>();
    linker.categoriesGridAdapter.Reset(&pages);
    linker.scrollbar.Reset(&scrollbar);

    auto& tabs = root.AddComponent<TabsManager>();
    tabs.categoryTab = [](SceneObject& tab) {
        tab.AddComponent<RectTransform>();
        MenuTemplates::BuildTab(tab);
    };
    tabs.categoriesGridAdapter.Reset(&pages);
    tabs.handle.Reset(&handle);
    tabs.handleMaterial = std::make_shared<Material>();
    tabs.tabsParent.Reset(&tabsContent);
    tabs.tabsScrollbar.Reset(&scrollbar);
    tabs.tabsScrollRect.Reset(&stripScroll);
    // White on the pink handle; the others in the soft ink of the sheet.
    tabs.tabActiveColor = Color::White();
    tabs.tabInactiveColor = MenuArt::InkSoft;
    Ref<TabsManager> tabsRef(&tabs);
    // A tabs manager that is gone counts as ready, so the list is not left waiting for tabs that
    // will not come.
    pages.tabsInstantiated = [tabsRef] { return !tabsRef || tabsRef->tabsInstantiated; };

    auto& categories = root.AddComponent<CategoriesManager>();
    categories.categoriesGridAdapter.Reset(&pages);
    categories.listRect.Reset(&sheet);

    auto& menu = root.AddComponent<MenuManager>();
    menu.tabsManager.Reset(&tabs);

    // Above everything: the profile panel, then the coin dialog.
    auto* coinDialog = BuildCoinDialog(rootRect);
    // The shell's shared UI knows the menu's coin dialog while the menu is up.
    if (auto* gm = Core::GameManager::Instance(); gm && gm->uiManager)
        gm->uiManager->coinsDialog.Reset(coinDialog);
    auto& opener = root.AddComponent<PictureOpener>();
    opener.coinDialog.Reset(coinDialog);
    Ref<PictureOpener> openerRef(&opener);
    auto* importPanel = BuildImportPanel(rootRect);
    Ref<ImportPanel> importRef(importPanel);
    pages.onCellClick = [openerRef, importRef](const ImageCellModel& model) {
        // The import entry uses the same model type as the pictures, so it is singled out before
        // anything is opened. If the import panel is gone the click is dropped and does not fall
        // through to the opener.
        if (model.isImportEntry) {
            if (importRef)
                importRef->OnImportEntryClick();
        } else if (openerRef) {
            openerRef->OnPreviewClick(model);
        }
    };
    Ref<CategoriesGridAdapter> pagesRef(&pages);
    // Waiting files start once the menu is in view, so that their progress shows.
    importPanel->ready = [pagesRef] {
        return pagesRef && pagesRef->FirstPageBuilt() && Struct::GameSessionData::MenuWasLoaded;
    };
    importPanel->onImported = [pagesRef, tabsRef](std::int32_t, const std::string&) {
        // The rebuild comes first, since it yields the page to show; a negative result means there
        // is none, and the tabs stay where they are.
        const int page = pagesRef ? pagesRef->RebuildGallery() : -1;
        if (tabsRef && page >= 0)
            tabsRef->GoToTabSmooth(page);
    };
    pages.onFirstPageBuilt = [] {
        if (auto* gm = Core::GameManager::Instance(); gm && gm->uiManager)
            gm->uiManager->ShowFirstScene();
    };
    pages.onDownloadedItemsInserted = [] {
        if (auto* gm = Core::GameManager::Instance(); gm && gm->remoteDataUpdater)
            gm->remoteDataUpdater->ClearDownloadedHashset();
    };

    BuildPromoBlock(promoArea, pages, tabs, coinDialog);
    auto* profile = BuildProfile(rootRect);
    if (profile && profileButton) {
        Ref<ProfileManager> profileRef(profile);
        // The button was made with the top bar, but it can be connected only now that the profile
        // panel exists.
        profileButton->onClick.Add([profileRef] {
            if (profileRef)
                profileRef->OpenProfile();
        });
    }
    // The coin dialog draws above the profile, the menu's other dialogs above both.
    if (coinDialog)
        coinDialog->GetSceneObject().SetSiblingIndex(root.ChildCount() - 1);
    // Each move puts its object last, so the later one ends on top: with ten children the coin
    // dialog takes index 9, then the import panel takes 9 and the dialog drops to 8.
    if (auto* panelRoot = importPanel->panel.Get())
        panelRoot->SetSiblingIndex(root.ChildCount() - 1);
    Dialogs::MenuHooks hooks;
    // An unknown title or a lost tabs manager gives -1, which scrollToTab below ignores, so the
    // result of one hook can be passed straight to the other.
    hooks.getTabByXmlTitle = [tabsRef](const std::string& title) {
        CategoryTab* tab = tabsRef ? tabsRef->GetTabByXmlTitle(title) : nullptr;
        return tab ? tab->index : -1;
    };
    hooks.scrollToTab = [tabsRef](int index) {
        if (tabsRef && index >= 0)
            tabsRef->GoToTabSmooth(index);
    };
    hooks.profileButton =
        profileButton ? profileButton->GetSceneObject().GetComponent<RectTransform>() : nullptr;
    // This is the address of the updater's own event, not a copy, so it must not be used after the
    // updater is gone.
    if (auto* gm = Core::GameManager::Instance(); gm && gm->remoteDataUpdater)
        hooks.onFirstDataRecycled = &gm->remoteDataUpdater->onFirstDataRecycled;
    // Runs after the index changes above; done earlier, the coin dialog and the import panel would
    // be moved over whatever this adds to the canvas.
    auto dialogs = Dialogs::BuildMenuDialogs(root, hooks, &topBar);
    if (dialogs.settingsButton) {
        // Puts the button into the slot that the bar's offsets keep free for it.
        if (auto* gear = dialogs.settingsButton->GetSceneObject().GetComponent<RectTransform>())
            gear->Place({1, 0.5f}, {1, 0.5f}, {-SettingsRight, 0}, {96, 96});
    }
}

void RegisterMenuScene(World& world) {
    world.RegisterScene(MenuSceneName, BuildMenuScene);
}

}  // namespace Vellumink::Menu
