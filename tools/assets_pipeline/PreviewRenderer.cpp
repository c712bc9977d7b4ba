/*
 * Turns a vector picture into a square RGB image through a throwaway scene on an offscreen device:
 * one object draws the picture, another holds the camera, then one step and one frame run and the
 * pixels are read back. Size and canvas are checked before the device is created, so bad input
 * costs no graphics setup. The device is declared outside the scene's block and therefore outlives
 * the application.
 */
#include "tools/assets_pipeline/PreviewRenderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "engine/core/Core.h"
#include "engine/render/Render.h"

namespace Vellumink::Assets {

std::optional<Engine::PixelImage> RenderPreview(const Engine::Vector::VectorPicture& picture,
                                                const PreviewOptions& options, std::string& error) {
    if (options.size < 1 || options.size > 8192) {
        error = fmt::format("preview size {} is not between 1 and 8192", options.size);
        return std::nullopt;
    }
    const float width = picture.canvas.width, height = picture.canvas.height;
    // The negated form also refuses a NaN width or height, since comparisons with NaN are false.
    if (!(width > 0 && height > 0)) {
        error = "the picture's canvas is empty";
        return std::nullopt;
    }
    Engine::DeviceOptions device;
    device.width = options.size;
    device.height = options.size;
    device.surface = Engine::SurfaceKind::Offscreen;
    auto renderDevice = Engine::RenderDevice::Create(device, &error);
    if (!renderDevice) {
        error = "no offscreen render device: " + error;
        return std::nullopt;
    }
    std::optional<Engine::PixelImage> image;
    {
        Engine::Application app;
        auto& world = app.GetWorld();

        // The canvas centre sits at the origin, as in the coloring scene.
        auto& pictureObject = world.CreateObject("Picture");
        const Engine::Vec2 centre = picture.canvas.Center();
        pictureObject.GetTransform().SetPosition({-centre.x, -centre.y, 0});
        auto& renderer = pictureObject.AddComponent<Engine::PictureRenderer>();
        renderer.drawGeneratedOutlines = options.colors == PreviewColors::White;
        Engine::Vector::WhiteRegions white;
        if (options.colors == PreviewColors::White)
            renderer.AddModifier(white);
        renderer.SetPicture(std::make_shared<Engine::Vector::VectorPicture>(picture));

        auto& cameraObject = world.CreateObject("PreviewCamera");
        // A 4 by 1 canvas is horizontal and gets half-size 0.5, so the view is 1 by 1; offset 1.5
        // then covers world x from 1 to 2, the last quarter of a canvas spanning -2 to 2. A square
        // canvas shifts along x.
        const bool vertical = width < height;
        cameraObject.GetTransform().SetPosition(vertical ? Engine::Vec3{0, options.offset, -20}
                                                         : Engine::Vec3{options.offset, 0, -20});
        auto& camera = cameraObject.AddComponent<Engine::Camera>();
        camera.orthographicSize = std::min(width, height) * 0.5f;
        camera.backgroundColor = options.background.ToColor();

        app.Step(1.0 / 60.0);
        Engine::RenderPipeline::RenderFrame(world);
        image = Engine::ReadScreenPixels(Engine::PixelFormat::RGB);
        // Detached while both objects still exist: the modifier is declared after the application,
        // so it is destroyed first when the block ends.
        if (options.colors == PreviewColors::White)
            renderer.RemoveModifier(white);
    }
    if (!image || image->Empty()) {
        error = "reading the rendered pixels failed";
        return std::nullopt;
    }
    return image;
}

}  // namespace Vellumink::Assets
