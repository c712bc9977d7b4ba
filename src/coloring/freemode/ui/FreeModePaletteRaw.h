#pragma once
// FreeModePaletteRaw: one page of the free-mode palette, two rows of colour buttons.

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace Engine {
class RectTransform;
}

namespace Vellumink::Coloring {

class FreeModePaletteRaw : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> topRowPalette;
    Engine::Ref<Engine::RectTransform> botRowPalette;

    // A page: two centred rows of buttons, `rowHeight` apart, with `spacing` between buttons.
    static Engine::Prefab Template(float rowHeight, float spacing);
};

}  // namespace Vellumink::Coloring
