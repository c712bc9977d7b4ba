/*
 * Creates the main camera object with its touch controller and focus tool, and records all three
 * in the scene's objects. The controller receives the camera before the focus tool receives the
 * controller.
 */
#include "engine/render/Camera.h"
#include "src/coloring/CustomFocusTool.h"
#include "src/coloring/CustomTouchCamera.h"
#include "src/coloring/scene/ColoringSceneParts.h"
#include "src/coloring/surround/RenderLayers.h"

namespace Vellumink::Coloring::ScenePart {

using namespace Engine;

void BuildCamera(World& world, ColoringSceneObjects& s, AddTouchCamera addController) {
    auto& cameraObject = world.CreateObject("Main Camera");
    cameraObject.GetTransform().SetPosition({0, 0, CustomTouchCamera::CameraZ});
    s.camera = &cameraObject.AddComponent<Camera>();
    s.camera->backgroundColor = Color32{246, 245, 242, 255}.ToColor();
    s.camera->cullingMask = RenderLayers::SceneCameraMask;
    // The picture, its overlays and line art: drawn once, moved with the view while it moves.
    s.camera->cachedLayers = RenderLayers::Bit(RenderLayers::Picture);
    // A supplied addController must attach its own component and return it; with null the plain
    // CustomTouchCamera goes on.
    s.touchCamera =
        addController ? &addController(cameraObject) : &cameraObject.AddComponent<CustomTouchCamera>();
    s.touchCamera->SetCamera(s.camera);
    s.focus = &cameraObject.AddComponent<CustomFocusTool>();
    // Both fields must name the same controller.
    s.focus->_touchCamera = s.touchCamera;
    s.focus->touchCamera = s.touchCamera;
}

}  // namespace Vellumink::Coloring::ScenePart
