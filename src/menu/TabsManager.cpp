/*
 * Builds the row of category tabs and keeps highlight and handle in step with the scrollbar.
 * CreateTabs makes a tab for each usable record; at the end of the frame the row is laid out again
 * and ComputeScrollValues gives every tab a stop between 0 and 1. Update then highlights the tab
 * whose stop is nearest to the scrollbar's value, and LateUpdate places the handle between the two
 * tabs around that value. A press on a tab does not touch the highlight: it asks the grid to
 * scroll, and the highlight follows from the scrollbar alone.
 */
#include "src/menu/TabsManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/services/Localization.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/common/ResolutionDetection.h"
#include "src/menu/CategoriesGridAdapter.h"
#include "src/menu/CategoryTab.h"
#include "src/menu/MenuSessionData.h"
#include "src/menu/MenuSounds.h"
#include "src/menu/MenuTweens.h"
#include "src/struct/Categories.h"
#include "src/struct/Items.h"

namespace Vellumink::Menu {

using namespace Engine;

void TabsManager::Awake() {
    Ref<TabsManager> self(this);
    Common::ResolutionDetection::OnResolutionScreenChanged.Add(
        [self](bool isTablet) {
            if (self)
                self->ResizeTabsPanel(isTablet);
        },
        this);
}

void TabsManager::OnDestroy() {
    Common::ResolutionDetection::OnResolutionScreenChanged.RemoveOwner(this);
}

void TabsManager::CreateTabs() {
    // The cast gives null when the current items are not a Categories object, and then no tabs are
    // made.
    auto root = std::dynamic_pointer_cast<Struct::Categories>(Struct::Items::Current());
    std::string language = Localization::Current().Language();
    if (handleMaterial) {
        handleMaterial->SetColor("_ColorFrom", HandleFrom);
        handleMaterial->SetColor("_ColorTo", HandleTo);
    }
    if (!root || !tabsParent)
        return;
    // Advances only for tabs that are kept: records A, an expired event B, and C give A index 0
    // and C index 1. The index thus equals the position in categoryTabs, provided the list was
    // empty at the start, and Update and the click handlers rely on that.
    std::int32_t counter = 0;
    World& world = GetSceneObject().GetWorld();
    for (const auto& record : root->structureTags.tag) {
        SceneObject& object =
            world.Instantiate(categoryTab, &tabsParent->GetSceneObject(), "Tab_" + record.title);
        auto* tab = object.GetComponent<CategoryTab>();
        if (!tab) {
            world.Destroy(object);
            continue;
        }
        tab->index = counter;
        tab->isEvent = record.isEvent;
        tab->xmlTitle = record.title;
        if (record.isEvent) {
            auto start = Utils::DateTime::Parse(record.startDate);
            auto end = Utils::DateTime::Parse(record.endDate);
            // The dates must be stored before isEventHappening is asked below. An event with an
            // unreadable date is dropped like one that is not running.
            if (start && end) {
                tab->startDate = *start;
                tab->endDate = *end;
            }
            if (!start || !end || !tab->isEventHappening()) {
                world.Destroy(object);
                continue;
            }
        }
        categoryTabs.emplace_back(tab);
        if (tab->title) {
            tab->title->text = Struct::CaptionFor(record, language);
            tab->title->color = tabInactiveColor;
            // The tab is as wide as its caption.
            float width = tab->title->PreferredWidth();
            // Estimate for a caption that gives no measured width: a size of 5 makes 130, and the
            // margin below brings the tab to 202. A size of 3 would make 150 and is raised to the
            // minimum of 170.
            if (width <= 0)
                width = 26.0f * static_cast<float>(tab->title->text.size());
            if (auto* element = object.GetComponent<LayoutElement>())
                element->preferredWidth = std::max(170.0f, width + 72.0f);
        }
        if (tab->button) {
            Ref<TabsManager> self(this);
            // A copy for this tab's handler, as counter moves on with the loop.
            std::int32_t index = counter;
            tab->button->onClick.Add([self, index] {
                MenuSounds::Click();
                if (self)
                    self->GoToTabSmooth(index);
            });
        }
        ++counter;
    }
    LayoutRebuilder::Rebuild(*tabsParent);
    StartCoroutine(FinishTabs());
}

Task<> TabsManager::FinishTabs() {
    // The layout is repeated once the frame has ended. Only then are the stops computed, which
    // also lets Update start.
    co_await EndOfFrame{};
    if (tabsParent)
        LayoutRebuilder::Rebuild(*tabsParent);
    ComputeScrollValues();
}

// Spaces the stops evenly: five tabs give 0, 0.25, 0.5, 0.75 and 1. A single tab gets only 0, and
// the loop that divides by n - 1 is not entered. The flag is down while the list is being rebuilt.
void TabsManager::ComputeScrollValues() {
    tabsInstantiated = false;
    scrollValues.clear();
    std::size_t n = categoryTabs.size();
    if (n > 0) {
        scrollValues.push_back(0);
        for (std::size_t i = 1; i < n; ++i)
            scrollValues.push_back(scrollValues.back() + 1.0f / static_cast<float>(n - 1));
    }
    tabsInstantiated = true;
}

// The device form is ignored, because the stops depend on the number of tabs and not on their
// widths.
void TabsManager::ResizeTabsPanel(bool) {
    ComputeScrollValues();
}

// Returns -1 for an empty list. The strict comparison lets the earlier entry win a tie: with stops
// 0, 0.5 and 1, a value of 0.25 gives index 0.
int TabsManager::NearestIndex(const std::vector<float>& values, float value) {
    int best = -1;
    float bestDistance = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        float d = std::abs(values[i] - value);
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

void TabsManager::Update() {
    if (!tabsInstantiated || !tabsScrollbar)
        return;
    int index = NearestIndex(scrollValues, tabsScrollbar->value);
    if (index < 0)
        return;
    _highlighted = index;
    for (auto& ref : categoryTabs) {
        if (CategoryTab* tab = ref.Get())
            SetTabState(*tab, tab->index == index);
    }
}

void TabsManager::SetTabState(CategoryTab& tab, bool active) {
    // Update calls this every frame for every tab; without this return the colour tweens would
    // start anew each time.
    if (tab.isActive == active)
        return;
    tab.isActive = active;
    if (tab.title)
        MenuTweens::ColorTo(*tab.title, active ? tabActiveColor : tabInactiveColor, ColorTweenTime);
    if (active)
        TweenHandleColors();
}

void TabsManager::TweenHandleColors() {
    if (!handleMaterial)
        return;
    // The tween holds the material weakly and so does not keep it alive. If it goes away midway,
    // the getter answers white and the setter does nothing.
    std::weak_ptr<Material> weak = handleMaterial;
    for (const char* name : {"_ColorFrom", "_ColorTo"}) {
        Color to = std::string(name) == "_ColorFrom" ? HandleFrom : HandleTo;
        std::string property = name;
        Tweens::To<Color>(
            [weak, property] {
                auto m = weak.lock();
                return m ? m->GetColor(property) : Color::White();
            },
            [weak, property](Color c) {
                if (auto m = weak.lock())
                    m->SetColor(property, c);
            },
            to, ColorTweenTime)
            ->SetTarget(*this);
    }
}

void TabsManager::LateUpdate() {
    PlaceHandle();
}

void TabsManager::PlaceHandle() {
    if (!handle)
        return;
    handle->SetEnabled(!categoryTabs.empty());  // nothing to stand behind without tabs
    // Has to come before the size() - 1 below, which would wrap round to a huge number for an
    // empty list.
    if (categoryTabs.empty())
        return;
    // The 2-D drawing has no gradients: the handle takes the blend of its material's two colours.
    if (handleMaterial)
        handle->color =
            Color::Lerp(handleMaterial->GetColor("_ColorFrom"), handleMaterial->GetColor("_ColorTo"), 0.35f);
    // Between the two tabs around the scroll position, in proportion.
    float value = tabsScrollbar ? std::clamp(tabsScrollbar->value, 0.0f, 1.0f) : 0.0f;
    // With four tabs a value of 0.5 gives f = 1.5, so the handle stands halfway (t = 0.5) between
    // tabs 1 and 2. At 1.0, f is 3 and i1 is held at 3, so both ends are the last tab.
    float f = value * static_cast<float>(categoryTabs.size() - 1);
    std::size_t i0 = static_cast<std::size_t>(std::floor(f));
    std::size_t i1 = std::min(i0 + 1, categoryTabs.size() - 1);
    float t = f - static_cast<float>(i0);
    // Finds a tab's left edge from its pivot: position 300, width 200 and pivot 0.5 give 200. It
    // fails when the tab is gone or has no RectTransform, and the handle then stays where it was.
    auto span = [&](std::size_t i, float& left, float& width) {
        CategoryTab* tab = categoryTabs[i].Get();
        auto* rt = tab ? tab->GetComponent<RectTransform>() : nullptr;
        if (!rt)
            return false;
        width = rt->sizeDelta.x;
        left = rt->anchoredPosition.x - rt->pivot.x * width;
        return true;
    };
    float l0 = 0, w0 = 0, l1 = 0, w1 = 0;
    if (!span(i0, l0, w0) || !span(i1, l1, w1))
        return;
    RectTransform& h = handle->Rect();
    // Anchored to the parent's left edge over its full height, with the pivot on the handle's own
    // left side, so that x below is simply the left edge.
    h.anchorMin = {0, 0};
    h.anchorMax = {0, 1};
    h.pivot = {0, 0.5f};
    h.anchoredPosition = {l0 + (l1 - l0) * t, 0};
    // Position and width blend alike: from left 0, width 200 to left 200, width 300, halfway gives
    // left 100 and width 250.
    h.sizeDelta = {w0 + (w1 - w0) * t, h.sizeDelta.y};
}

void TabsManager::GoToTabSmooth(int tabIndex) {
    if (categoriesGridAdapter)
        categoriesGridAdapter->SmoothScrollTo(tabIndex);
}

void TabsManager::GoToPreviousTab() {
    // A negative previousCollection means there is no tab to go back to.
    if (MenuSessionData::previousCollection >= 0 && categoriesGridAdapter)
        categoriesGridAdapter->ScrollTo(MenuSessionData::previousCollection, 0, 0);
}

// Looks for the record's own title, not the translated caption, so the result does not depend on
// the language. Tabs that no longer exist are skipped, and null means that none matched, for
// instance because an event's tab was dropped.
CategoryTab* TabsManager::GetTabByXmlTitle(const std::string& xmlTitle) const {
    for (const auto& ref : categoryTabs) {
        if (CategoryTab* tab = ref.Get(); tab && tab->xmlTitle == xmlTitle)
            return tab;
    }
    return nullptr;
}

}  // namespace Vellumink::Menu
