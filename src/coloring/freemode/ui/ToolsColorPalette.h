#pragma once
// ToolsColorPalette: the short list of a tool's most recent colours (the pipette's, the
// wheel's), three buttons beside the tool. A colour already in the list moves to the front
// (or the back) and is chosen again; a new one takes a new button and, past three, pushes
// out the oldest entry — a placeholder while any remain, then the oldest colour added.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace Vellumink::Coloring {

class FreeModePaletteButton;

class ToolsColorPalette : public Engine::Component {
public:
    static constexpr int MaxColors = 3;

    // A new or re-used colour goes first among the buttons (true) or last (false).
    bool leftToRightColors = true;
    // Shown while the tool is armed (optional).
    Engine::Ref<Engine::SceneObject> selector;
    Engine::Prefab colorTemplate;
    Engine::Prefab emptyTemplate;
    Engine::Ref<Engine::SceneObject> colorsParent;
    // The recent colours and placeholders, oldest first.
    std::vector<Engine::Ref<FreeModePaletteButton>> currentButtons;

    void AddColor(Engine::Color32 color, std::function<void(Engine::Color32)> onClick);
    // Marker off; the list becomes three placeholders.
    void ClearTool();
    void UnselectColors();
    void UpdateState(bool state);
    void PlayClick();
    // Plays the click sound (the scene's sound seam; silent without one).
    std::function<void()> onPlayClick;

private:
    void OnButtonClick(Engine::Color32 color, const std::function<void(Engine::Color32)>& onClick);
    void MoveToPlace(FreeModePaletteButton& button);
};

// The pipette's list and the wheel's list: the same behaviour, told apart by type.
class Pipette : public ToolsColorPalette {};
class ColorSelector : public ToolsColorPalette {};

}  // namespace Vellumink::Coloring
