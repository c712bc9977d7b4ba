/*
 * Paints the ring afresh from amount at each Populate call, so SetRingProgress only has to store a
 * number.
 */
#include "src/coloring/ui/ProgressDots.h"

#include <cmath>
#include <numbers>

#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"
#include "src/coloring/ui/PaletteSprites.h"

namespace Vellumink::Coloring {

void ProgressDots::Populate(Engine::UiPainter& painter, float groupAlpha) {
    Engine::Rect r = Rect().ScreenRect();
    if (r.width <= 0 || r.height <= 0)
        return;
    float scale = Rect().PixelsPerUnit().x;
    float dot = dotSize * scale;
    float radius = std::min(r.width, r.height) * 0.5f - dot * 0.5f;
    Engine::Vec2 c = r.Center();
    auto sprite = PaletteSprites::Disc();
    // The small addend keeps a product that rounding left just under a whole number from losing a
    // dot. Flooring means 0.99 lights 39 of the 40 dots.
    int lit = static_cast<int>(std::floor(amount * DotCount + 1e-4f));
    Engine::Color tint = FinalColor(groupAlpha);
    // The half step puts a gap, not a dot, at the very top: dot 0 sits at 85.5 degrees and dot 39
    // at 94.5, on the other side.
    for (int i = 0; i < DotCount; ++i) {
        // From the top, clockwise.
        float a = std::numbers::pi_v<float> * 0.5f - 2 * std::numbers::pi_v<float> * (i + 0.5f) / DotCount;
        Engine::Vec2 p = c + Engine::Vec2{std::cos(a), std::sin(a)} * radius;
        Engine::Color col = i < lit ? litColor : unlitColor;
        col = {col.r * tint.r, col.g * tint.g, col.b * tint.b, col.a * tint.a};
        painter.Quad(Engine::Rect{p.x - dot * 0.5f, p.y - dot * 0.5f, dot, dot}, sprite->texture.get(),
                     Engine::Rect{0, 0, 1, 1}, col);
    }
}

}  // namespace Vellumink::Coloring
