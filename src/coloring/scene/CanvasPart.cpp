/*
 * Creates the UI root that later builders hang their controls on, plus the event system, and
 * records the canvas and its UI manager. The scalers are chained: the manager holds the device
 * scaler, which holds the canvas scaler.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "src/coloring/scene/ColoringSceneParts.h"
#include "src/coloring/ui/GeneralUiManager.h"
#include "src/common/DeviceCanvasScaler.h"

namespace Vellumink::Coloring::ScenePart {

using namespace Engine;

void BuildCanvas(World& world, ColoringSceneObjects& s) {
    auto& canvasObject = world.CreateObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    auto& scaler = canvasObject.AddComponent<CanvasScaler>();
    scaler.referenceResolution = {ReferenceWidth, 1920};
    // Zero matches the width alone: a screen 2160 pixels wide gives a scale of 2.
    scaler.matchWidthOrHeight = 0;
    auto& device = canvasObject.AddComponent<Common::DeviceCanvasScaler>();
    device.canvasScaler.Reset(&scaler);
    canvasObject.AddComponent<Canvas>();
    world.CreateObject("EventSystem").AddComponent<EventSystem>();
    s.canvas = &canvasObject;
    s.ui = &canvasObject.AddComponent<GeneralUiManager>();
    s.ui->canvasScaler.Reset(&device);
}

}  // namespace Vellumink::Coloring::ScenePart
