#pragma once
// CategoriesManager: owns the outer page list — creates one page per admitted category
// once the tags document is read, keeps the list clear of the screen's cut-out and of the
// banner, and forwards the updater's newly downloaded pictures and layout changes to it.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class RectTransform;
}

namespace Vellumink::Menu {

class CategoriesGridAdapter;

class CategoriesManager : public Engine::Component {
public:
    static constexpr float TabletNotchAllowance = 40;

    Engine::Ref<CategoriesGridAdapter> categoriesGridAdapter;
    Engine::Ref<Engine::RectTransform> listRect;  // the outer list's rectangle

    void LoadCategories();
    void SetNotchOffset();
    void SetBannerAdOffset(float bannerAdSize);
    void ShowRefreshButton();
    void UpdateAfterResolutionScreenChanged(bool isTablet);
    void OnSafeAreaChanged();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    Engine::Task<> BannerOffsetAtEndOfFrame();
    float ScaleFactor() const;

    Engine::Vec2 _offsetMin{0, 0};
    Engine::Vec2 _offsetMax{0, 0};
    bool _loaded = false;
};

}  // namespace Vellumink::Menu
