#pragma once
// FreeModePaletteButton: one round colour button of the free-mode palette and of the tools'
// recent-colour lists. A disc of the colour with, behind it, a ring of the same colour that
// grows out around the disc while the button is selected. Pressing it reports its colour,
// then selects it.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
}  // namespace Engine

namespace Vellumink::Coloring {

class FreeModePaletteButton : public Engine::Component {
public:
    // The ring's size offset from the button's rectangle (UI units), and how long it takes.
    static inline const Engine::Vec2 SelectedRingOffset{12, 12};
    static inline const Engine::Vec2 UnselectedRingOffset{-10, -10};
    static constexpr float SelectionTime = 0.2f;

    Engine::Ref<Engine::Image> colorImage;
    Engine::Ref<Engine::Image> selectionImage;

    // A colour button of the given size (the template the palette and the lists copy).
    static Engine::Prefab Template(float size);
    // A placeholder of a free place in a list: an empty outlined circle, not pressable.
    static Engine::Prefab EmptyTemplate(float size);

    void Init(std::function<void(Engine::Color32)> onClick);
    void SetNewColor(Engine::Color32 color);
    void SetSelectedState(bool state);
    // Presses the button: reports the colour and selects it.
    void Click();

    bool IsSelected() const { return _isSelected; }
    Engine::Color32 color() const { return _color; }
    // A placeholder carries no colour and never matches one.
    bool HasColor() const { return _hasColor; }

private:
    bool _isSelected = false;
    bool _hasColor = false;
    Engine::Color32 _color{255, 255, 255, 255};
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::RectTransform> _selectionRectTransform;
    std::function<void(Engine::Color32)> _onClick;
};

}  // namespace Vellumink::Coloring
