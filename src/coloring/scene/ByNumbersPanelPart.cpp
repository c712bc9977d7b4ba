/*
 * Fills the by-numbers bar with a progress row and a scrolling palette strip, and puts the search
 * booster in the tools strip above. The widgets are tied together through ByNumbersUiManager and
 * the shared scene objects. BuildBottomArea has to run first, because its bar and tools panel are
 * used here without a test.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiBuilder.h"
#include "src/boosters/SearchBoosterButton.h"
#include "src/coloring/ColoringConsts.h"
#include "src/coloring/scene/ColoringSceneParts.h"
#include "src/coloring/scene/FrameWidgets.h"
#include "src/coloring/ui/BottomPanelManager.h"
#include "src/coloring/ui/ByNumbersUiManager.h"
#include "src/coloring/ui/NumbersScroll.h"

namespace Vellumink::Coloring::ScenePart {

using namespace Engine;

namespace {

// The palette strip: a masked horizontal scroll view whose content row holds the colour
// buttons at their own sizes. It hangs from the bar's top, so a taller bar (the bottom
// cut-out) leaves it where it is.
NumbersScroll& BuildPaletteStrip(RectTransform& bar, RectTransform& progresses) {
    // The progress row takes 8 to 68 units below the bar's top, so starting at 76 leaves a gap of
    // 8.
    auto& strip = Ui::Rect(bar, "Strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -76},
                           {0, ColoringConsts::PaletteColorSize.y + 20});
    strip.GetSceneObject().AddComponent<RectMask2D>();
    // Fully transparent, yet still a target for touches, so a drag that starts between buttons
    // scrolls too.
    Ui::AddImage(strip, {1, 1, 1, 0});  // takes the strip's drags
    auto& scroll = strip.GetSceneObject().AddComponent<ScrollRect>();
    scroll.vertical = false;
    auto& content = Ui::Rect(strip, "Content", {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0},
                             {ColoringConsts::PaletteColorSize.x, 0});
    Ui::Stack(content, Ui::Direction::Horizontal, 0, RectOffset{.left = 18, .right = 18});
    // The width set above is only a start. The fitter makes the row as wide as its buttons plus 18
    // at each end: ten buttons of 100 give 1036, growing evenly about the centre.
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

void BuildSearchButton(RectTransform& tools, ColoringSceneObjects& s) {
    auto& rt = Ui::Place(tools, "SearchBooster", {1, 0}, {1, 0}, {-36, 10}, {150, 150});
    auto& button = rt.GetSceneObject().AddComponent<Boosters::SearchBoosterButton>();
    BoosterFace(rt, button, Common::Icon::Search, FrameColors::Accent, 84);
    s.searchButton = &button;
    // Taken after BoosterFace has worked on the component. s.byNumbersUi must already be set.
    s.byNumbersUi->searchButton = button.button;
}

}  // namespace

void BuildByNumbersPanel(ColoringSceneObjects& s) {
    auto& bar = *s.byNumbersBottom->botPanel;
    // The group covers the bar and what lies in it. The tools panel is the bar's sibling, not its
    // child, so the search button is outside this group.
    auto& group = bar.GetSceneObject().AddComponent<CanvasGroup>();
    s.byNumbersPanel = &bar.GetSceneObject();
    s.byNumbersUi = &bar.GetSceneObject().AddComponent<ByNumbersUiManager>();
    s.byNumbersUi->canvasGroup = &group;

    auto& progresses = Ui::Rect(bar, "Progresses", {0, 1}, {1, 1}, {0.5f, 1}, {0, -8}, {0, 60});
    s.palette = &BuildPaletteStrip(bar, progresses);
    s.byNumbersUi->numbersScroll = s.palette;
    BuildSearchButton(*s.byNumbersBottom->toolsPanel->GetComponent<RectTransform>(), s);
}

}  // namespace Vellumink::Coloring::ScenePart
