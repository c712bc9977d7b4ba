#pragma once
// The coloring scene rendered on Mesa's software driver, for tests that check what the user
// sees by region colour: a shipped picture (or one written beforehand) opened at a screen
// size, frames read back, and with VK_COLORING_SHOTS set also written there as PNGs.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/ContentStore.h"
#include "engine/core/Application.h"
#include "engine/render/Readback.h"
#include "src/coloring/GeneralColoringManager.h"
#include "tests/support/TestSupport.h"

namespace Vellumink::Coloring::Test {

struct SceneLooks {
    Vk::Test::TempDir content;
    // The data folder of this scene alone (progress files, preferences).
    Vk::Test::TempDir data;
    std::unique_ptr<Engine::Application> app;
    std::shared_ptr<void> display;
    std::unique_ptr<Engine::ContentStore> store;
    GeneralColoringManager* controller = nullptr;

    // Opens "ID/NAME": the shipped picture of that name, unless the content folder holds it.
    bool Open(int w, int h, const std::string& picture, std::string* error);
    ~SceneLooks();
    // Draws a frame and reads it back.
    Engine::PixelImage Shot(const std::string& name);
    // The screen point (pixels, origin bottom-left) of a picture point.
    Engine::Vec2 ScreenOf(Engine::Vec2 picturePoint);

private:
    std::filesystem::path _previousData;
};

// The pixel at a screen point (origin bottom-left).
Engine::Color32 Pixel(const Engine::PixelImage& image, Engine::Vec2 p);
bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance);

}  // namespace Vellumink::Coloring::Test
