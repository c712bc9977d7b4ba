#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"
#include "src/coloring/ColoringConsts.h"
#include "src/coloring/scene/ColoringSceneParts.h"
#include "src/coloring/ui/ByNumbersUiManager.h"
#include "src/coloring/ui/NumbersScroll.h"

namespace Vellumink::Coloring::ScenePart {

using namespace Engine;

namespace {

// The palette strip: a masked horizontal scroll view whose content row holds the colour
// buttons at their own sizes.
NumbersScroll& BuildPaletteStrip(RectTransform& panel, RectTransform& progresses) {
    auto& strip = Ui::Rect(panel, "Strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 24},
                           {0, ColoringConsts::PaletteColorSize.y + 20});
    strip.GetSceneObject().AddComponent<RectMask2D>();
    Ui::AddImage(strip, {1, 1, 1, 0});  // takes the strip's drags
    auto& scroll = strip.GetSceneObject().AddComponent<ScrollRect>();
    scroll.vertical = false;
    auto& content = Ui::Rect(strip, "Content", {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0},
                             {ColoringConsts::PaletteColorSize.x, 0});
    Ui::Stack(content, Ui::Direction::Horizontal, 0, RectOffset{.left = 18, .right = 18});
    content.GetSceneObject().AddComponent<ContentSizeFitter>().horizontalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    scroll.content = &content;
    scroll.viewport = &strip;
    auto& palette = strip.GetSceneObject().AddComponent<NumbersScroll>();
    palette.scrollRect = &scroll;
    palette.progressesParent = &progresses.GetSceneObject();
    palette.canvasWidth = ReferenceWidth;
    return palette;
}

}  // namespace

void BuildByNumbersPanel(ColoringSceneObjects& s) {
    auto& panel = Ui::Rect(*s.canvas, "ByNumbersPanel", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, PanelHeight});
    Ui::AddImage(panel, Color::White());
    auto& group = panel.GetSceneObject().AddComponent<CanvasGroup>();
    s.byNumbersPanel = &panel.GetSceneObject();
    s.byNumbersUi = &panel.GetSceneObject().AddComponent<ByNumbersUiManager>();
    s.byNumbersUi->canvasGroup = &group;

    auto& edge = Ui::Rect(panel, "Edge", {0, 1}, {1, 1}, {0.5f, 0}, {0, 0}, {0, 3});
    Ui::AddImage(edge, Color32{222, 220, 215, 255}.ToColor());

    auto& progresses = Ui::Rect(panel, "Progresses", {0, 1}, {1, 1}, {0.5f, 1}, {0, -8}, {0, 60});

    s.palette = &BuildPaletteStrip(panel, progresses);
    s.byNumbersUi->numbersScroll = s.palette;
}

}  // namespace Vellumink::Coloring::ScenePart
