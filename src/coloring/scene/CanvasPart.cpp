#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "src/coloring/scene/ColoringSceneParts.h"
#include "src/coloring/ui/GeneralUiManager.h"

namespace Vellumink::Coloring::ScenePart {

using namespace Engine;

void BuildCanvas(World& world, ColoringSceneObjects& s) {
    auto& canvasObject = world.CreateObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    auto& scaler = canvasObject.AddComponent<CanvasScaler>();
    scaler.referenceResolution = {ReferenceWidth, 1920};
    scaler.matchWidthOrHeight = 0;
    canvasObject.AddComponent<Canvas>();
    world.CreateObject("EventSystem").AddComponent<EventSystem>();
    s.canvas = &canvasObject;
    s.ui = &canvasObject.AddComponent<GeneralUiManager>();
    float scale = static_cast<float>(Screen::Width()) / ReferenceWidth;
    s.ui->bottomBoundaryPx = PanelHeight * scale;
    s.ui->topBoundaryPx = 0;
    // The camera draws above the palette panel, so the whole picture shows at the widest zoom.
    float panelShare =
        std::min(0.5f, s.ui->bottomBoundaryPx / static_cast<float>(std::max(Screen::Height(), 1)));
    s.ui->viewportRect = {0, panelShare, 1, 1 - panelShare};
}

}  // namespace Vellumink::Coloring::ScenePart
