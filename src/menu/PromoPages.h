#pragma once
// The promo block's pages: the information page (PromoPageTwoInOne), the picture of the
// week (PromoPageWeeklyPic: opened, bought for coins, or — once finished — a way to the
// "weekly" tab) and one page per recommended app (PromoPageRecommend).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
class RawImage;
class SceneObject;
class Text;
class Texture2D;
}  // namespace Engine

namespace Vellumink::Struct {
class Item;
}

namespace Vellumink::Menu {

class PurchasePictureForCoinsDialog;
class TabsManager;

class PromoPageBase : public Engine::Component {};

class PromoPageTwoInOne : public PromoPageBase {};

class PromoPageWeeklyPic : public PromoPageBase {
public:
    Engine::Ref<Engine::RawImage> preview;
    Engine::Ref<Engine::Image> overlayImage;
    Engine::Ref<Engine::SceneObject> loadingCircle;
    Engine::Ref<TabsManager> categoriesGrid;  // the tabs that page the list
    Engine::Ref<PurchasePictureForCoinsDialog> coinDialog;
    std::shared_ptr<Struct::Item> weeklyItem;
    std::int32_t freeModeProgress = 0;
    std::int32_t byNumbersProgress = 0;
    bool wasPicLoaded = false;

    void OnWeeklyPickClick();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Task<> LoadWeekly();
    void ShowPreview(std::shared_ptr<Engine::Texture2D> texture);
    void DestroyPage();
    void Open();
};

class PromoPageRecommend : public PromoPageBase {
public:
    Engine::Ref<Engine::Text> recommendedText;
    Engine::Ref<Engine::RawImage> promoIcon;
    Engine::Ref<Engine::Text> promoName;
    Engine::Ref<Engine::Image> back;
    std::string promoUrlMarket;

    void OpenPromoApp();
    void ShowBanner();
    void HideBanner();
    void SetPromoIcon(std::shared_ptr<Engine::Texture2D> texture);
    void SetPromoUrlMarket(const std::string& url) { promoUrlMarket = url; }
    void SetPromoName(const std::string& name);

    void Start() override;
};

}  // namespace Vellumink::Menu
