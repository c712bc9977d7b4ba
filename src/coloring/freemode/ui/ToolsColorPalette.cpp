/*
 * Keeps a tool's short list of recent colour buttons. currentButtons holds them by age, while the
 * sibling order under colorsParent decides where they appear, so the two orders can differ. Adding
 * a colour and pressing a listed one both go through OnButtonClick, which clears the old selection
 * before reporting the colour.
 */
#include "src/coloring/freemode/ui/ToolsColorPalette.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "src/coloring/freemode/FreeModeData.h"
#include "src/coloring/freemode/ui/FreeModePaletteButton.h"

namespace Vellumink::Coloring {

void ToolsColorPalette::AddColor(Engine::Color32 color, std::function<void(Engine::Color32)> onClick) {
    auto* parent = colorsParent.Get();
    FreeModePaletteButton* chosen = nullptr;
    // Placeholders are passed over by HasColor. A match keeps its place in currentButtons, so
    // choosing a colour again moves it on the screen but does not make it younger.
    for (auto& b : currentButtons) {
        if (b && b->HasColor() && SameRgb(b->color(), color)) {
            chosen = b.Get();
            break;
        }
    }
    if (!chosen && parent && colorTemplate) {
        auto& o = GetSceneObject().GetWorld().Instantiate(colorTemplate, parent, "Color");
        chosen = o.GetComponent<FreeModePaletteButton>();
        if (chosen) {
            // The handler keeps its own copy of onClick, because the button is pressed long after
            // this call ends, and it captures this, so the button must not outlive the list.
            chosen->Init([this, onClick](Engine::Color32 c) { OnButtonClick(c, onClick); });
            chosen->SetNewColor(color);
            currentButtons.emplace_back(chosen);
        }
        // After ClearTool there are three placeholders; the first colour makes four entries, so
        // the front placeholder goes. The fourth colour then pushes out the first one.
        if (currentButtons.size() > static_cast<std::size_t>(MaxColors)) {
            if (auto* oldest = currentButtons.front().Get()) {
                oldest->GetSceneObject().SetActive(false);
                GetSceneObject().GetWorld().Destroy(oldest->GetSceneObject());
            }
            currentButtons.erase(currentButtons.begin());
        }
    }
    if (chosen)
        MoveToPlace(*chosen);
    OnButtonClick(color, onClick);
    // Must follow OnButtonClick, which unselects all the buttons, this one included.
    if (chosen)
        chosen->SetSelectedState(true);
    UpdateState(false);
}

void ToolsColorPalette::MoveToPlace(FreeModePaletteButton& button) {
    auto& o = button.GetSceneObject();
    // Index 0 is the first place; the other end is ChildCount - 1, which is 2 among three
    // children.
    o.SetSiblingIndex(leftToRightColors ? 0 : (o.Parent() ? o.Parent()->ChildCount() - 1 : 0));
}

void ToolsColorPalette::OnButtonClick(Engine::Color32 color,
                                      const std::function<void(Engine::Color32)>& onClick) {
    UnselectColors();
    if (onClick)
        onClick(color);
}

void ToolsColorPalette::ClearTool() {
    UpdateState(false);
    auto& world = GetSceneObject().GetWorld();
    for (auto& b : currentButtons) {
        if (auto* button = b.Get()) {
            button->GetSceneObject().SetActive(false);
            world.Destroy(button->GetSceneObject());
        }
    }
    // Emptied even if no placeholders can be made, so no reference to a destroyed button stays in
    // the list.
    currentButtons.clear();
    auto* parent = colorsParent.Get();
    if (!parent || !emptyTemplate)
        return;
    for (int i = 0; i < MaxColors; ++i) {
        auto& o = world.Instantiate(emptyTemplate, parent, "Empty");
        currentButtons.emplace_back(o.GetComponent<FreeModePaletteButton>());
    }
}

void ToolsColorPalette::UnselectColors() {
    for (auto& b : currentButtons) {
        if (auto* button = b.Get())
            button->SetSelectedState(false);
    }
}

void ToolsColorPalette::UpdateState(bool state) {
    if (auto* marker = selector.Get())
        marker->SetActive(state);
}

void ToolsColorPalette::PlayClick() {
    if (onPlayClick)
        onPlayClick();
}

}  // namespace Vellumink::Coloring
