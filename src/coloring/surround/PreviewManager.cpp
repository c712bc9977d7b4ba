/*
 * Renders the preview camera into its target texture, reads the pixels back and writes them as
 * PNG, for the saved previews and for the share image. InitCamera frames the square around the
 * picture's offset, and SetOffset slides that frame along the long side. The save methods differ
 * only in the path they choose; failures there are logged, while MakeShareImage returns them to
 * its caller. PreviewTexture holds the last image read.
 */
#include "src/coloring/surround/PreviewManager.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/storage/Files.h"
#include "src/remote/Pathes.h"

namespace Vellumink::Coloring {

// Gives PreviewTexture its dimensions before the first render; no pixels are read yet.
void PreviewManager::Awake() {
    auto* camera = previewCamera.Get();
    if (camera && camera->targetTexture) {
        PreviewTexture.width = camera->targetTexture->Width();
        PreviewTexture.height = camera->targetTexture->Height();
        PreviewTexture.channels = 3;
    }
}

void PreviewManager::InitCamera(float width, float height, float offset) {
    auto* camera = previewCamera.Get();
    if (!camera)
        return;
    // The orthographic size is half the visible height: a 6 by 10 picture gets 3, so the view is
    // as high as the short side, 6.
    camera->orthographicSize = std::min(width, height) * 0.5f;
    // Must be set before SetOffset, which picks the axis by it. A square picture counts as
    // horizontal.
    _isVertical = width < height;
    SetOffset(offset);
}

void PreviewManager::SetOffset(float offset) {
    GetTransform().SetPosition(_isVertical ? Engine::Vec3{0, offset, -20} : Engine::Vec3{offset, 0, -20});
}

float PreviewManager::GetOffset() const {
    auto p = GetTransform().Position();
    return _isVertical ? p.y : p.x;
}

// Returns false without a camera, a target texture or a render device; PreviewTexture then keeps
// its earlier content.
bool PreviewManager::MakePreview() {
    auto* camera = previewCamera.Get();
    if (!camera || !camera->targetTexture || !Engine::RenderDevice::Current())
        return false;
    camera->Render();
    PreviewTexture = Engine::ReadPixels(*camera->targetTexture, Engine::PixelFormat::RGB);
    return !PreviewTexture.Empty();
}

void PreviewManager::SavePreviewByNumbers() {
    SavePreview(Remote::Pathes::GetPathToCurrentPreviewByNumbers());
}

void PreviewManager::SavePreviewFreeMode() {
    SavePreview(Remote::Pathes::GetPathToCurrentPreviewFreeMode());
}

void PreviewManager::SavePreviewByNumbers(std::int32_t collectionId, const std::string& itemName) {
    SavePreview(Remote::Pathes::GetPathToPreviewByNumbers(collectionId, itemName));
}

void PreviewManager::SavePreviewFreeMode(std::int32_t collectionId, const std::string& itemName) {
    SavePreview(Remote::Pathes::GetPathToPreviewFreeMode(collectionId, itemName));
}

void PreviewManager::SavePreview(const std::filesystem::path& path) {
    if (path.empty())
        return;  // the name was refused (logged by Pathes)
    if (!Engine::Files::CreateFolder(path.parent_path())) {
        Engine::Log::Error("Save preview - {}: cannot create the folder", path.string());
        return;
    }
    if (!MakePreview()) {
        Engine::Log::Info("Save preview - {}: nothing to draw with (no preview camera or display)",
                          path.string());
        return;
    }
    auto png = Engine::EncodePng(PreviewTexture);
    // The view carries the length, so zero bytes inside the PNG do not cut it short.
    auto written = Engine::Files::WriteText(
        path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    if (!written)
        Engine::Log::Error("Save preview - {}", written.error);
}

// Also replaces PreviewTexture, with the share layers in it.
Engine::Result<std::string> PreviewManager::MakeShareImage() {
    auto* camera = previewCamera.Get();
    if (!camera)
        return Engine::Result<std::string>::Fail("Share image - no preview camera");
    camera->cullingMask = RenderLayers::ShareMask;
    bool made = MakePreview();
    // Put back before the result is checked, so that a failed render does not leave the share
    // layers on for later previews.
    camera->cullingMask = RenderLayers::PictureMask;
    if (!made)
        return Engine::Result<std::string>::Fail("Share image - nothing to draw with (no display)");
    auto png = Engine::EncodePng(PreviewTexture);
    std::string bytes(reinterpret_cast<const char*>(png.data()), png.size());
    auto path = Remote::Pathes::GetPathToShareImage();
    auto written = Engine::Files::WriteText(path, bytes);
    if (!written)
        return Engine::Result<std::string>::Fail("Share image - " + written.error);
    return Engine::Result<std::string>::Ok(std::move(bytes));
}

}  // namespace Vellumink::Coloring
