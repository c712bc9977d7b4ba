#pragma once
// The hands' motions. TapHandAnimation: the hand presses and lifts, over and over, with a
// touch mark under the fingertip. LongTapHandAnimation: the hand presses, holds while the
// touch mark fills, slides along the stroke (LongTapMover) and lifts, then starts again.
// PinchHandAnimation: two touch marks spread apart under the two-finger hand.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "src/tutorial/LongTapMover.h"

namespace Engine {
class RectTransform;
class Image;
class SpriteRenderer;
}  // namespace Engine

namespace Vellumink::Tutorial {

class TapHandAnimation : public Engine::Component {
public:
    static constexpr float PressTime = 0.35f;
    static constexpr float PressedScale = 0.86f;
    Engine::Ref<Engine::RectTransform> hand;
    Engine::Ref<Engine::Image> touch;

    void OnEnable() override;
    void OnDisable() override;
};

class LongTapHandAnimation : public HandAnimation {
public:
    static constexpr float PressTime = 0.3f;
    static constexpr float HoldTime = 0.6f;
    static constexpr float PauseTime = 0.5f;
    static constexpr float PressedScale = 0.86f;
    Engine::Ref<LongTapMover> mover;
    Engine::Ref<Engine::RectTransform> hand;
    Engine::Ref<Engine::Image> touch;

    void OnEnable() override;
    void OnDisable() override;
    void SetTrigger(const std::string& name) override;

private:
    Engine::Task<> Loop();
    bool _finished = false;
};

class PinchHandAnimation : public Engine::Component {
public:
    static constexpr float SpreadTime = 1.0f;
    static constexpr float PauseTime = 0.4f;
    Engine::Ref<Engine::SpriteRenderer> fingerA;
    Engine::Ref<Engine::SpriteRenderer> fingerB;
    // Where the marks start and end, from the hand's centre, in picture units.
    Engine::Vec2 spreadFrom{0.25f, 0.25f};
    Engine::Vec2 spreadTo{0.8f, 0.8f};

    void OnEnable() override;

private:
    Engine::Task<> Loop();
};

}  // namespace Vellumink::Tutorial
