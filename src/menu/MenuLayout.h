#pragma once
// The menu's small layout components: ScrollRectLinker (the tab strip follows the page
// list), SideMover (moves an element sideways on a wide tablet), MenuCanvasScaler (the
// canvas matches the height on a wide tablet), UiShadersProperty (pushes an animated value
// into an image's material) and MenuUiManager (marks the menu scene's UI).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/common/DeviceCanvasScaler.h"

namespace Engine {
class Graphic;
class ScrollRect;
}  // namespace Engine

namespace Vellumink::Menu {

class CategoriesGridAdapter;
class TabsScrollbar;

class ScrollRectLinker : public Engine::Component {
public:
    Engine::Ref<CategoriesGridAdapter> categoriesGridAdapter;
    Engine::Ref<TabsScrollbar> scrollbar;  // follows with the strip

    void MirrorPos(double position);
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::ScrollRect> _scrollRect;
};

class SideMover : public Engine::Component {
public:
    bool needMoveLeftOnTabletWide = false;
    bool needMoveRightOnTabletWide = false;
    float xOffset = 0;

    void MoveX(bool isTablet);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    float _startX = 0;
};

class MenuCanvasScaler : public Common::DeviceCanvasScaler {};

class UiShadersProperty : public Engine::Component {
public:
    static constexpr const char* PropertyName = "_DissolveAmount";
    float _myCustomFloat = 0;

    void Awake() override;
    void LateUpdate() override;

private:
    float _pushed = 0;
};

class MenuUiManager : public Engine::Component {};

}  // namespace Vellumink::Menu
