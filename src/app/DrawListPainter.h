#pragma once
// DrawListPainter: the UI toolkit's painter on the renderer's 2-D draw list. While it lives,
// every canvas is drawn into the main list each frame, and text is measured with the
// engine's font.

#include <cstdint>

#include "engine/ui/UiPainter.h"

namespace Vellumink::App {

class DrawListPainter : public Engine::UiPainter {
public:
    DrawListPainter();
    ~DrawListPainter() override;
    DrawListPainter(const DrawListPainter&) = delete;
    DrawListPainter& operator=(const DrawListPainter&) = delete;

    void Quad(const Engine::Rect& rect, const Engine::Texture2D* texture, const Engine::Rect& uv,
              Engine::Color color) override;
    void Quad(const Engine::Vec2 corners[4], const Engine::Vec2 uvs[4], const Engine::Texture2D* texture,
              Engine::Color color) override;
    void NineSlice(const Engine::Rect& rect, const Engine::Texture2D* texture, const Engine::Rect& uv,
                   Engine::SliceBorder border, float borderScale, Engine::Color color,
                   bool fillCenter) override;
    void Text(const Engine::Rect& box, std::string_view utf8, const Engine::TextStyle& style) override;
    void PushClip(const Engine::Rect& rect) override;
    void PopClip() override;

private:
    Engine::DrawList2D* _list = nullptr;
    std::uint64_t _listener = 0;
};

}  // namespace Vellumink::App
