/*
 * Frames the preview camera with held buttons and writes its view as a PNG. Button events only set
 * a shared move and zoom; LateUpdate applies them once a frame and then fits the crop square to
 * the camera. A save prepares the view through the manager, renders, restores the view, writes the
 * image and saves the numbers last.
 */
#include "src/preprocessing/PreprocessingPreviewManager.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Readback.h"
#include "engine/storage/Files.h"
#include "src/preprocessing/PreprocessingManager.h"

namespace Vellumink::Preprocessing {

void PreprocessingPreviewButton::OnPointerDown(Engine::PointerEventData&) {
    OnDown.Invoke();
}

void PreprocessingPreviewButton::OnPointerUp(Engine::PointerEventData&) {
    OnUp.Invoke();
}

// The steps are captured by value, so a change to stepMoveCam or stepZoomCam after Start does not
// reach the buttons. The six buttons share one state: a new press replaces the motion of the last
// one, and a release clears both move and zoom.
void PreprocessingPreviewManager::Hold(PreprocessingPreviewButton* button, Engine::Vec2 move, float zoom) {
    if (!button)
        return;
    button->OnDown.Add(
        [this, move, zoom] {
            _move = move;
            _zoom = zoom;
            isMoveCam = move != Engine::Vec2{0, 0};
            isZoomCam = zoom != 0;
        },
        this);
    button->OnUp.Add(
        [this] {
            _move = {0, 0};
            _zoom = 0;
            isMoveCam = isZoomCam = false;
        },
        this);
}

void PreprocessingPreviewManager::Start() {
    Hold(leftMoveCamButton.Get(), {-stepMoveCam, 0}, 0);
    Hold(rightMoveCamButton.Get(), {stepMoveCam, 0}, 0);
    Hold(upMoveCamButton.Get(), {0, stepMoveCam}, 0);
    Hold(downMoveCamButton.Get(), {0, -stepMoveCam}, 0);
    Hold(zoomCamButton.Get(), {0, 0}, -stepZoomCam);
    Hold(zoomOutCamButton.Get(), {0, 0}, stepZoomCam);
}

float PreprocessingPreviewManager::OrthographicSize() const {
    auto* camera = previewCamera.Get();
    return camera ? camera->orthographicSize : 0;
}

void PreprocessingPreviewManager::Update() {
    if (Engine::InputSystem::HasCurrent() && Engine::InputSystem::Current().GetKey(Engine::KeyCode::S)) {
        if (auto saved = SavePreviewImage(); !saved)
            Engine::Log::Error("{}", saved.error);
    }
}

void PreprocessingPreviewManager::LateUpdate() {
    if (isMoveCam) {
        auto p = GetTransform().Position();
        GetTransform().SetPosition({p.x + _move.x, p.y + _move.y, p.z});
    }
    // The size stops at one step and so stays positive: from 0.015, a step of -0.01 gives 0.005,
    // which is raised to 0.01.
    if (auto* camera = previewCamera.Get(); camera && isZoomCam)
        camera->orthographicSize = std::max(stepZoomCam, camera->orthographicSize + _zoom);
    PlaceCropFrame();
}

void PreprocessingPreviewManager::PlaceCropFrame() {
    auto* frame = cropFrame.Get();
    if (!frame)
        return;
    const auto p = GetTransform().Position();
    // The orthographic size is half the view's height, so at ResetSize 5 the unit square is scaled
    // to 10.
    const float side = 2 * OrthographicSize();
    frame->GetTransform().SetPosition({p.x, p.y, -8});
    frame->GetTransform().SetLocalScale({side, side, 1});
}

void PreprocessingPreviewManager::ResetPreview() {
    GetTransform().SetPosition({0, 0, -20});
    if (auto* camera = previewCamera.Get())
        camera->orthographicSize = ResetSize;
}

Engine::Status PreprocessingPreviewManager::SavePreviewImage() {
    Engine::Log::Info("Making preview");
    if (previewPath.empty())
        return Engine::Status::Fail("Preview - no preview path is set");
    if (!Engine::Files::CreateFolder(previewPath.parent_path()))
        return Engine::Status::Fail("Preview - " + previewPath.parent_path().string() +
                                    ": cannot create the folder");
    auto* owner = manager.Get();
    if (owner)
        owner->PrepareForPreview();
    const bool made = MakePreview();
    // Restored before the result is checked, so a failed render does not leave the picture in its
    // preview look.
    if (owner)
        owner->RestoreHighlight();
    if (!made)
        return Engine::Status::Fail("Preview - nothing to draw with (no preview camera or display)");
    const auto png = Engine::EncodePng(PreviewTexture);
    if (png.empty())
        return Engine::Status::Fail("Preview - PNG encoding failed");
    // PNG data holds zero bytes, so the length is passed along with the pointer.
    auto written = Engine::Files::WriteText(
        previewPath, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    if (!written)
        return written;
    // A failure here is returned although the image is already on disk.
    if (owner)
        return owner->SaveNumbers();
    return Engine::Status::Ok();
}

}  // namespace Vellumink::Preprocessing
