#pragma once
// FreeModePalette: the palette pages of free mode, one page per palette, each two rows of
// colour buttons (the first half and one more on top), on a page-snapping strip that swipes
// endlessly. Built once per scene; a new picture only resets the selection.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "src/coloring/freemode/ui/Palettes.h"

namespace Vellumink::Common {
class HorizontalScrollSnapPalette;
class InfiniteScroll;
}  // namespace Vellumink::Common

namespace Vellumink::Coloring {

class FreeModePaletteButton;

class FreeModePalette : public Engine::Component {
public:
    Palettes palettes;
    Engine::Prefab colorButtonTemplate;
    Engine::Prefab pageTemplate;
    Engine::Ref<Engine::SceneObject> paletteRawParent;
    Engine::Ref<Common::HorizontalScrollSnapPalette> palettesScrollSnap;
    Engine::Ref<Common::InfiniteScroll> infiniteScroll;
    // Deactivated once the palette is built (optional).
    Engine::Ref<Engine::SceneObject> parentPanel;
    // Plays the click sound of the arrow buttons (the scene's sound seam).
    std::function<void()> onPlayClick;

    // Builds the pages (once); paletteId is not used.
    void Init(int paletteId, std::function<void(Engine::Color32)> onClick);
    // Selects the first button of the first page, without its callback, and returns its
    // colour; white without buttons. colorId is not used.
    Engine::Color32 SetInitValue(int colorId);
    void SetPaletteById(int paletteId);
    void UnselectColors();
    void ClearPalette();
    void IncrementPaletteId();
    void DecrementPaletteId();

    // The buttons by page and colour index.
    const std::vector<std::vector<Engine::Ref<FreeModePaletteButton>>>& Buttons() const {
        return _paletteButtons;
    }
    int CurrentPaletteId() const { return _currentPaletteId; }
    bool IsInitialized() const { return _palettesInitialized; }

private:
    std::vector<std::vector<Engine::Ref<FreeModePaletteButton>>> _paletteButtons;
    int _currentPaletteId = 0;
    bool _palettesInitialized = false;
};

}  // namespace Vellumink::Coloring
