#pragma once
// UiSkin: the default look, drawn by code: rounded panels and buttons, outlines, circles,
// rings and soft shadows as white sprites tinted by each graphic's colour, and a palette
// of soft colours. Made once per run, on first use.

#include <filesystem>
#include <memory>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace Engine {

struct UiSkin {
    std::shared_ptr<Sprite> rounded;         // filled, corner radius 32 UI units
    std::shared_ptr<Sprite> roundedOutline;  // 4-unit outline, same corners
    std::shared_ptr<Sprite> pill;            // filled, fully round ends for heights up to 96
    std::shared_ptr<Sprite> circle;
    std::shared_ptr<Sprite> ring;    // for radial progress
    std::shared_ptr<Sprite> shadow;  // soft, to sit under a rounded panel

    Color background{0.957f, 0.945f, 0.980f, 1};
    Color surface = Color::White();
    Color accent{0.420f, 0.361f, 0.906f, 1};
    Color accentSoft{0.878f, 0.859f, 0.988f, 1};
    Color coral{1.0f, 0.478f, 0.420f, 1};
    Color mint{0.341f, 0.804f, 0.690f, 1};
    Color text{0.176f, 0.165f, 0.227f, 1};
    Color textSoft{0.541f, 0.525f, 0.627f, 1};
    Color track{0.902f, 0.894f, 0.937f, 1};
    Color shadowColor{0.216f, 0.176f, 0.431f, 0.10f};

    static UiSkin& Default();
    // A sprite from a PNG file. A missing or broken file is logged (naming the file and the
    // fault) and gives the placeholder, so the gap shows instead of vanishing.
    static std::shared_ptr<Sprite> LoadSprite(const std::filesystem::path& png, SliceBorder border = {},
                                              float pixelsPerUnit = 1);
    // A grey-and-pink checker.
    static std::shared_ptr<Sprite> Placeholder();
};

}  // namespace Engine
