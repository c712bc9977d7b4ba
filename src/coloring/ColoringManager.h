#pragma once
// ColoringManager: the base of the coloring mode managers. The scene controller calls these
// operations on the current mode; collaborators are reached through the controller, and a
// call on one that the scene did not give is skipped.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine::Vector {
struct VectorPicture;
}

namespace Vellumink::Coloring {

class GeneralColoringManager;
class ColoringSurroundManager;
class CustomTouchCamera;
class PreviewManager;
class SplashesPool;
class SVGLayersColorsModifier;

class ColoringManager : public Engine::Component {
public:
    static constexpr int CurrentApiLevel = 2;

    // Objects of this mode; visible only while it is active.
    std::vector<Engine::Ref<Engine::SceneObject>> objectContainers;
    Engine::Ref<GeneralColoringManager> Manager;

    void SetManager(GeneralColoringManager* manager);

    virtual void OnTap(Engine::Vec2 worldPos, float offset) = 0;
    virtual void Refresh() = 0;
    virtual void ClearPreviousColoring() = 0;
    virtual void SaveCurrentProgress() = 0;
    virtual void ReproduceColoring(std::function<void()> onCompleteAction) = 0;
    virtual void StopReproduceColoring() = 0;
    // Shows or hides this mode's objects; switched on, this mode becomes the current one.
    virtual void SetModeState(bool state);

    void UpdateContainers(bool state);
    PreviewManager* previewManager() const;

protected:
    // The controller's finish sequence, then this mode's save.
    virtual void FinishLevel();

    std::string testAssetName() const;
    CustomTouchCamera* touchCamera() const;
    SplashesPool* splashes() const;
    const Engine::Vector::VectorPicture* svgAsset() const;
    SVGLayersColorsModifier* colorsModifier() const;
    ColoringSurroundManager* surroundManager() const;
};

}  // namespace Vellumink::Coloring
