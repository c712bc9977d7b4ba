/*
 * Forwards the UI's drawing calls to a 2-D draw list and hooks the canvases into the main list's
 * build event. Installers share one listener, counted by the set of ids handed out: the first
 * install adds it and removing the last id takes it away.
 */
#include "engine/ui/DrawList2DPainter.h"

#include <set>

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

namespace {
// Every installer shares one drawing listener, so a scene and the app can both ask for it
// without the canvases being drawn twice.
std::set<ListenerId> gInstalls;
// Incremented before use, so ids start at 1 and 0 never names an install.
ListenerId gNextInstall = 0;
// The id of the shared onBuild listener, distinct from the ids returned to installers.
ListenerId gDrawing = 0;
}  // namespace

ListenerId InstallUiDrawing() {
    // Set on each install and left in place by RemoveUiDrawing.
    SetTextMeasure([](std::string_view utf8, float size, float wrap, float spacing) {
        return DrawList2D::MeasureText(utf8, size, wrap, spacing);
    });
    if (gInstalls.empty()) {
        gDrawing = DrawList2D::Main().onBuild.Add([](DrawList2D& list) {
            DrawList2DPainter painter(list);
            Canvas::DrawAll(painter);
        });
    }
    ListenerId id = ++gNextInstall;
    gInstalls.insert(id);
    return id;
}

void RemoveUiDrawing(ListenerId id) {
    // Drawing stops only when an id was really erased and none remain: with installs 1 and 2,
    // removing 1 keeps it going, removing 1 again does nothing, and removing 2 ends it.
    if (gInstalls.erase(id) != 0 && gInstalls.empty())
        DrawList2D::Main().onBuild.Remove(gDrawing);
}

}  // namespace Engine
