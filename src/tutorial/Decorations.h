#pragma once
// Small parts of the tutorial's panels. HintText: a hint moved up 150 units on a tablet.
// HandOnMenu: a hand that shows 3 s after it starts (pointing at the way back to the menu).
// PaletteBlocker: covers the palette (the bottom panel and 12 units more) so that a step's
// panel keeps the palette from taking touches.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class RectTransform;
}

namespace Vellumink::Tutorial {

class HintText : public Engine::Component {
public:
    static constexpr float TabletLift = 150;
    void Awake() override;
};

class HandOnMenu : public Engine::Component {
public:
    static constexpr float Delay = 3.0f;
    Engine::Ref<Engine::SceneObject> hand;
    void Start() override;
};

class PaletteBlocker : public Engine::Component {
public:
    static constexpr float ExtraHeight = 12;
    Engine::Ref<Engine::RectTransform> bottomPanel;
    void Awake() override;
};

}  // namespace Vellumink::Tutorial
