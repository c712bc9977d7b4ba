#include "src/tutorial/HoleImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace Vellumink::Tutorial {

using Box = Engine::Rect;
using Engine::Vec2;

HoleImage::HoleImage() : holeMaterial(std::make_shared<Engine::Material>()) {
    raycastTarget = false;
    holeMaterial->SetVector("_CircleCenter", {0.5f, 0.5f, 0, 0});
    holeMaterial->SetFloat("_Ratio", 1.0f);
    material = holeMaterial.get();
}

void HoleImage::Awake() {
    Graphic::Awake();
    raycastTarget = false;
    material = holeMaterial.get();
}

HoleImage::Hole HoleImage::HoleIn(const Box& r) const {
    Engine::Vec4 c = holeMaterial ? holeMaterial->GetVector("_CircleCenter") : Engine::Vec4{0.5f, 0.5f, 0, 0};
    float ratio = holeMaterial ? holeMaterial->GetFloat("_Ratio") : 1.0f;
    if (!(ratio > 0))
        ratio = 1;
    // In the rectangle's units the radius is `radius` across and radius / ratio up; in
    // pixels the two agree when ratio is the rectangle's height over its width.
    Vec2 radii{radius * r.width, radius / ratio * r.height};
    return {{r.x + c.x * r.width, r.y + c.y * r.height}, radii};
}

std::shared_ptr<Engine::Texture2D> HoleImage::SoftHoleTexture() {
    static std::shared_ptr<Engine::Texture2D> texture;
    static const Engine::RenderDevice* madeFor = nullptr;
    if (texture && madeFor == Engine::RenderDevice::Current())
        return texture;
    // Opaque white at the edges, clear inside a circle, with a soft rim of a fifth of the
    // radius; tinted by the layer's colour.
    constexpr int n = 128;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(n * n * 4), 255);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            float a = std::clamp((d - 0.8f) / 0.2f, 0.0f, 1.0f);
            a = a * a * (3 - 2 * a);
            px[static_cast<std::size_t>((y * n + x) * 4 + 3)] = static_cast<std::uint8_t>(a * 255 + 0.5f);
        }
    }
    texture = Engine::Texture2D::FromPixelsTopDown(n, n, px);
    texture->SetFilter(Engine::FilterMode::Bilinear);
    madeFor = Engine::RenderDevice::Current();
    return texture;
}

void HoleImage::Populate(Engine::UiPainter& painter, float groupAlpha) {
    Box r = Rect().ScreenRect();
    Engine::Color c = FinalColor(groupAlpha);
    if (c.a <= 0 || r.width <= 0 || r.height <= 0)
        return;
    Hole hole = HoleIn(r);
    Box h{hole.centre.x - hole.radii.x, hole.centre.y - hole.radii.y, 2 * hole.radii.x, 2 * hole.radii.y};
    const Box full{0, 0, 1, 1};
    float left = std::clamp(h.x, r.x, r.x + r.width), right = std::clamp(h.x + h.width, r.x, r.x + r.width);
    float bottom = std::clamp(h.y, r.y, r.y + r.height),
          top = std::clamp(h.y + h.height, r.y, r.y + r.height);
    // Four dark bands around the hole's square, then the square with the soft hole.
    painter.Quad(Box{r.x, r.y, left - r.x, r.height}, nullptr, full, c);
    painter.Quad(Box{right, r.y, r.x + r.width - right, r.height}, nullptr, full, c);
    painter.Quad(Box{left, r.y, right - left, bottom - r.y}, nullptr, full, c);
    painter.Quad(Box{left, top, right - left, r.y + r.height - top}, nullptr, full, c);
    painter.PushClip(r);
    painter.Quad(h, SoftHoleTexture().get(), full, c);
    painter.PopClip();
}

}  // namespace Vellumink::Tutorial
