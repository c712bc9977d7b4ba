/*
 * Runs the by-numbers colouring with the guided steps on top. Init leaves placement to a
 * coroutine, which turns picture positions into step positions from the camera's widest view and
 * the bottom panel's height. After that, colour changes go through CheckTutorialTaps to show
 * steps, and fills in DoFloodfill complete them.
 */
#include "src/tutorial/TutorialColoringManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/storage/Preferences.h"
#include "src/coloring/CustomTouchCamera.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/ui/GeneralUiManager.h"
#include "src/core/GameManagerCore.h"
#include "src/services/SoundsVibroManager.h"
#include "src/struct/CommonStrings.h"
#include "src/tutorial/CongratzManager.h"
#include "src/tutorial/TutorialBackButton.h"
#include "src/tutorial/TutorialManager.h"
#include "src/tutorial/TutorialSteps.h"

namespace Vellumink::Tutorial {

using Engine::Vec2;

void TutorialColoringManager::Init() {
    ColoringByNumbersManager::Init();
    StartCoroutine(PlaceStepsCo());
    if (auto* gm = Core::GameManagerCore::Instance(); gm && gm->uiManager)
        gm->uiManager->ShowFirstScene();
}

Engine::Task<> TutorialColoringManager::PlaceStepsCo() {
    co_await Engine::NextFrame{};
    PlaceSteps();
}

void TutorialColoringManager::PlaceSteps() {
    auto* camera = touchCamera();
    auto* tutorial = tutorialManager.Get();
    // Nothing tries again later: without a camera or a manager no step is enabled and StepsPlaced
    // stays false.
    if (!camera || !tutorial)
        return;
    float off = camera->GetOffsetByOrthoSize(camera->camZoomMax);
    float halfHeight = camera->camZoomMax;
    // The zoom value is half the view's height, and the aspect turns it into half the width: zoom
    // 4 at aspect 0.75 gives 3.
    float halfWidth = camera->camZoomMax * (camera->GetCamera() ? camera->GetCamera()->Aspect() : 1.0f);
    // At least 1, since the panel's height is divided by it: a panel up to 400 px on a 1600 px
    // screen gives a share of 0.25.
    float screenH = static_cast<float>(std::max(Engine::Screen::Height(), 1));
    float relativeH = sceneUiManager ? sceneUiManager->GetBottomBoundaryPx() / screenH : 0.0f;

    // Without numbers the tap step falls back to the picture's origin.
    Vec2 tap{0, 0};
    if (numbersData && !numbersData->data.empty()) {
        const auto& first = numbersData->data.front();
        tap = {first.position.x, first.position.y};
    }
    tutorial->SetTapStepPositions({tap.x, tap.y - off}, halfWidth, halfHeight, relativeH);
    // Unlike the other two steps, this one gets the unshifted picture position, together with the
    // camera and the UI manager.
    if (tutorial->pinchStep)
        tutorial->SetPinchStepPositions(sceneUiManager.Get(), *camera, _hardcodedPinchPosition);
    tutorial->SetLongTapStepPositions(
        {_hardcodedLongTapPositionFrom.x, _hardcodedLongTapPositionFrom.y - off},
        {_hardcodedLongTapPositionTo.x, _hardcodedLongTapPositionTo.y - off}, halfWidth, halfHeight,
        relativeH);
    // Enabled last, so the step already has its place when it shows.
    tutorial->EnableTapStep();
    _stepsPlaced = true;
}

void TutorialColoringManager::OnPaletteButtonCLick(int id) {
    ColoringByNumbersManager::OnPaletteButtonCLick(id);
    CheckTutorialTaps(id);
}

void TutorialColoringManager::SetInitValues() {
    ColoringByNumbersManager::SetInitValues();
    // The colour selected at the start may already belong to a step, so it is checked like a
    // palette press.
    if (Data)
        CheckTutorialTaps(Data->currentColorId());
}

void TutorialColoringManager::CheckTutorialTaps(int id) {
    auto* tutorial = tutorialManager.Get();
    if (!tutorial)
        return;
    // A completed step is not shown again when its colour is chosen once more. Showing a step also
    // takes down the previous congratulation.
    if (id == tutorial->config.colorIdForPinch && !tutorial->IsPinchStepComplete()) {
        tutorial->EnablePinchStep();
        if (auto* c = congratzManager.Get())
            c->DisablePrevCongratz();
    }
    if (id == tutorial->config.colorIdForLongTap && !tutorial->IsLongTapStepComplete()) {
        tutorial->EnableLongTapStep();
        if (auto* c = congratzManager.Get())
            c->DisablePrevCongratz();
    }
}

void TutorialColoringManager::DoFloodfill(Vec2 world, float offset) {
    auto* tutorial = tutorialManager.Get();
    if (tutorial && tutorial->IsPinchStep())
        return;  // no painting while the pinch is taught
    Vec2 pos;
    int layerId = ColorLayerAt(world, offset, pos);
    if (layerId < 0)
        return;
    // Steps complete only after a layer was found, so a touch that hits nothing leaves the step
    // showing.
    if (tutorial) {
        if (tutorial->IsTapStep())
            tutorial->CompleteTapStep();
        if (tutorial->IsLongTapStep())
            tutorial->CompleteLongTapStep();
    }
    ShowLayerColored(layerId, pos, false);
    if (!Data->CheckIfCurrentColorComplete())
        return;

    auto* sounds = Core::SoundsVibroManager::Current();
    if (sounds)
        sounds->PlayVibroMedium();
    // A false result means there is no colour to go on to: the finish starts, without the colour
    // sound or a congratulation.
    if (!ClickOnNextColor(Data->currentColorId())) {
        StartFinish();
        return;
    }
    if (sounds)
        sounds->PlayColorComplete();
    if (!tutorial)
        return;
    // Read again because ClickOnNextColor has moved on from the finished colour. If the new colour
    // brings a step, no congratulation is shown, so that the two don't compete; the tests match
    // those in CheckTutorialTaps.
    int next = Data->currentColorId();
    bool pinchNext = next == tutorial->config.colorIdForPinch && !tutorial->IsPinchStepComplete();
    bool longTapNext = next == tutorial->config.colorIdForLongTap && !tutorial->IsLongTapStepComplete();
    if (!pinchNext && !longTapNext) {
        if (auto* c = congratzManager.Get())
            c->ShowCongratz(pos);
    }
}

void TutorialColoringManager::FinishLevel() {
    ColoringByNumbersManager::FinishLevel();
    // The finished picture has its own key, apart from the tutorial's completion, which the back
    // button also marks.
    Engine::Preferences::Shared().SetInt(Struct::CommonStrings::TutorialCompletedPic, 1);
    MarkTutorialComplete();
    Engine::Log::Info("Tutorial: the picture is finished");
}

}  // namespace Vellumink::Tutorial
