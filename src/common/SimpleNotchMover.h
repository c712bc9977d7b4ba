#pragma once
// Cut-out helpers. SimpleNotchMover keeps a rectangle below the top cut-out: its vertical
// anchored position is the one it woke with minus topOffsetPx in UI units, again after every
// safe-area or resolution change. SimpleNotchOffset, once at start, moves a rectangle down
// (and shrinks a centred one) by half the unsafe height in canvas units.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Vellumink::Common {

class SimpleNotchMover : public Engine::Component {
public:
    Engine::Ref<Engine::Canvas> canvas;       // the root canvas when not set
    Engine::Ref<Engine::RectTransform> rect;  // the own rectangle when not set

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void Apply();

private:
    float _startY = 0.0f;
    Engine::ListenerId _safeArea = 0, _resolution = 0;
};

class SimpleNotchOffset : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> canvasRect;  // the root canvas's rectangle when not set
    Engine::Ref<Engine::RectTransform> rect;        // the own rectangle when not set
    float offsetCoefficient = 1.0f;

    void Start() override;
};

}  // namespace Vellumink::Common
