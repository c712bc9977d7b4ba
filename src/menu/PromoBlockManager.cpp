/*
 * Runs the promo block: the strip's pages and the seasonal background behind them. Start makes the
 * two fixed pages at once and asks the loader for the promo list; recommended pages follow one by
 * one as their icons arrive. A resolution change tears the pages down and makes them again. The
 * background is chosen from the configured event dates, so it waits for the configuration, then
 * comes from a saved file or else from the content server.
 */
#include "src/menu/PromoBlockManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/net/WebRequest.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/base/DeviceUtils.h"
#include "src/common/ResolutionDetection.h"
#include "src/configs/GameConfig.h"
#include "src/core/ContentServerConfig.h"
#include "src/core/GameManager.h"
#include "src/menu/MenuSounds.h"
#include "src/menu/PromoPages.h"
#include "src/menu/PurchasePictureForCoinsDialog.h"
#include "src/menu/TabsManager.h"
#include "src/remote/Pathes.h"
#include "src/remote/PromoLoader.h"
#include "src/remote/RemoteUtils.h"
#include "src/struct/GameSessionData.h"
#include "src/ui/HorizontalScrollSnapPalette.h"
#include "src/utils/MenuUtils.h"

namespace Vellumink::Menu {

using namespace Engine;
using Struct::GameSessionData;

void PromoBlockManager::Awake() {
    Ref<PromoBlockManager> self(this);
    // If the configuration is already in, act now; otherwise wait for its event. With neither it
    // nor a GameManager, the flower stays.
    if (GameSessionData::wasConfigsDeserialised) {
        SetEventBackground();
    } else if (auto* gm = Core::GameManager::Instance()) {
        gm->onConfigDeserialized.Add(
            [self] {
                if (self)
                    self->SetEventBackground();
            },
            this);
    }
    Common::ResolutionDetection::OnResolutionScreenChanged.Add(
        [self](bool) {
            if (!self)
                return;
            // Destroying comes first: CreatePages does not look for existing pages and would add a
            // second set.
            self->DestroyPages();
            self->CreatePages();
        },
        this);
}

void PromoBlockManager::OnDestroy() {
    if (auto* gm = Core::GameManager::Instance())
        gm->onConfigDeserialized.RemoveOwner(this);
    Common::ResolutionDetection::OnResolutionScreenChanged.RemoveOwner(this);
}

void PromoBlockManager::Start() {
    CreatePages();
    if (promoPagesScroller) {
        // Auto-scrolling starts after the fixed pages are in the scroller; recommended ones may
        // join while it runs.
        promoPagesScroller->SetTimeBetweenPagesSwiping(timeBetweenPagesSwiping);
        promoPagesScroller->StartAutoScrollingPages();
    }
}

void PromoBlockManager::OnSettingsClick() {
    MenuSounds::Click();
    onSettingsClick.Invoke();
}

// Gives null when the template or the scroller is missing, so callers test the result. Being a
// child of the container is not enough: the page is also added to the scroller.
SceneObject* PromoBlockManager::MakePage(const Prefab& prefab, const char* name) {
    if (!prefab || !promoPagesScroller)
        return nullptr;
    World& world = GetSceneObject().GetWorld();
    SceneObject* container = promoPagesContainer.Get();
    SceneObject& page = world.Instantiate(prefab, container, name);
    promoPagesScroller->AddChild(page);
    return &page;
}

void PromoBlockManager::CreatePages() {
    if (SceneObject* page = MakePage(twoInOneTemplate, "TwoInOnePage"))
        twoInOnePage.Reset(page->GetComponent<PromoPageTwoInOne>());
    if (SceneObject* page = MakePage(weeklyTemplate, "WeeklyPage")) {
        weeklyPage.Reset(page->GetComponent<PromoPageWeeklyPic>());
        if (weeklyPage) {
            // The template function has no access to these, so they are passed on after each
            // instantiation.
            weeklyPage->categoriesGrid = categoriesGrid;
            weeklyPage->coinDialog = coinDialog;
        }
    }
    if (promoLoader) {
        Ref<PromoBlockManager> self(this);
        promoLoader->StartDownloadPromoStruct([self](const Remote::PromoStruct&) {
            if (self)
                self->CreateRecommendPages();
        });
    }
}

void PromoBlockManager::DestroyPages() {
    World& world = GetSceneObject().GetWorld();
    auto destroy = [&](SceneObject* page) {
        if (page)
            world.Destroy(*page);
    };
    if (weeklyPage)
        destroy(&weeklyPage->GetSceneObject());
    for (auto& page : recommendPages) {
        if (page)
            destroy(&page->GetSceneObject());
    }
    recommendPages.clear();
    if (twoInOnePage)
        destroy(&twoInOnePage->GetSceneObject());
    // The scroller is told once, after the last page is destroyed.
    if (promoPagesScroller)
        promoPagesScroller->UpdateAfterPromoPageRemoved();
}

void PromoBlockManager::CreateRecommendPages() {
    if (!promoLoader || !promoLoader->promoStruct)
        return;
    std::string folder = promoLoader->PromoDirURL();
    for (const auto& item : promoLoader->promoStruct->items) {
        Ref<PromoBlockManager> self(this);
        // The callback keeps its own copy of the item, because the list's element may not outlive
        // the download. Pages join in the order the icons arrive, not the list's; a null icon adds
        // none.
        Remote::PromoItem copy = item;
        promoLoader->StartDownloadingSprite(folder + item.icon,
                                            [self, copy](std::shared_ptr<Texture2D> icon) {
                                                if (self && icon)
                                                    self->AddRecommendPage(copy, std::move(icon));
                                            });
    }
}

void PromoBlockManager::AddRecommendPage(const Remote::PromoItem& item, std::shared_ptr<Texture2D> icon) {
    SceneObject* object = MakePage(recommendTemplate, "RecommendPage");
    auto* page = object ? object->GetComponent<PromoPageRecommend>() : nullptr;
    if (!page)
        return;
    // The size is read before the icon is moved away below, after which the pointer is null. A 256
    // by 128 icon gets a rect of 256 by 128.
    if (page->promoIcon) {
        page->promoIcon->Rect().sizeDelta = {static_cast<float>(icon->Width()),
                                             static_cast<float>(icon->Height())};
    }
    page->SetPromoIcon(std::move(icon));
    page->SetPromoUrlMarket(std::string(Configs::AppDataConfig::MarketScheme) + item.app);
    page->SetPromoName(item.name);
    recommendPages.emplace_back(page);
}

std::string PromoBlockManager::EventBackgroundFileName(bool isTablet) {
    auto* config = Configs::GameConfig::Active();
    if (!config)
        return {};
    auto now = Utils::DateTime::Now();
    // Both bounds are exclusive, and the first event in this order whose span holds the present
    // time wins, even if a later one overlaps it. An event named x yields x_back.png, or
    // x_back_tablet.png on a tablet; outside these spans the name is empty.
    for (auto type :
         {Utils::EventDialogType::None, Utils::EventDialogType::christmas, Utils::EventDialogType::valentine,
          Utils::EventDialogType::patrick, Utils::EventDialogType::easter}) {
        std::string name = Utils::EventDialogTypeName(type);
        auto [start, end] = config->GetEventDateTime(name);
        if (start < now && now < end)
            return name + (isTablet ? "_back_tablet.png" : "_back.png");
    }
    return {};
}

void PromoBlockManager::ShowBackground(std::shared_ptr<Texture2D> texture) {
    if (back) {
        back->texture = std::move(texture);
        back->material = nullptr;
        // White, because the builder left the image clear and the texture would stay invisible.
        back->color = Color::White();
    }
    if (flower)
        flower->SetActive(false);
}

void PromoBlockManager::SetEventBackground() {
    std::string fileName = EventBackgroundFileName(Utils::DeviceUtils::IsTablet());
    if (fileName.empty())
        return;
    auto path = Remote::Pathes::GetPathToPromoBackgroundImage(fileName);
    // A saved copy that cannot be read or decoded is not the end: control falls through to the
    // download.
    if (!path.empty() && Files::Exists(path)) {
        auto bytes = Files::ReadText(path);
        if (bytes) {
            auto load = Texture2D::FromPng(
                {reinterpret_cast<const std::uint8_t*>(bytes.value.data()), bytes.value.size()},
                path.string());
            if (load) {
                ShowBackground(load.texture);
                return;
            }
            Log::Warning("Promo back not loaded! {}", load.error);
        }
    }
    StartCoroutine(FetchBackground(fileName));
}

// The name is taken by value since the coroutine can outlive the caller's string, which
// SetEventBackground drops on return. A failed request or decode ends it with a warning and leaves
// the present background.
Task<> PromoBlockManager::FetchBackground(std::string fileName) {
    std::string url =
        Remote::JoinUrl(Core::ContentServerConfig::Load().contentServer, "vellumink-data/ui/" + fileName);
    auto request = WebRequest::Get(url, {.timeoutSeconds = BackgroundTimeout});
    co_await request;
    const WebResponse& response = request.Response();
    if (!response.Ok()) {
        Log::Warning("Promo back not loaded! {}", response.error);
        co_return;
    }
    auto load = Texture2D::FromPng(response.Bytes(), url);
    if (!load) {
        Log::Warning("Promo back not loaded! {}", load.error);
        co_return;
    }
    // Saved after decoding has succeeded, so a body that is not a readable PNG is not stored. The
    // write's result is ignored: a failure costs another download next time, not the picture now.
    auto path = Remote::Pathes::GetPathToPromoBackgroundImage(fileName);
    if (!path.empty())
        (void)Files::WriteText(path, response.body);
    ShowBackground(load.texture);
}

}  // namespace Vellumink::Menu
