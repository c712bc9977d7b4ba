/*
 * Builds a palette page as a prefab: the returned function copies the two sizes, since it runs
 * after Template has returned, and makes two full-width rows.
 */
#include "src/coloring/freemode/ui/FreeModePaletteRaw.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiBuilder.h"

namespace Vellumink::Coloring {

Engine::Prefab FreeModePaletteRaw::Template(float rowHeight, float spacing) {
    return [rowHeight, spacing](Engine::SceneObject& o) {
        auto& rt = o.AddComponent<Engine::RectTransform>();
        auto& self = o.AddComponent<FreeModePaletteRaw>();
        auto row = [&](const char* name, float y) -> Engine::RectTransform& {
            auto& r = Engine::Ui::Rect(rt, name, {0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, y}, {0, rowHeight});
            Engine::Ui::Stack(r, Engine::Ui::Direction::Horizontal, spacing);
            return r;
        };
        // Half a row each way: with rowHeight 100 the centres lie at 50 and -50, so the rows meet
        // without overlapping.
        self.topRowPalette = &row("Top", rowHeight * 0.5f);
        self.botRowPalette = &row("Bottom", -rowHeight * 0.5f);
    };
}

}  // namespace Vellumink::Coloring
