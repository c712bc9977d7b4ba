#pragma once
// LongTapMover: the long-tap step's sliding hand. PlayMove (started by the hand's animation)
// slides it to movePointTo over 1 s and then fires "FinishTrigger" on the animation;
// ResetPosition stops the slide and puts the hand back at movePointFrom. Points are canvas
// units from the canvas's lower-left corner.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class RectTransform;
}

namespace Vellumink::Tutorial {

// What drives a hand's motion; the mover tells it when the slide is over.
class HandAnimation : public Engine::Component {
public:
    virtual void SetTrigger(const std::string& name) = 0;
};

class LongTapMover : public Engine::Component {
public:
    static constexpr const char* FinishTrigger = "FinishTrigger";
    static constexpr float MoveTime = 1.0f;

    Engine::Vec3 movePointFrom{0, 0, 0};
    Engine::Vec3 movePointTo{0, 0, 0};
    Engine::Ref<HandAnimation> longTapAnimator;

    void Awake() override;
    void PlayMove();
    void ResetPosition();
    bool IsMoving() const;

private:
    Engine::Ref<Engine::RectTransform> _rectTransform;
};

}  // namespace Vellumink::Tutorial
