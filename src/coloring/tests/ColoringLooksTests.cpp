// Renders the coloring scene on Mesa's software driver and checks what the user sees by
// region colour: uncoloured regions show the overlay (white with the pattern), filled ones
// their colour, labels on the uncoloured ones, the palette strip along the bottom. With
// VK_COLORING_SHOTS set, the frames are also written there as PNGs to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/content/ContentStore.h"
#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Readback.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "src/boosters/SearchBoosterButton.h"
#include "src/coloring/ColoringByNumbersManager.h"
#include "src/coloring/ColoringScene.h"
#include "src/coloring/ColoringUtils.h"
#include "src/coloring/CustomTouchCamera.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/tests/ColoringContent.h"
#include "src/coloring/tests/OffscreenDisplay.h"
#include "src/struct/GameSessionData.h"
#include "tests/support/TestSupport.h"

namespace Vellumink::Coloring {
namespace {

struct Looks {
    Vk::Test::TempDir content;
    std::unique_ptr<Engine::Application> app;
    std::shared_ptr<void> display;
    std::unique_ptr<Engine::ContentStore> store;
    GeneralColoringManager* controller = nullptr;

    bool Open(int w, int h, const std::string& picture, std::string* error) {
        Struct::GameSessionData::ResetForTesting();
        // These runs colour; the long-tap introduction of a first start is not in their way.
        ColoringUtils::MarkAsShownLongtapFeatureDialog();
        int id = std::stoi(picture.substr(0, picture.find('/')));
        std::string name = picture.substr(picture.find('/') + 1);
        if (!Test::WriteShippedPicture(content.Path(), id, name, error))
            return false;
        SelectPicture(picture);
        app = std::make_unique<Engine::Application>();
        display = Test::OpenOffscreenDisplay(*app, w, h, error);
        if (!display)
            return false;
        Engine::ContentStoreSettings settings;
        settings.shippedFolder = content.Path();
        store = std::make_unique<Engine::ContentStore>(settings);
        RegisterColoringScene(app->GetWorld());
        app->GetWorld().LoadSceneNow(ColoringSceneName);
        controller = app->GetWorld().FindObjectOfType<GeneralColoringManager>();
        return app->RunUntil([&] { return controller->IsLoaded(); }, 3.0);
    }
    ~Looks() {
        // The display takes its systems out of the application: it goes first.
        display.reset();
        store.reset();
        display.reset();  // it takes its systems out of the application, so it goes first
        app.reset();
        Engine::Screen::SetSize(540, 960);
    }
    Engine::PixelImage Shot(const std::string& name) {
        app->Step(1.0 / 60.0);
        auto image = Engine::ReadScreenPixels(Engine::PixelFormat::RGBA);
        if (const char* dir = std::getenv("VK_COLORING_SHOTS"))
            Engine::WritePng(std::string(dir) + "/" + name, image);
        return image;
    }
    Engine::Vec2 ScreenOf(Engine::Vec2 picturePoint) {
        auto w = controller->GetTransform().TransformPoint({picturePoint.x, picturePoint.y, 0});
        auto s = controller->GetCustomTouchCamera()->GetCamera()->WorldToScreenPoint(w);
        return {s.x, s.y};
    }
    void FillColor() {
        auto* byNumbers = app->GetWorld().FindObjectOfType<ColoringByNumbersManager>();
        auto layers = byNumbers->Data->GetCurrentLayers();
        for (int id : layers) {
            const auto& s = controller->Picture()->layers[static_cast<std::size_t>(id)].shapes.front();
            auto c = (s.vertices[s.indices[0]] + s.vertices[s.indices[1]] + s.vertices[s.indices[2]]) / 3.0f;
            auto w = controller->GetTransform().TransformPoint({c.x, c.y, 0});
            controller->OnTap({w.x, w.y}, 0.11f);
        }
    }
};

// The pixel at a screen point (origin bottom-left).
Engine::Color32 Pixel(const Engine::PixelImage& image, Engine::Vec2 p) {
    return image.At(static_cast<int>(p.x), image.height - 1 - static_cast<int>(p.y));
}

bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

TEST(ColoringLooks, PhoneAndTabletZoomedOutAndIn) {
    for (auto size : {Engine::Vec2{540, 960}, Engine::Vec2{1200, 1600}}) {
        Looks looks;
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
        looks.FillColor();
        looks.app->RunFor(0.5);
        looks.FillColor();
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
