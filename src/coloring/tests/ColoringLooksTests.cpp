// Renders the coloring scene on Mesa's software driver and checks what the user sees by
// region colour: uncoloured regions show the overlay (white with the pattern), filled ones
// their colour, labels on the uncoloured ones, the palette strip along the bottom. With
// VK_COLORING_SHOTS set, the frames are also written there as PNGs to look at.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "src/boosters/SearchBoosterButton.h"
#include "src/coloring/ColoringByNumbersManager.h"
#include "src/coloring/CustomTouchCamera.h"
#include "src/coloring/tests/SceneLooks.h"

namespace Vellumink::Coloring {
namespace {

using Test::Near;
using Test::Pixel;
using Test::SceneLooks;

// Fills every uncoloured region of the selected colour.
void FillColor(SceneLooks& looks) {
    auto* byNumbers = looks.app->GetWorld().FindObjectOfType<ColoringByNumbersManager>();
    auto layers = byNumbers->Data->GetCurrentLayers();
    for (int id : layers) {
        const auto& s = looks.controller->Picture()->layers[static_cast<std::size_t>(id)].shapes.front();
        auto c = (s.vertices[s.indices[0]] + s.vertices[s.indices[1]] + s.vertices[s.indices[2]]) / 3.0f;
        auto w = looks.controller->GetTransform().TransformPoint({c.x, c.y, 0});
        looks.controller->OnTap({w.x, w.y}, 0.11f);
    }
}

TEST(ColoringLooks, PhoneAndTabletZoomedOutAndIn) {
    for (auto size : {Engine::Vec2{540, 960}, Engine::Vec2{1200, 1600}}) {
        SceneLooks looks;
        std::string error;
        ASSERT_TRUE(
            looks.Open(static_cast<int>(size.x), static_cast<int>(size.y), "0/mandala_simple", &error))
            << error;
        std::string tag =
            std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
        looks.Shot("open_" + tag + ".png");
        auto* byNumbers = looks.app->GetWorld().FindObjectOfType<ColoringByNumbersManager>();
        std::vector<int> first = byNumbers->Data->GetCurrentLayers();
        auto firstColor = byNumbers->Data->currentColor();
        FillColor(looks);
        looks.app->RunFor(0.5);
        FillColor(looks);
        looks.app->RunFor(0.12);
        looks.Shot("filling_" + tag + ".png");
        looks.app->RunFor(1.0);
        auto out = looks.Shot("filled_" + tag + ".png");
        // The palette panel is white across the bottom; the filled regions show their colour,
        // an uncoloured one of a later colour stays light.
        EXPECT_EQ(Pixel(out, {4, 4}), Engine::Color32(255, 255, 255, 255));
        // A filled region's label is gone: its label centre shows the colour. An uncoloured
        // region is light just beside its label's digits.
        const auto& labels = byNumbers->numbersData->data;
        for (int id : first) {
            auto px = Pixel(out, looks.ScreenOf(labels[static_cast<std::size_t>(id)].position));
            EXPECT_TRUE(Near(px, firstColor, 12)) << id;
        }
        // Of the last colour's regions, the first not under the floating search button.
        auto lastLayers = byNumbers->Data->GetCurrentLayersById(byNumbers->Data->GetUniqueColorsCount() - 1);
        auto* search = looks.app->GetWorld().FindObjectOfType<Boosters::SearchBoosterButton>();
        ASSERT_NE(search, nullptr);
        auto covered = search->GetComponent<Engine::RectTransform>()->ScreenRect();
        auto sample = [&](int id) {
            const auto& label = labels[static_cast<std::size_t>(id)];
            return looks.ScreenOf(label.position + Engine::Vec2{0, label.scale * 0.45f});
        };
        int later = *std::find_if(lastLayers.begin(), lastLayers.end(),
                                  [&](int id) { return !covered.Contains(sample(id)); });
        const auto& l = labels[static_cast<std::size_t>(later)];
        auto px = Pixel(out, looks.ScreenOf(l.position + Engine::Vec2{0, l.scale * 0.45f}));
        EXPECT_GT(px.r + px.g + px.b, 3 * 170) << "an uncoloured region is light";
        // Zoomed in on the centre.
        auto* cam = looks.controller->GetCustomTouchCamera();
        cam->GetCamera()->orthographicSize = cam->camZoomMin * 2;
        cam->UpdateNumbersZoom();
        auto in = looks.Shot("zoomed_" + tag + ".png");
        EXPECT_EQ(in.width, static_cast<int>(size.x));
    }
}

}  // namespace
}  // namespace Vellumink::Coloring
