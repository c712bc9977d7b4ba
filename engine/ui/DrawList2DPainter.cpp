#include "engine/ui/DrawList2DPainter.h"

#include "engine/ui/Canvas.h"

namespace Engine {

void DrawList2DPainter::Quad(const Rect& rect, const Texture2D* texture, const Rect& uv, Color color) {
    _list.AddQuad(rect, texture, uv, color);
}

void DrawList2DPainter::Quad(const Vec2 corners[4], const Texture2D* texture, const Rect& uv, Color color) {
    _list.AddQuad(corners, texture, uv, color);
}

void DrawList2DPainter::NineSlice(const Rect& rect, const Texture2D* texture, const Rect& uv,
                                  SliceBorder border, float borderScale, Color color, bool fillCenter) {
    _list.AddNineSlice(rect, texture, uv, border, borderScale, color,
                       fillCenter ? DrawList2D::SliceCenter::Fill : DrawList2D::SliceCenter::Hollow);
}

void DrawList2DPainter::Text(const Rect& box, std::string_view utf8, const TextStyle& style) {
    _list.AddText(box, utf8, style);
}

ListenerId InstallUiDrawing() {
    SetTextMeasure([](std::string_view utf8, float size, float wrap, float spacing) {
        return DrawList2D::MeasureText(utf8, size, wrap, spacing);
    });
    return DrawList2D::Main().onBuild.Add([](DrawList2D& list) {
        DrawList2DPainter painter(list);
        Canvas::DrawAll(painter);
    });
}

void RemoveUiDrawing(ListenerId id) {
    DrawList2D::Main().onBuild.Remove(id);
}

}  // namespace Engine
