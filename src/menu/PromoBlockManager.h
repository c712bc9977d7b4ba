#pragma once
// PromoBlockManager: the promo block at the top of the menu — a strip of snapping pages that
// turn by themselves (the information page, the picture of the week, one page per
// recommended app), under a background that changes for seasonal events.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Engine {
class RawImage;
class SceneObject;
class Texture2D;
}  // namespace Engine

namespace Vellumink::Remote {
class PromoLoader;
struct PromoItem;
}  // namespace Vellumink::Remote

namespace Vellumink::Common {
class HorizontalScrollSnapPalette;
}

namespace Vellumink::Menu {

class PromoPageRecommend;
class PromoPageTwoInOne;
class PromoPageWeeklyPic;
class PurchasePictureForCoinsDialog;
class TabsManager;

class PromoBlockManager : public Engine::Component {
public:
    static constexpr double BackgroundTimeout = 5;

    // Page templates; each reads the device form when it builds.
    Engine::Prefab twoInOneTemplate;
    Engine::Prefab weeklyTemplate;
    Engine::Prefab recommendTemplate;
    Engine::Ref<Remote::PromoLoader> promoLoader;
    Engine::Ref<Engine::RawImage> back;
    Engine::Ref<Engine::SceneObject> flower;
    Engine::Ref<TabsManager> categoriesGrid;
    Engine::Ref<PurchasePictureForCoinsDialog> coinDialog;
    Engine::Ref<Engine::SceneObject> promoPagesContainer;
    Engine::Ref<Common::HorizontalScrollSnapPalette> promoPagesScroller;
    float timeBetweenPagesSwiping = 5;
    Engine::Event<> onSettingsClick;

    Engine::Ref<PromoPageWeeklyPic> weeklyPage;
    Engine::Ref<PromoPageTwoInOne> twoInOnePage;
    std::vector<Engine::Ref<PromoPageRecommend>> recommendPages;

    void OnSettingsClick();
    void SetEventBackground();
    // The chosen event's file name for this device form, or empty when none is running.
    static std::string EventBackgroundFileName(bool isTablet);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CreatePages();
    void DestroyPages();
    void CreateRecommendPages();
    void AddRecommendPage(const Remote::PromoItem& item, std::shared_ptr<Engine::Texture2D> icon);
    Engine::SceneObject* MakePage(const Engine::Prefab& prefab, const char* name);
    void ShowBackground(std::shared_ptr<Engine::Texture2D> texture);
    Engine::Task<> FetchBackground(std::string fileName);
};

}  // namespace Vellumink::Menu
