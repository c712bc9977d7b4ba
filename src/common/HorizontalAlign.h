#pragma once
// HorizontalAlign: an element that sizes itself to its content once, then hands its width
// to its parent's layout: one frame after start its layout element takes the current width
// as preferred width, the content size fitter goes off, the layout element and the parent
// layout on.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class RectTransform;
class ContentSizeFitter;
class LayoutElement;
}  // namespace Engine

namespace Vellumink::Common {

class HorizontalAlign : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> rect;                   // own when not set
    Engine::Ref<Engine::ContentSizeFitter> contentSizeFitter;  // own when not set
    Engine::Ref<Engine::LayoutElement> layoutElement;          // own when not set
    Engine::Ref<Engine::Component> parentLayout;               // set in the scene

    void Start() override;

private:
    Engine::Task<> AlignNextFrame();
};

// HiddingScreen: a full-screen cover shown and hidden by activating its object.
class HiddingScreen : public Engine::Component {
public:
    void Show() { GetSceneObject().SetActive(true); }
    void Hide() { GetSceneObject().SetActive(false); }
};

}  // namespace Vellumink::Common
