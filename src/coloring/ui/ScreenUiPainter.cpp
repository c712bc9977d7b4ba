/*
 * Passes the UI toolkit's drawing calls straight on to the 2-D draw list given at construction.
 * The painter keeps no drawing state of its own: quads, nine-slices, text and clip rectangles
 * reach the list in the order of the calls. Clipping is the list's too, so a PushClip needs its
 * matching PopClip. The list is held by reference and must outlive the painter.
 */
#include "src/coloring/ui/ScreenUiPainter.h"

#include <algorithm>

namespace Vellumink::Coloring {

void ScreenUiPainter::Quad(const Engine::Rect& rect, const Engine::Texture2D* texture, const Engine::Rect& uv,
                           Engine::Color color) {
    _list.AddQuad(rect, texture, uv, color);
}

void ScreenUiPainter::Quad(const Engine::Vec2 corners[4], const Engine::Texture2D* texture,
                           const Engine::Rect& uv, Engine::Color color) {
    _list.AddQuad(corners, texture, uv, color);
}

void ScreenUiPainter::NineSlice(const Engine::Rect& rect, const Engine::Texture2D* texture,
                                const Engine::Rect& uv, Engine::SliceBorder border, float borderScale,
                                Engine::Color color, bool fillCenter) {
    _list.AddNineSlice(
        rect, texture, uv, border, borderScale, color,
        fillCenter ? Engine::DrawList2D::SliceCenter::Fill : Engine::DrawList2D::SliceCenter::Hollow);
}

void ScreenUiPainter::Text(const Engine::Rect& box, std::string_view utf8, const Engine::TextStyle& style) {
    _list.AddText(box, utf8, style);
}

void ScreenUiPainter::PushClip(const Engine::Rect& rect) {
    _list.PushClipRect(rect);
}
void ScreenUiPainter::PopClip() {
    _list.PopClipRect();
}

}  // namespace Vellumink::Coloring
