#pragma once
// PreviewManager: renders the picture with its own camera (on this object, looking from
// z −20) into the snapshots the menu cells, the finish screen's next-picture cells and the
// save-progress dialog show — "<collection>/<name>.png" by numbers and "_free.png" in free
// mode, in the data folder beside the progress files — and into "share.png", the image the
// share sheet sends (with the watermark's layer). The camera shows the square of the
// picture's short side around its catalogue offset. A snapshot that cannot be written is
// logged; the progress record, written before it, is never touched.

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Readback.h"
#include "engine/storage/Result.h"
#include "src/coloring/surround/RenderLayers.h"

namespace Engine {
class Camera;
}

namespace Vellumink::Coloring {

class PreviewManager : public Engine::Component {
public:
    // Renders into a render texture; disabled, so that it draws only when asked.
    Engine::Ref<Engine::Camera> previewCamera;
    // RGB, the size of the camera's render texture (made when the component wakes).
    Engine::PixelImage PreviewTexture;

    bool IsVertical() const { return _isVertical; }
    void SetIsVertical(bool vertical) { _isVertical = vertical; }

    void Awake() override;

    void InitCamera(float width, float height, float offset);
    void SetOffset(float offset);
    float GetOffset() const;

    // The session picture's snapshots, or a given picture's (the mode's own, which stays
    // right while the session already names the next picture).
    void SavePreviewByNumbers();
    void SavePreviewFreeMode();
    void SavePreviewByNumbers(std::int32_t collectionId, const std::string& itemName);
    void SavePreviewFreeMode(std::int32_t collectionId, const std::string& itemName);
    // Writes "share.png" in the data folder and returns its PNG bytes.
    [[nodiscard]] Engine::Result<std::string> MakeShareImage();

    // Renders the camera once and copies its pixels into PreviewTexture; false without a
    // camera, a render texture or a render device.
    bool MakePreview();

private:
    void SavePreview(const std::filesystem::path& path);

    bool _isVertical = false;
};

}  // namespace Vellumink::Coloring
