#pragma once
// The progress indicator of one palette colour: a fill and a percentage ("37 %"). Only the
// chosen colour's indicator shows; one that has just reached 100 % stays until its
// animation ends or another colour is chosen.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Vellumink::Coloring {

class ProgressManager : public Engine::Component {
public:
    static constexpr float AnimationTime = 0.5f;

    Engine::Ref<Engine::Image> progressImage;
    Engine::Ref<Engine::Text> progressText;
    Engine::Ref<Engine::CanvasGroup> CanvasGroup;
    float currentAmount = 0;
    std::string baseStr = "{0} %";
    Engine::TweenPtr tweener;
    bool shouldDeselect = true;

    void Awake() override;
    void SetProgress(float amount);
    void AnimateProgress(float amount);
    void Deselect();
    // Gone at once, its animation stopped (another colour's indicator takes the place).
    void HideNow();
    void UpdateProgressAction();

protected:
    void Hide();
};

class ColorProgressManager : public ProgressManager {
public:
    bool isSelected = false;

    // Builds an indicator under `parent`: a bar with the colour's fill and the percentage.
    static ColorProgressManager& Create(Engine::SceneObject& parent, const std::string& name);

    void SetColor(Engine::Color32 color);
    void SetSelected();
    void SetDeselected();
};

}  // namespace Vellumink::Coloring
