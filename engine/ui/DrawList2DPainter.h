#pragma once
// The UI's painter over engine/render's 2-D draw list, and the hook that draws every canvas
// into the main list each frame (DrawList2D::Main().onBuild). Installing it also makes text
// layout measure with the real font.

#include "engine/render/DrawList2D.h"
#include "engine/ui/UiPainter.h"

namespace Engine {

class DrawList2DPainter : public UiPainter {
public:
    explicit DrawList2DPainter(DrawList2D& list) : _list(list) {}
    void Quad(const Rect& rect, const Texture2D* texture, const Rect& uv, Color color) override;
    void Quad(const Vec2 corners[4], const Texture2D* texture, const Rect& uv, Color color) override;
    void NineSlice(const Rect& rect, const Texture2D* texture, const Rect& uv, SliceBorder border,
                   float borderScale, Color color, bool fillCenter) override;
    void Text(const Rect& box, std::string_view utf8, const TextStyle& style) override;
    void PushClip(const Rect& rect) override { _list.PushClipRect(rect); }
    void PopClip() override { _list.PopClipRect(); }

private:
    DrawList2D& _list;
};

// Draws the UI into DrawList2D::Main() every frame until removed; returns the listener id.
ListenerId InstallUiDrawing();
void RemoveUiDrawing(ListenerId id);

}  // namespace Engine
