#pragma once
// One colour button of the by-numbers palette strip: a disc in the colour with its number,
// a ring that shows how much of the colour is filled, and a selection ring. The selected
// button grows; a finished one shrinks away.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "src/events/ColoringEvents.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Vellumink::Coloring {

class ProgressDots;

class ByNumbersPaletteButton : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> colorImage;
    Engine::Ref<Engine::Image> selectionImage;
    Engine::Ref<ProgressDots> progressRing;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::RectTransform> buttonTransform;
    Events::OnPaletteButtonClick onPaletteButtonClick;
    Engine::Ref<Engine::Button> button;
    int buttonId = -1;
    bool isSelected = false;

    // Builds the button's parts under its object (the scene's template).
    static ByNumbersPaletteButton& Create(Engine::SceneObject& parent, const std::string& name);

    void Init(int id, Engine::Color32 color);
    void SetSelected();
    void SetInactive();
    void SetSelectState(bool state);
    void SetSelectStateById(int currentSelectedId) { SetSelectState(buttonId == currentSelectedId); }
    virtual void OnSelectedChanged(bool state);
    bool IsActive() const;
    void SetRingProgress(float amount);

private:
    void KillDisc();
};

}  // namespace Vellumink::Coloring
