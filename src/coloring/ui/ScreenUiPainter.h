#pragma once
// The UI toolkit's painter over the screen's 2-D draw list: the coloring scene draws its
// canvases through it once a frame, right before the list is drawn.

#include "engine/render/DrawList2D.h"
#include "engine/ui/UiPainter.h"

namespace Vellumink::Coloring {

class ScreenUiPainter : public Engine::UiPainter {
public:
    explicit ScreenUiPainter(Engine::DrawList2D& list) : _list(list) {}

    void Quad(const Engine::Rect& rect, const Engine::Texture2D* texture, const Engine::Rect& uv,
              Engine::Color color) override;
    void Quad(const Engine::Vec2 corners[4], const Engine::Texture2D* texture, const Engine::Rect& uv,
              Engine::Color color) override;
    void NineSlice(const Engine::Rect& rect, const Engine::Texture2D* texture, const Engine::Rect& uv,
                   Engine::SliceBorder border, float borderScale, Engine::Color color,
                   bool fillCenter) override;
    void Text(const Engine::Rect& box, std::string_view utf8, const Engine::TextStyle& style) override;
    void PushClip(const Engine::Rect& rect) override;
    void PopClip() override;

private:
    Engine::DrawList2D& _list;
};

}  // namespace Vellumink::Coloring
