#pragma once
// The mode tabs of the coloring scene (shown once free mode is unlocked for the picture).
// The current mode's tab is white, the other takes the inactive colour; after a switch the
// other tab shrinks away, moves to the end of the row and grows back in its new colour.
// While that runs neither tab takes taps. A tap on the current mode's tab does nothing.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
}  // namespace Engine

namespace Vellumink::Coloring {

class BottomPanelManager;
class GeneralColoringManager;

class ModeTab : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Vec2 initSizeDelta{0, 0};
    // The tab's drawing order among the tabs (kept as state: tabs draw in sibling order).
    int sortingOrder = 0;

    void Awake() override;
};

class TabsManager : public Engine::Component {
public:
    static constexpr float ShrinkTime = 0.5f;
    static constexpr float RegrowTime = 0.2f;
    static constexpr float ActivateTime = 0.5f;

    Engine::Ref<GeneralColoringManager> manager;
    // The save-progress dialog, whose choices decide how free mode is entered. A scene
    // without it switches with the progress saved.
    std::function<void()> showSaveProgressDialog;
    Engine::Ref<ModeTab> freeModeTab;
    Engine::Ref<ModeTab> numbersTab;
    Engine::Ref<BottomPanelManager> freeModeBottomPanel;
    Engine::Ref<BottomPanelManager> byNumbersBottomPlane;
    Engine::Ref<Engine::RectTransform> _tabsContainer;
    Engine::Color32 _inactiveColor{230, 230, 230, 255};
    int _activeSortingOrder = 3;
    int _inactiveSortingOrder = 2;

    void Awake() override;
    void OnByNumbersTabClick();
    void OnFreeModeTabClick();
    void UpdateTabsView(bool isNumbersMode);
    void RestartTabs();

private:
    void AnimateSwitch(ModeTab& current, ModeTab& other);
};

}  // namespace Vellumink::Coloring
