#pragma once
// FinishScreenManager: the screen over a finished picture — the picture framed whole by its
// own camera (drawn into a texture the main image shows), a sparkle sweeping over it now and
// then, stars, and a bottom panel with share and replay and a grid of next pictures from the
// data controller. This is the base layout; MandalaFinishScreenManager is the panel layout
// that first replays the picture and then slides its panel in.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "src/services/RateUsUtils.h"
#include "src/struct/SavedData.h"

namespace Engine {
class Camera;
class Canvas;
class CanvasGroup;
class Image;
class ParticleSystem;
class RawImage;
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace Vellumink::Coloring {

class FinishScreenBottomPanel;
class GeneralColoringManager;

class FinishScreenManager : public Engine::Component {
public:
    static constexpr float GroupsFadeTime = 0.4f;
    static constexpr float BottomPanelSlideTime = 0.35f;
    static constexpr float ShineMoveTime = 0.7f;
    static constexpr float ShineEndAlpha = 0.2f;
    static constexpr float ShineFadeOutTime = 0.1f;

    Engine::Ref<Engine::Camera> finishCamera;
    // The finish screen's canvas (its root object is active while the screen shows).
    Engine::Ref<Engine::Canvas> finishCanvas;
    Engine::Ref<Engine::RectTransform> imageTransform;
    Engine::Ref<Engine::RectTransform> bottomPanel;
    Engine::Ref<FinishScreenBottomPanel> byNumbersPanel;
    Engine::Ref<FinishScreenBottomPanel> freeModePanel;
    std::vector<Engine::Ref<Engine::CanvasGroup>> groups;
    // Builds one next-picture cell (a FinishScreenItemManager on the made object).
    Engine::Prefab finishScreenItemTemplate;
    Engine::Event<> onFinishScreenShowed;
    std::vector<Engine::Ref<Engine::ParticleSystem>> stars;
    // The picture, its background and the screen's backdrop, faded in as the screen opens.
    Engine::Ref<Engine::CanvasGroup> pictureGroup;
    // The effects in front of the picture that the finish camera draws (scaled to it).
    Engine::Ref<Engine::SceneObject> effects;
    Engine::Ref<Engine::Image> shine;
    // Where the sparkle's sweep ends (anchored, in its parent's rectangle).
    Engine::Vec2 shineEndPosition{761, -853};
    float frameOffset = 63;
    // Lays the screen out for the canvas size (UI units), at every picture start.
    std::function<void(Engine::Vec2 canvasSize)> layout;

    virtual ~FinishScreenManager() = default;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual bool IsVertical() const { return _isVertical; }
    virtual void SetIsVertical(bool vertical) { _isVertical = vertical; }
    virtual void InitCamera(float width, float height, float offset);
    virtual void SetOffset(float offset);
    virtual void SetBottomButtonsSizes();
    virtual void ShowBottomPanelAndMoveMiddlePanel() {}
    virtual void ShowBottomPanelAndMoveMiddlePanelImmediate() {}
    virtual void SetStateBottomPanelButtons(bool /*state*/) {}
    // The timed showing; StartShowFinishCanvas runs it on this component.
    virtual Engine::Task<> ShowFinishCanvas();
    virtual float GetMiddlePanelAnchoredPosY() const { return 0; }
    virtual void RemovePrevData();
    virtual Engine::Task<> DoFireworks();

    void Init(GeneralColoringManager* manager);
    void StartShowFinishCanvas();
    void StartFireworks();
    float GetMainImageAnchoredPosY() const;
    // Hides the screen; returns whether it was shown.
    bool HideFinishCanvas();
    bool IsShown() const { return _shown; }

    void DoShine();
    void StopShining();
    bool IsShining() const { return _shineSequence && _shineSequence->IsActive(); }
    void Share();
    // The replay as an animated image ("replay.webp" in the data folder), shared with the
    // same text; by numbers only. The path written, or empty.
    std::filesystem::path ShareReplay();
    void SetNextPics(FinishScreenBottomPanel& panel, const std::vector<Struct::ItemToSave>& picIds);
    // When the review prompt is due, asks for it; the scene's rate-us dialog is the flow.
    void TryShowReviewDialog();
    Core::ReviewRequester::Flow reviewFlow;
    float GetScale() const;
    // The sparkle's pauses come from here; seeded for tests.
    void SetRandomSeed(std::uint32_t seed) { _random.seed(seed); }

protected:
    // The panel layout: no stars or panel slide of the base layout.
    virtual bool IsPanelLayout() const { return false; }
    // The sparkle's rectangle and its start, taken once it is set.
    void TakeShineStart();

public:
    // The sparkle's sweep, from and to (anchored positions in the main image).
    void SetShineStart(Engine::Vec2 from, Engine::Vec2 to);
    // The finish canvas's size in UI units: 1080 wide, as tall as the screen's shape gives.
    static Engine::Vec2 CanvasSize();

protected:
    FinishScreenBottomPanel* ActivePanel() const;
    void ShowNextPictures();
    void StartNewPic(std::int32_t collectionId, const std::string& itemName);
    void SetGroupsInteractable(bool state);
    float RandomRange(float from, float to);

    Engine::Ref<GeneralColoringManager> _manager;
    Engine::SequencePtr _shineSequence;
    Engine::Ref<Engine::RectTransform> _shineTransform;
    Engine::Vec2 _initShinePosition{0, 0};
    Engine::Color _initShineColor = Engine::Color::White();
    bool _isVertical = false;
    bool _shown = false;
    float _panelHeight = 0;
    Engine::CoroutineId _showing = 0;
    std::mt19937 _random{std::random_device{}()};
};

}  // namespace Vellumink::Coloring
