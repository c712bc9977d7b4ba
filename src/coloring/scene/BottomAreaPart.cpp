/*
 * Lays out the bar at the bottom of the colouring scene and the two mode parts that share it. Each
 * part fills the whole area with its own bar and has a tools strip above it, both handed to a
 * BottomPanelManager. The panel builders later fill these through the shared scene objects, so
 * this has to run before them.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "src/coloring/scene/ColoringSceneParts.h"
#include "src/coloring/ui/BottomPanelManager.h"
#include "src/coloring/ui/GeneralUiManager.h"
#include "src/coloring/ui/PaletteScrollOffset.h"

namespace Vellumink::Coloring::ScenePart {

using namespace Engine;

namespace {

// Tools float just above the bottom area, as tall as a booster button.
constexpr float ToolsHeight = 190;

BottomPanelManager& ModePart(RectTransform& area, const char* name) {
    auto& object = area.GetSceneObject().CreateChild(name);
    auto& rt = object.AddComponent<RectTransform>();
    rt.Stretch();
    auto& manager = object.AddComponent<BottomPanelManager>();
    auto& bar = Ui::Stretch(rt, std::string(name) + "Bar");
    manager.botPanel.Reset(&bar);
    // Anchored to the area's top edge with the pivot at the strip's bottom, so it spans 12 to 202
    // units above the area whatever the area's height.
    auto& tools =
        Ui::Rect(rt, std::string(name) + "Tools", {0, 1}, {1, 1}, {0.5f, 0}, {0, 12}, {0, ToolsHeight});
    manager.toolsPanel.Reset(&tools.GetSceneObject().AddComponent<CanvasGroup>());
    return manager;
}

}  // namespace

void BuildBottomArea(ColoringSceneObjects& s) {
    auto& area = Ui::Rect(*s.canvas, "BottomArea", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, PanelHeight});
    auto& face = Ui::Stretch(area, "Face");
    Ui::AddImage(face, Color::White());  // takes touches: nothing under the bar reaches the picture
    auto& edge = Ui::Rect(area, "Edge", {0, 1}, {1, 1}, {0.5f, 0}, {0, 0}, {0, 3});
    Ui::AddImage(edge, Color32{226, 223, 236, 255}.ToColor()).raycastTarget = false;
    area.GetSceneObject().AddComponent<PaletteScrollOffset>();
    s.bottomArea = &area;
    s.ui->bottomPanel.Reset(&area);

    s.byNumbersBottom = &ModePart(area, "ByNumbers");
    s.freeModeBottom = &ModePart(area, "FreeMode");
    // Both parts cover the same area, so only the free-mode one is refreshed with false; ModePart
    // has set its panels by now.
    s.freeModeBottom->RefreshPanel(false);
}

}  // namespace Vellumink::Coloring::ScenePart
