/*
 * Fits a string into a square box and draws it as glyph quads. The setters store a value and mark
 * the layout stale; Layout rebuilds font size and quads at the next query or draw, so several
 * changes in a row cost one rebuild. Render then moves the quads to world space and feeds them to
 * a batcher that the labels share.
 */
#include "engine/render/TextLabel.h"

#include <algorithm>
#include <memory>

#include "engine/core/Transform.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/QuadBatcher.h"
#include "engine/render/Shader.h"

namespace Engine {

namespace {

QuadBatcher& TextBatcher(Font& font) {
    static std::unique_ptr<QuadBatcher> batcher;
    if (!batcher)
        batcher = std::make_unique<QuadBatcher>(std::make_shared<Material>(Shader::Find("text_sdf")));
    batcher->GetMaterial().SetTexture("_MainTex", font.Atlas());
    return *batcher;
}

}  // namespace

void TextLabel::SetText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    _dirty = true;
}

void TextLabel::SetBoxSize(float size) {
    _boxSize = size;
    _dirty = true;
}

void TextLabel::SetMaxFontSize(float size) {
    _maxFontSize = size;
    _dirty = true;
}

void TextLabel::Layout() {
    if (!_dirty)
        return;
    _dirty = false;
    _block = {};
    _fontSize = 0;
    Font* font = Font::Default();
    if (!font || _text.empty() || _boxSize <= 0)
        return;
    // Without wrapping, width and height grow in step with the font size, so one measurement at
    // size 1 gives the fit by division: 4 by 1 units in a box of 2 gives min(0.5, 2) = 0.5.
    Vec2 unit = MeasureText(*font, _text, 1.0f, 0, 1.0f);
    float fit =
        std::min(unit.x > 0 ? _boxSize / unit.x : _boxSize, unit.y > 0 ? _boxSize / unit.y : _boxSize);
    _fontSize = _maxFontSize > 0 ? std::min(fit, _maxFontSize) : fit;
    float h = _boxSize * 0.5f;
    _block = LayOutText(*font, _text, _fontSize, 0, 1.0f, Rect{-h, -h, _boxSize, _boxSize},
                        TextAlign::MiddleCenter);
}

float TextLabel::FittedFontSize() {
    Layout();
    return _fontSize;
}

Rect TextLabel::TextRect() {
    Layout();
    return {-_block.size.x * 0.5f, -_block.size.y * 0.5f, _block.size.x, _block.size.y};
}

void TextLabel::Render(RenderContext& context) {
    if (!visible || color.a <= 0)
        return;
    Font* font = Font::Default();
    if (!font)
        return;
    Layout();
    if (_block.quads.empty())
        return;
    QuadBatcher& batcher = TextBatcher(*font);
    const Mat4& m = GetTransform().LocalToWorld();
    Color32 c = Color32::FromColor(color);
    for (const auto& q : _block.quads) {
        // Corners are transformed here on the CPU, so labels with different transforms can go into
        // one batch.
        Vec3 corners[4] = {Vec3(m * Vec4(q.min.x, q.min.y, 0, 1)), Vec3(m * Vec4(q.max.x, q.min.y, 0, 1)),
                           Vec3(m * Vec4(q.max.x, q.max.y, 0, 1)), Vec3(m * Vec4(q.min.x, q.max.y, 0, 1))};
        batcher.Add(context, corners, q.uv, c);
    }
}

}  // namespace Engine
