/*
 * Builds the palette pages from templates and keeps the selection to one button across them. Init
 * creates the pages and gives their buttons one shared handler; a press clears the old selection
 * through it and reports the colour, and the button then marks itself selected. The selection and
 * colouring methods work on the button table that Init fills, so before Init they find it empty
 * and do nothing, or return white. The arrow methods play the click sound and move the snapping
 * strip.
 */
#include "src/coloring/freemode/ui/FreeModePalette.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "src/coloring/ColoringConsts.h"
#include "src/coloring/freemode/ui/FreeModePaletteButton.h"
#include "src/coloring/freemode/ui/FreeModePaletteRaw.h"
#include "src/ui/HorizontalScrollSnapPalette.h"
#include "src/ui/InfiniteScroll.h"

namespace Vellumink::Coloring {

void FreeModePalette::Init(int /*paletteId*/, std::function<void(Engine::Color32)> onClick) {
    if (palettes.palettes.empty() || _palettesInitialized)
        return;
    auto* parent = paletteRawParent.Get();
    // Leaves _palettesInitialized false, so a later call can still build the pages; once they are
    // built, further calls are ignored and the first onClick stays in use.
    if (!parent || !pageTemplate || !colorButtonTemplate)
        return;
    auto& world = GetSceneObject().GetWorld();
    auto handler = [this, onClick](Engine::Color32 c) {
        UnselectColors();
        if (onClick)
            onClick(c);
    };
    // Sized for all pages up front, since SetPaletteById in the loop rejects an index beyond the
    // table.
    _paletteButtons.assign(palettes.palettes.size(), {});
    for (std::size_t p = 0; p < palettes.palettes.size(); ++p) {
        auto& page = world.Instantiate(pageTemplate, parent, "Palette " + std::to_string(p));
        if (auto* snap = palettesScrollSnap.Get())
            snap->AddChild(page);
        auto* raw = page.GetComponent<FreeModePaletteRaw>();
        const auto& colors = palettes.palettes[p].colors;
        std::size_t half = colors.size() / 2;
        for (std::size_t i = 0; i < colors.size(); ++i) {
            // With 10 colours half is 5: indices 0 to 5 go on top and 6 to 9 below. Without a row
            // the button goes straight under the page.
            auto* row = raw ? (i <= half ? raw->topRowPalette.Get() : raw->botRowPalette.Get()) : nullptr;
            auto& o = world.Instantiate(colorButtonTemplate, row ? &row->GetSceneObject() : &page,
                                        "Color " + std::to_string(i));
            auto* button = o.GetComponent<FreeModePaletteButton>();
            if (!button)
                continue;
            button->Init(handler);
            _paletteButtons[p].emplace_back(button);
        }
        SetPaletteById(static_cast<int>(p));
    }
    // Endless scrolling is set up after the loop, when the pages are all in place.
    if (auto* endless = infiniteScroll.Get())
        endless->Init();
    if (auto* panel = parentPanel.Get())
        panel->SetActive(false);
    _palettesInitialized = true;
}

Engine::Color32 FreeModePalette::SetInitValue(int /*colorId*/) {
    // One selection at a time: a restart may come with another colour selected.
    UnselectColors();
    if (_paletteButtons.empty() || _paletteButtons.front().empty() || !_paletteButtons.front().front())
        return ColoringConsts::WhiteColor32;
    auto& first = *_paletteButtons.front().front();
    first.SetSelectedState(true);
    return first.color();
}

void FreeModePalette::SetPaletteById(int paletteId) {
    if (paletteId < 0 || paletteId >= static_cast<int>(_paletteButtons.size()))
        return;
    const auto& colors = palettes.palettes[static_cast<std::size_t>(paletteId)].colors;
    auto& buttons = _paletteButtons[static_cast<std::size_t>(paletteId)];
    for (std::size_t i = 0; i < buttons.size() && i < colors.size(); ++i) {
        // A button that is selected at this point reports its new colour through the click handler
        // (see SetNewColor).
        if (auto* b = buttons[i].Get())
            b->SetNewColor(colors[i]);
    }
    _currentPaletteId = paletteId;
}

void FreeModePalette::UnselectColors() {
    for (auto& page : _paletteButtons) {
        for (auto& b : page) {
            if (auto* button = b.Get())
                button->SetSelectedState(false);
        }
    }
}

// Clearing means going back to the first button of the first page, without a callback, as in
// SetInitValue but without returning the colour.
void FreeModePalette::ClearPalette() {
    UnselectColors();
    if (!_paletteButtons.empty() && !_paletteButtons.front().empty()) {
        if (auto* first = _paletteButtons.front().front().Get())
            first->SetSelectedState(true);
    }
}

void FreeModePalette::IncrementPaletteId() {
    if (onPlayClick)
        onPlayClick();
    if (auto* snap = palettesScrollSnap.Get())
        snap->NextScreen();
}

void FreeModePalette::DecrementPaletteId() {
    if (onPlayClick)
        onPlayClick();
    if (auto* snap = palettesScrollSnap.Get())
        snap->PreviousScreen();
}

}  // namespace Vellumink::Coloring
