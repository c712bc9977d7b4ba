#pragma once
// Constants shared by the coloring scene: the overlay and label colours, the palette strip's
// button sizes (UI units) and its two timings.

#include "engine/core/Math.h"

namespace Vellumink::Coloring {

struct ColoringConsts {
    static constexpr Engine::Color32 WhiteColor32{255, 255, 255, 255};
    static constexpr Engine::Color32 LayerHighlightColor32{200, 200, 200, 255};
    static constexpr Engine::Color32 NumberDefaultColor32{140, 140, 140, 255};
    static constexpr Engine::Color32 NumberHighlightColor32{60, 60, 60, 255};

    static inline const Engine::Vec2 SelectedPaletteProgressSize{191, 191};
    static inline const Engine::Vec2 UnselectedPaletteProgressSize{134, 134};
    static inline const Engine::Vec2 PaletteColorSize{206, 206};
    static inline const Engine::Vec2 SelectedPaletteColorSize{163, 163};
    static inline const Engine::Vec2 UnselectedPaletteColorSize{145, 145};

    static constexpr float DisablingPaletteButtonTime = 0.5f;
    static constexpr float ShowingFinalScreenTime = 2.0f;
};

}  // namespace Vellumink::Coloring
