#pragma once
// Congratulations after a finished colour: a text at the top of the tutorial canvas (the ten
// texts "Congratz/0" … "Congratz/9" in turn, wrapping round) and a burst of stars where the
// colour was finished. A new one removes the previous one at once.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class SpriteRenderer;
class Text;
}  // namespace Engine

namespace Vellumink::Coloring {
class CustomTouchCamera;
}

namespace Vellumink::Tutorial {

class Congratz : public Engine::Component {
public:
    static constexpr float FadeTime = 0.5f;
    static constexpr float GrowTime = 1.55f;
    static constexpr float GrowScale = 1.1f;

    float destroyTime = -1;  // seconds until it fades out and goes; −1: stays
    Engine::Ref<Engine::Text> text;

    void Awake() override;
    void OnEnable() override;
    void Init(const std::string& label, Engine::Vec2 pos);
    void Disable();

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::RectTransform> _rectTransform;
};

class Stars : public Engine::Component {
public:
    static constexpr float BurstTime = 0.9f;
    static constexpr float BurstDistance = 0.9f;
    float destroyTime = -1;
    // The burst: each star flies out along its direction and fades.
    std::vector<Engine::Ref<Engine::SpriteRenderer>> stars;
    std::vector<Engine::Vec2> directions;

    void Init(Engine::Vec3 worldPos);
    void Disable();
    void OnEnable() override;
};

class CongratzManager : public Engine::Component {
public:
    // The canvas the texts are placed on (its height places them).
    Engine::Ref<Engine::RectTransform> tutorialCanvas;
    Engine::Ref<Engine::SceneObject> parent;
    // Templates: each makes an object with a Congratz (or Stars) component.
    Engine::Prefab congratzTemplate;
    Engine::Prefab starsTemplate;
    Engine::Ref<Engine::SceneObject> starsParent;
    Engine::Ref<Coloring::CustomTouchCamera> tutorialCamera;
    int textsCount = 10;
    // Localised text by key; none: the localisation tables.
    std::function<std::string(const std::string&)> translate;

    void ShowCongratz();
    void ShowCongratz(Engine::Vec2 starsPosition);
    void DisablePrevCongratz();

    int CurrentCongratzId() const { return _currentCongratzId; }
    Congratz* Previous() const { return _prevCongratz.Get(); }
    Stars* PreviousStars() const { return _prevStars.Get(); }

private:
    void ShowText();
    void ShowStars(Engine::Vec2 pos);

    Engine::Ref<Congratz> _prevCongratz;
    Engine::Ref<Stars> _prevStars;
    int _currentCongratzId = 10;
};

}  // namespace Vellumink::Tutorial
