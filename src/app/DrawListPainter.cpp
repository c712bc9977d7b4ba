/*
 * Bridges canvas drawing to the main 2-D draw list. Each time that list is built, the listener
 * points _list at it, has all canvases draw through this painter, and clears the pointer again.
 * Drawing calls made outside that window find _list null and do nothing.
 */
#include "src/app/DrawListPainter.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace Vellumink::App {

using namespace Engine;

DrawListPainter::DrawListPainter() {
    SetTextMeasure(&DrawList2D::MeasureText);
    _listener = DrawList2D::Main().onBuild.Add([this](DrawList2D& list) {
        _list = &list;
        Canvas::DrawAll(*this);
        _list = nullptr;
    });
}

DrawListPainter::~DrawListPainter() {
    // The listener captured `this`, so it has to be gone before the painter is.
    DrawList2D::Main().onBuild.Remove(_listener);
    SetTextMeasure(nullptr);
}

void DrawListPainter::Quad(const Rect& rect, const Texture2D* texture, const Rect& uv, Color color) {
    if (_list)
        _list->AddQuad(rect, texture, uv, color);
}

void DrawListPainter::Quad(const Vec2 corners[4], const Vec2 uvs[4], const Texture2D* texture, Color color) {
    if (!_list)
        return;
    // AddQuad takes one uv rectangle here, so the four uvs are reduced to their bounds: corners
    // (0.2, 0), (0.5, 0), (0.5, 1) and (0.2, 1) become 0.2..0.5 by 0..1.
    Vec2 mn = uvs[0], mx = uvs[0];
    for (int i = 1; i < 4; ++i) {
        mn = glm::min(mn, uvs[i]);
        mx = glm::max(mx, uvs[i]);
    }
    _list->AddQuad(corners, texture, Rect::MinMax(mn, mx), color);
}

void DrawListPainter::NineSlice(const Rect& rect, const Texture2D* texture, const Rect& uv,
                                SliceBorder border, float borderScale, Color color, bool fillCenter) {
    if (_list)
        _list->AddNineSlice(rect, texture, uv, border, borderScale, color,
                            fillCenter ? DrawList2D::SliceCenter::Fill : DrawList2D::SliceCenter::Hollow);
}

void DrawListPainter::Text(const Rect& box, std::string_view utf8, const TextStyle& style) {
    if (_list)
        _list->AddText(box, utf8, style);
}

void DrawListPainter::PushClip(const Rect& rect) {
    if (_list)
        _list->PushClipRect(rect);
}

void DrawListPainter::PopClip() {
    if (_list)
        _list->PopClipRect();
}

}  // namespace Vellumink::App
