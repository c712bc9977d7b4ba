/*
 * Creates the by-numbers mode object, gives it the parts built earlier, and joins the controller
 * to the scene. Two event paths are set up: zooming updates the numbers and the overlay pattern,
 * and a loaded picture goes on to the line art. The overlays and numbers must exist before the
 * mode is built, and the mode before the controller is connected, since pointers are copied as
 * they stand at that moment.
 */
#include <algorithm>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/Screen.h"
#include "src/coloring/ByNumbersFrontMeshesManager.h"
#include "src/coloring/ColoringByNumbersManager.h"
#include "src/coloring/CustomFocusTool.h"
#include "src/coloring/CustomTouchCamera.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/LongTapManager.h"
#include "src/coloring/NumbersManager.h"
#include "src/coloring/OverlayPattern.h"
#include "src/coloring/SplashesPool.h"
#include "src/coloring/scene/ColoringSceneParts.h"
#include "src/coloring/ui/ByNumbersUiManager.h"
#include "src/coloring/ui/GeneralUiManager.h"

namespace Vellumink::Coloring::ScenePart {

using namespace Engine;

void BuildByNumbersMode(World& world, ColoringSceneObjects& s, AddByNumbersMode addMode) {
    auto& modeObject = world.CreateObject("ColoringByNumbers");
    // An empty addMode gives the plain manager; otherwise the caller adds the component and
    // returns it, and the wiring below is the same.
    s.byNumbers = addMode ? &addMode(modeObject) : &modeObject.AddComponent<ColoringByNumbersManager>();
    s.byNumbers->uiManager = s.byNumbersUi;
    s.byNumbers->frontMeshesManager = s.overlays;
    s.byNumbers->numbersManager = s.numbers;
    s.byNumbers->longTap = s.longTap;
    s.byNumbers->focusCamera = s.focus;
    // The mode's objects on the picture; its bar in the bottom area slides with the tabs.
    s.byNumbers->objectContainers = {&s.overlays->GetSceneObject(), &s.numbers->GetSceneObject()};
    // The handler keeps these references instead of s, since it runs long after this function has
    // returned, and tests them each time it is called.
    Ref<NumbersManager> numbers = s.numbers;
    Ref<ByNumbersFrontMeshesManager> overlays = s.overlays;
    Ref<CustomTouchCamera> camera = s.touchCamera;
    s.byNumbers->zoomEvent.Add([numbers, overlays, camera](float criteria) {
        if (numbers)
            numbers->UpdateNumbersVisible(criteria);
        // The uncoloured pattern keeps its size on the screen.
        if (overlays && camera && overlays->meshMaterial) {
            // Camera size and screen size are read on every zoom event, so a changed screen counts
            // from the next one. On a 1080 by 1920 screen the last two arguments are 1920 and
            // 1080.
            overlays->meshMaterial->SetFloat(
                "_PatternTiling", OverlayPattern::TilingFor(camera->OrthographicSize(), Screen::Height(),
                                                            std::min(Screen::Width(), Screen::Height())));
        }
    });
}

void ConnectController(ColoringSceneObjects& s) {
    s.controller->coloringByNumbers = s.byNumbers;
    s.controller->touchCamera = s.touchCamera;
    s.controller->splashes = s.splashes;
    s.controller->uiManager = s.ui;
    Ref<PictureRenderer> lineArt = s.lineArt;
    s.controller->onPictureLoaded.Add([lineArt](std::shared_ptr<const Vector::VectorPicture> picture) {
        if (lineArt)
            lineArt->SetPicture(picture);
    });
}

}  // namespace Vellumink::Coloring::ScenePart
