#pragma once
// The coloring scene, built in code from its parts (src/coloring/scene/): the camera at z −30
// with the touch controller and the focus tool; the picture renderer with its colour modifier
// and the controller; under the picture the overlays, the line art on top of them, the labels
// and the splash pool; the long-tap ring; and the UI canvas with the frame: the top bar (back,
// coins, the mode-switch booster or the mode tabs, music, zoom-out), the bottom area with the
// by-numbers palette and free mode's place, the search booster, the daily gift, the periodic
// offer and the long-tap introduction.

#include <string>

#include "engine/core/World.h"
#include "src/common/SceneNames.h"
#include "src/dialogs/DialogScenes.h"

namespace Engine {
class Button;
class Camera;
class PictureRenderer;
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace Vellumink::Boosters {
class SearchBoosterButton;
class CoinsCounter;
class GiftBoostersManager;
class AddBoostersManager;
}  // namespace Vellumink::Boosters

namespace Vellumink::Coloring {

class ByNumbersFrontMeshesManager;
class ByNumbersUiManager;
class ColoringByNumbersManager;
class ColoringSurroundManager;
class ColoringFreeModeManger;
class FreeModeFrontMeshesManager;
class FreeModeUiManager;
class FinishScreenManager;
class CustomFocusTool;
class CustomTouchCamera;
class GeneralColoringManager;
class GeneralUiManager;
class LongTapManager;
class NumbersManager;
class NumbersScroll;
class PreviewManager;
class SplashesPool;
class BottomPanelManager;
class TabsManager;
class SwitchModesButton;
class BackButton;
class MusicButton;
class ColoringDialogsManager;

using Common::ColoringSceneName;

struct ColoringSceneObjects {
    GeneralColoringManager* controller = nullptr;
    ColoringByNumbersManager* byNumbers = nullptr;
    Engine::Camera* camera = nullptr;
    CustomTouchCamera* touchCamera = nullptr;
    CustomFocusTool* focus = nullptr;
    Engine::PictureRenderer* picture = nullptr;
    Engine::PictureRenderer* lineArt = nullptr;
    ByNumbersFrontMeshesManager* overlays = nullptr;
    NumbersManager* numbers = nullptr;
    SplashesPool* splashes = nullptr;
    LongTapManager* longTap = nullptr;
    Engine::SceneObject* canvas = nullptr;
    GeneralUiManager* ui = nullptr;
    Engine::SceneObject* byNumbersPanel = nullptr;
    ByNumbersUiManager* byNumbersUi = nullptr;
    NumbersScroll* palette = nullptr;
    ColoringSurroundManager* surround = nullptr;
    PreviewManager* preview = nullptr;
    ColoringFreeModeManger* freeMode = nullptr;
    FreeModeFrontMeshesManager* freeOverlays = nullptr;
    Engine::SceneObject* freeModePanel = nullptr;
    FreeModeUiManager* freeUi = nullptr;
    FinishScreenManager* finish = nullptr;

    // The frame: the top bar's controls and the bottom area.
    Engine::RectTransform* topBar = nullptr;
    BackButton* backButton = nullptr;
    MusicButton* musicButton = nullptr;
    Engine::Button* zoomOutButton = nullptr;
    SwitchModesButton* switchModesButton = nullptr;
    TabsManager* tabs = nullptr;
    Boosters::CoinsCounter* coinsCounter = nullptr;
    Engine::RectTransform* bottomArea = nullptr;
    BottomPanelManager* byNumbersBottom = nullptr;
    // Free mode's part of the bottom area: the free-mode UI builds its palettes into
    // freeModeBottom->botPanel (a bar the size of the bottom area) and its tool buttons into
    // freeModeBottom->toolsPanel (a strip just above the bottom area); both start hidden and
    // the mode tabs slide them in and out.
    BottomPanelManager* freeModeBottom = nullptr;
    Boosters::SearchBoosterButton* searchButton = nullptr;
    Boosters::GiftBoostersManager* gift = nullptr;
    Boosters::AddBoostersManager* addBoosters = nullptr;
    ColoringDialogsManager* dialogs = nullptr;
    // The scene's small dialogs (restart, save progress, booster offer, coins, …).
    Dialogs::ColoringDialogs smallDialogs;
};

// Builds the scene into the world's active scene (inside a build scope).
ColoringSceneObjects BuildColoringScene(Engine::World& world);
// Registers "ColoringScene"; a content store over the shipped content and an input system
// are made when the application has none. The app draws the UI canvases (InstallUiDrawing).
void RegisterColoringScene(Engine::World& world);
// Puts "ID/NAME" in the session state as the picture to open, with its entry of the shipped
// catalogue when it has one (offset, background, raster layers); false when it is not of
// that form.
bool SelectPicture(const std::string& pictureId);

}  // namespace Vellumink::Coloring
