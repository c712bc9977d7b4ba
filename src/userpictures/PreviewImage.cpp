/*
 * Renders a picture to PNG bytes by building a temporary picture object and camera in the given
 * world, drawing once into a texture and reading it back. Both objects sit on a layer of their
 * own, far from the origin, and are removed before the function returns.
 */
#include "src/userpictures/PreviewImage.h"

#include <algorithm>
#include <memory>

#include "engine/render/Render.h"

namespace Vellumink::UserPictures {

namespace {

// A rendering layer no scene's camera looks at, so the menu never shows the drawing.
constexpr int PreviewLayer = 31;

}  // namespace

std::vector<std::uint8_t> RenderPreviewPng(Engine::World& world, const Engine::Vector::VectorPicture& picture,
                                           int size) {
    // Written as a negated "greater than zero" test so that a NaN canvas size is refused too.
    if (!Engine::RenderDevice::Current() || !(picture.canvas.width > 0 && picture.canvas.height > 0))
        return {};
    auto& holder = world.CreateObject("ImportPreview");
    holder.SetLayer(PreviewLayer);
    // Far from every scene's camera, whatever its culling.
    holder.GetTransform().SetPosition({100000 - picture.canvas.Center().x, -picture.canvas.Center().y, 0});
    auto& renderer = holder.AddComponent<Engine::PictureRenderer>();
    Engine::Vector::WhiteRegions white;
    renderer.AddModifier(white);
    renderer.SetPicture(std::make_shared<Engine::Vector::VectorPicture>(picture));

    auto& cameraObject = world.CreateObject("ImportPreviewCamera");
    cameraObject.SetLayer(PreviewLayer);
    // The holder was shifted by minus the canvas centre, so that centre lands on this x and y: a
    // centre of (50, 50) puts the holder at (99950, -50).
    cameraObject.GetTransform().SetPosition({100000, 0, -20});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.cullingMask = 1u << PreviewLayer;
    // Half the short side: a 100 by 60 canvas gives 30, so the square view spans 60 units and
    // leaves out 20 at the left and right.
    camera.orthographicSize = std::min(picture.canvas.width, picture.canvas.height) * 0.5f;
    camera.backgroundColor = Engine::Color{1, 1, 1, 1};
    camera.targetTexture = std::make_shared<Engine::RenderTexture>(size, size, 4);
    camera.Render();
    Engine::PixelImage image = Engine::ReadPixels(*camera.targetTexture, Engine::PixelFormat::RGB);
    // The modifier is a local variable, so it is detached while it still exists.
    renderer.RemoveModifier(white);
    holder.SetActive(false);
    cameraObject.SetActive(false);
    world.Destroy(holder);
    world.Destroy(cameraObject);
    if (image.Empty())
        return {};
    return Engine::EncodePng(image);
}

}  // namespace Vellumink::UserPictures
