#pragma once
// The parts the coloring scene is built from, one builder per file of this folder. Each adds
// its objects to the world and records them in the scene's objects; BuildColoringScene calls
// them in the order below, which is also the order the objects are created, updated and drawn.

#include "engine/core/World.h"
#include "src/coloring/ColoringScene.h"

namespace Vellumink::Coloring::ScenePart {

// UI units: the canvas is scaled to this width on a phone; the bottom area (indicator row
// and the palette strip) is this tall above the screen's bottom cut-out, and the top bar
// this tall below its top one.
constexpr float ReferenceWidth = 1080;
constexpr float PanelHeight = 330;
constexpr float TopBarHeight = 200;

// A scene built from these parts may put its own kind of touch controller on the camera and
// its own kind of by-numbers mode on the mode's object; none: the coloring scene's.
using AddTouchCamera = CustomTouchCamera& (*)(Engine::SceneObject& cameraObject);
using AddByNumbersMode = ColoringByNumbersManager& (*)(Engine::SceneObject& modeObject);
// And its own kind of back button on the top bar's back control.
using AddBackButton = BackButton& (*)(Engine::SceneObject& buttonObject);

// CameraPart.cpp: the camera at z −30 with the touch controller and the focus tool.
void BuildCamera(Engine::World& world, ColoringSceneObjects& s, AddTouchCamera addController = nullptr);
// PicturePart.cpp: the picture renderer with its colour table and the controller.
void BuildPicture(Engine::World& world, ColoringSceneObjects& s);
// PictureLayersPart.cpp: what lies on the picture, in picture units: the overlays, the line
// art on top of them, the labels and the splash pool.
void BuildPictureLayers(ColoringSceneObjects& s);
// LongTapPart.cpp: the long-tap ring and its manager.
void BuildLongTap(Engine::World& world, ColoringSceneObjects& s);
// CanvasPart.cpp: the UI canvas scaled to the screen (the tablet form matches the height),
// the event system, and the frame's UI manager.
void BuildCanvas(Engine::World& world, ColoringSceneObjects& s);
// BottomAreaPart.cpp: the bottom area and each mode's part of it (bar and tools).
void BuildBottomArea(ColoringSceneObjects& s);
// ByNumbersPanelPart.cpp: the by-numbers bar with the palette strip, and the search booster.
void BuildByNumbersPanel(ColoringSceneObjects& s);
// TopBarPart.cpp: back, coins, the mode-switch booster and the mode tabs, music, zoom-out.
void BuildTopBar(ColoringSceneObjects& s, AddBackButton addBack = nullptr);
// ByNumbersModePart.cpp: the by-numbers mode, and the controller's references to the parts.
void BuildByNumbersMode(Engine::World& world, ColoringSceneObjects& s, AddByNumbersMode addMode = nullptr);
// BoostersPart.cpp: the daily gift panel and the periodic offer.
void BuildBoosterOffers(ColoringSceneObjects& s);
// ColoringDialogsPart.cpp: the long-tap introduction shown on the first start.
void BuildColoringDialogs(ColoringSceneObjects& s);
void ConnectController(ColoringSceneObjects& s);
// FreeModePart.cpp: the free mode with its overlays (hidden until the mode is switched on);
// the by-numbers overlays and labels become by-numbers objects.
void BuildFreeMode(Engine::World& world, ColoringSceneObjects& s);
// FreeModePanelPart.cpp: the free-mode panel along the bottom: undo and redo, the pipette and
// the wheel with their recent colours, the palette pages, the wheel's card and the done button.
void BuildFreeModePanel(ColoringSceneObjects& s);
// FrameConnections.cpp: the frame's controls bound to the controller and the modes.
void ConnectFrame(ColoringSceneObjects& s);

}  // namespace Vellumink::Coloring::ScenePart
