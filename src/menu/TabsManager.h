#pragma once
// Menu::TabsManager: one tab per page in the strip at the top of the page list. The strip
// follows the page list (ScrollRectLinker), the tab nearest to the scroll position is
// highlighted, a handle glides behind it, and a pressed tab scrolls the list to its page.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Engine {
class Image;
class Material;
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace Vellumink::Menu {

class CategoriesGridAdapter;
class CategoryTab;

// The strip's scrollbar: its value follows the page list (0 first page … 1 last page).
class TabsScrollbar : public Engine::Component {
public:
    float value = 0;
};

class TabsManager : public Engine::Component {
public:
    static constexpr float ColorTweenTime = 1.0f;
    static constexpr Engine::Color HandleFrom{254 / 255.0f, 143 / 255.0f, 189 / 255.0f, 1};
    static constexpr Engine::Color HandleTo{255 / 255.0f, 192 / 255.0f, 194 / 255.0f, 1};

    Engine::Prefab categoryTab;  // builds a tab (a CategoryTab on its root)
    Engine::Ref<CategoriesGridAdapter> categoriesGridAdapter;
    Engine::Ref<Engine::Image> handle;                 // slides behind the active tab
    std::shared_ptr<Engine::Material> handleMaterial;  // "_ColorFrom", "_ColorTo"
    std::vector<Engine::Ref<CategoryTab>> categoryTabs;
    bool tabsInstantiated = false;
    std::vector<float> scrollValues;
    Engine::Ref<Engine::RectTransform> tabsParent;
    Engine::Ref<TabsScrollbar> tabsScrollbar;
    Engine::Ref<Engine::ScrollRect> tabsScrollRect;
    Engine::Color tabActiveColor{227 / 255.0f, 81 / 255.0f, 159 / 255.0f, 1};
    Engine::Color tabInactiveColor{248 / 255.0f, 138 / 255.0f, 138 / 255.0f, 1};

    void CreateTabs();
    void GoToPreviousTab();
    void GoToTabSmooth(int tabIndex);
    CategoryTab* GetTabByXmlTitle(const std::string& xmlTitle) const;
    void ResizeTabsPanel(bool isTablet);
    // The index of the scrollValues entry nearest to a value (the first of equally near ones).
    static int NearestIndex(const std::vector<float>& values, float value);
    int HighlightedIndex() const { return _highlighted; }

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Engine::Task<> FinishTabs();
    void ComputeScrollValues();
    void SetTabState(CategoryTab& tab, bool active);
    void PlaceHandle();
    void TweenHandleColors();

    int _highlighted = -1;
};

}  // namespace Vellumink::Menu
