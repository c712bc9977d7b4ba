#pragma once
// PreprocessingPreviewManager: the preview camera of the coloring scene, framed by hand in
// the preprocessing tool. While one of its six buttons is held the camera moves a step or
// zooms a step every frame; its shift along the picture's long side is the offset saved in
// the catalogue entry. The preview image is written as the store's preview of the picture
// (Previews/<collection id>/<name>.png under the tool's output folder), on the Save control or
// every frame while the S key is held, and the numbers are saved with it.

#include <filesystem>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/storage/Result.h"
#include "engine/ui/PointerEvents.h"
#include "src/coloring/surround/PreviewManager.h"

namespace Vellumink::Preprocessing {

class PreprocessingManager;

// A control with a callback when the pointer is pressed on it and one when it is released.
class PreprocessingPreviewButton : public Engine::Component,
                                   public Engine::IPointerDownHandler,
                                   public Engine::IPointerUpHandler {
public:
    Engine::Event<> OnDown;
    Engine::Event<> OnUp;

    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;
};

class PreprocessingPreviewManager : public Coloring::PreviewManager {
public:
    static constexpr float ResetSize = 5;

    Engine::Ref<PreprocessingManager> manager;
    Engine::Ref<PreprocessingPreviewButton> leftMoveCamButton;
    Engine::Ref<PreprocessingPreviewButton> rightMoveCamButton;
    Engine::Ref<PreprocessingPreviewButton> upMoveCamButton;
    Engine::Ref<PreprocessingPreviewButton> downMoveCamButton;
    Engine::Ref<PreprocessingPreviewButton> zoomCamButton;
    Engine::Ref<PreprocessingPreviewButton> zoomOutCamButton;
    float stepMoveCam = 0.01f;
    float stepZoomCam = 0.01f;
    bool isMoveCam = false;
    bool isZoomCam = false;
    // Where the preview image goes (the store's preview key under the output folder).
    std::filesystem::path previewPath;
    // Shows the preview's square on the tool's own view (scaled to the camera's size).
    Engine::Ref<Engine::SceneObject> cropFrame;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void ResetPreview();
    float OrthographicSize() const;
    // Renders the preview without the highlight, writes it and saves the numbers.
    [[nodiscard]] Engine::Status SavePreviewImage();

private:
    void Hold(PreprocessingPreviewButton* button, Engine::Vec2 move, float zoom);
    void PlaceCropFrame();

    Engine::Vec2 _move{0, 0};
    float _zoom = 0;
};

}  // namespace Vellumink::Preprocessing
