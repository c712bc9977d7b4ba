#pragma once
// A fixture for render tests: an application with an offscreen device of a small size.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Core.h"
#include "engine/render/Render.h"

namespace Vk::Test {

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    virtual Engine::DeviceOptions Options() const;

    // A camera at (0, 0, -10) showing world x, y in -size*aspect .. +size*aspect.
    Engine::Camera& MakeCamera(float size = 1, Engine::Color clear = Engine::Color::Black(), float depth = 0);
    Engine::SceneObject& MakeSprite(Engine::Vec3 position, Engine::Vec2 size, Engine::Color color,
                                    int sorting = 0);
    // Renders one frame and reads back the screen.
    Engine::PixelImage Frame();

    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<Engine::RenderDevice> device;
};

// Whether two colours differ by at most `tolerance` in every channel.
bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance = 3);

}  // namespace Vk::Test
