/*
 * Registers the "picture" scene, which loads one picture file and frames it with an orthographic
 * camera. The scene is built when it is loaded, not when it is registered, and a picture that
 * cannot be loaded becomes a label on screen rather than a failed start.
 */
#include "src/app/DevelopmentScenes.h"

#include <algorithm>
#include <memory>

#include "engine/core/Core.h"
#include "engine/core/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/vector/PictureAsset.h"
#include "src/app/AppOptions.h"

namespace Vellumink::App {

using namespace Engine;

// Returns an empty path for a malformed id, which BuildPictureScene tests for.
std::string PictureAssetPath(const std::string& pictureId) {
    std::string collection, name;
    if (!SplitPictureId(pictureId, collection, name))
        return {};
    return (AssetsFolder() / "content" / collection / (name + ".asset")).string();
}

namespace {

void BuildPictureScene(Scene& world, const std::string& pictureId) {
    auto& cameraObject = world.CreateObject("Main Camera");
    // The coloring camera's distance.
    cameraObject.GetTransform().SetPosition({0, 0, -30});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.backgroundColor = Color::White();

    std::string path = PictureAssetPath(pictureId);
    // A malformed id is made into a failed result, so it shares the error branch with a file that
    // does not load.
    auto result = path.empty() ? Vector::PictureResult{std::nullopt, "not an ID/NAME: " + pictureId}
                               : Vector::LoadPictureAsset(path);
    if (!result.Ok()) {
        Log::Error("Picture scene - {}", result.error);
        auto& label = world.CreateObject("Missing picture").AddComponent<TextLabel>();
        label.SetText("Picture " + pictureId + " is missing");
        label.SetBoxSize(8);
        camera.orthographicSize = 5;
        return;
    }
    auto picture = std::make_shared<const Vector::VectorPicture>(std::move(*result.picture));
    auto& pictureObject = world.CreateObject("Picture");
    // Centred: the canvas centre on the camera's axis.
    Vec2 centre = picture->canvas.Center();
    pictureObject.GetTransform().SetPosition({-centre.x, -centre.y, 0});
    auto& renderer = pictureObject.AddComponent<PictureRenderer>();
    renderer.drawGeneratedOutlines = false;
    renderer.SetPicture(picture);
    // The whole canvas fits, with a small margin, whatever the screen's shape.
    camera.orthographicSize =
        1.05f * 0.5f * std::max(picture->canvas.height, picture->canvas.width / camera.Aspect());
}

}  // namespace

void RegisterDevelopmentScenes(World& world, const std::string& pictureId) {
    std::string id = pictureId.empty() ? DefaultPicture : pictureId;
    // The id is captured by value because the builder runs after this function has returned.
    world.RegisterScene(PictureSceneName, [id](Scene& scene) { BuildPictureScene(scene, id); });
}

}  // namespace Vellumink::App
