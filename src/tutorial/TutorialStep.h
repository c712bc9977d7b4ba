#pragma once
// TutorialStep: one guided step of the tutorial, shown only while it is active. Its state is
// kept in the preference store under "Step" + the step's full class name; reading it always
// reads the store (and caches it), setting it writes the store at once. Showing fades the
// step's panel in over 1 s (and its background to black at alpha 0.2), hiding fades it out
// over 0.5 s and then deactivates the step's object.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/tutorial/StepState.h"

namespace Engine {
class CanvasGroup;
class Material;
}  // namespace Engine

namespace Vellumink::Tutorial {

class TutorialStep : public Engine::Component {
public:
    static constexpr float ShowTime = 1.0f;
    static constexpr float HideTime = 0.5f;
    static constexpr float BackAlpha = 0.2f;

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    bool hasBack = false;
    std::shared_ptr<Engine::Material> backMaterial;

    // The step's full class name, e.g. "Vellumink.Tutorial.TapStep".
    virtual const char* StepClassName() const = 0;
    std::string StoreKey() const { return std::string("Step") + StepClassName(); }

    StepState state() const;
    void setState(StepState value);
    StepState CachedState() const { return _state; }

    virtual void EnableStep();
    virtual void DisableStep();
    // Stops the step's running fades, then hides it.
    void DisableImmediate();
    // The step's running fades stop.
    virtual void StopSequences();

protected:
    mutable StepState _state = StepState::Disabled;
};

}  // namespace Vellumink::Tutorial
