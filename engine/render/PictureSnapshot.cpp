/*
 * Builds a temporary world with a camera and a picture renderer, draws it into a render texture
 * and reads the pixels back. The camera is sized from the picture's canvas, and the picture is
 * handed to the renderer before the application steps and the camera draws.
 */
#include "engine/render/PictureSnapshot.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

PixelImage RenderPictureSnapshot(std::shared_ptr<const Vector::VectorPicture> picture, int width, int height,
                                 const PictureSnapshotOptions& options) {
    // Also keeps the aspect division below away from a zero height.
    if (!picture || width <= 0 || height <= 0)
        return {};
    // Declared before the application so that it is destroyed after it, and the device outlives
    // the scene's objects.
    std::unique_ptr<RenderDevice> own;
    if (!RenderDevice::Current()) {
        DeviceOptions d;
        d.width = 16;
        d.height = 16;
        d.surface = SurfaceKind::Offscreen;
        own = RenderDevice::Create(d);
        if (!own)
            return {};
    }
    // A world of its own, so the caller's scenes are neither drawn nor touched.
    Application app;
    World& world = app.GetWorld();
    auto& cameraObject = world.CreateObject("Snapshot Camera");
    Vec2 centre = picture->canvas.Center();
    cameraObject.GetTransform().SetPosition({centre.x, centre.y, -30});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.targetTexture = std::make_shared<RenderTexture>(width, height, options.samples);
    camera.backgroundColor = options.background;
    float aspect = static_cast<float>(width) / static_cast<float>(height);
    // Fits the tighter side: a 200 by 100 canvas in a square image gives max(100, 200) / 2 = 100.
    camera.orthographicSize = 0.5f * std::max(picture->canvas.height, picture->canvas.width / aspect);

    Vector::WhiteRegions white;
    auto& renderer = world.CreateObject("Snapshot Picture").AddComponent<PictureRenderer>();
    renderer.drawGeneratedOutlines = options.generatedOutlines;
    if (options.whiteRegions)
        renderer.AddModifier(white);
    renderer.SetPicture(std::move(picture));
    app.Step(0);
    camera.Render();
    PixelImage image = ReadCameraPixels(camera, PixelFormat::RGBA);
    UnpremultiplyAlpha(image);
    return image;
}

}  // namespace Engine
