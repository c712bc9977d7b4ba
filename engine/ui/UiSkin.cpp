#include "engine/ui/UiSkin.h"

#include "engine/render/Texture2D.h"
#include "engine/ui/SkinPixels.h"

namespace Engine {

namespace {

std::shared_ptr<Sprite> MakeSprite(const SkinImage& img, float border, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->texture = Texture2D::FromPixelsTopDown(img.width, img.height, img.rgba);
    s->texture->SetFilter(FilterMode::Bilinear);
    s->border = {border, border, border, border};
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

}  // namespace

UiSkin& UiSkin::Default() {
    static UiSkin skin = [] {
        UiSkin s;
        // Drawn at twice the UI size so corners stay smooth on a tablet.
        s.rounded = MakeSprite(RoundedRectImage(64), 65, 2);
        s.roundedOutline = MakeSprite(RoundedRectImage(64, 8), 65, 2);
        s.pill = MakeSprite(RoundedRectImage(96), 97, 2);
        s.circle = MakeSprite(CircleImage(256), 0, 2);
        s.ring = MakeSprite(CircleImage(256, 28), 0, 2);
        s.shadow = MakeSprite(ShadowImage(64, 40), 105, 2);
        return s;
    }();
    return skin;
}

}  // namespace Engine
