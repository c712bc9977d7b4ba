#pragma once
// GeneralColoringManager: the coloring scene's controller. It starts the scene for the
// picture in the session state, loads the vector picture and its numbers data from the
// content store (both in flight at once), initialises the collaborators in a fixed order,
// forwards taps to the current mode, switches modes, saves when asked and when the app
// pauses, runs the finish sequence and the replay, and restarts in place with another
// picture. Every collaborator is optional: a call on one the scene did not give is skipped.

#include <functional>
#include <memory>
#include <string>

#include "engine/content/ContentHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/vector/VectorPicture.h"

namespace Engine {
class PictureRenderer;
}

namespace Vellumink::Coloring {

class ColoringManager;
class ColoringByNumbersManager;
class ColoringFreeModeManger;
class ColoringSurroundManager;
class CustomTouchCamera;
class FinishScreenManager;
class PreviewManager;
class GeneralUiManager;
class SplashesPool;
class SVGLayersColorsModifier;

class GeneralColoringManager : public Engine::Component {
public:
    int testCollectionId = 0;
    std::string testAssetName = "1_color";
    Engine::Ref<ColoringByNumbersManager> coloringByNumbers;
    Engine::Ref<ColoringFreeModeManger> coloringFreeMode;
    Engine::Ref<CustomTouchCamera> touchCamera;
    Engine::Ref<PreviewManager> previewManager;
    Engine::Ref<ColoringSurroundManager> surroundManager;
    Engine::Ref<SplashesPool> splashes;
    Engine::Ref<FinishScreenManager> finishScreenManager;
    Engine::Ref<GeneralUiManager> uiManager;
    bool itemWasFinishedEarlier = false;
    bool usingMandalaFinishScreenManager = false;
    bool isReproduceColoring = false;
    // Shows the coin reward dialog for a first finish; it shows itself only when due (once a
    // calendar day) and gives the coins the moment it shows.
    std::function<void()> getCoinsDialog;

    // Raised with the percentage after every save of the current mode's progress.
    Engine::Event<int> onProgressSaved;
    // Raised for the click sound of the scene's controls.
    Engine::Event<> onPlayClick;
    // Raised when the finish sequence starts.
    Engine::Event<> onFinishLevel;
    // Raised with the line art of a loaded picture (its layers from the first line-art one).
    Engine::Event<std::shared_ptr<const Engine::Vector::VectorPicture>> onPictureLoaded;

    // World point → picture point (the picture is centred on the world origin).
    Engine::Vec2 WorldToPicture(Engine::Vec2 world) const;

    const std::string& TestAssetName() const { return testAssetName; }
    CustomTouchCamera* GetCustomTouchCamera() const { return touchCamera.Get(); }
    PreviewManager* GetPreviewManager() const { return previewManager.Get(); }
    ColoringSurroundManager* SurroundManager() const { return surroundManager.Get(); }
    SplashesPool* GetSplashesPool() const { return splashes.Get(); }
    Engine::PictureRenderer* SvgRenderer() const { return _svgRenderer.Get(); }
    SVGLayersColorsModifier* ColorsModifier() const { return _colorsModifier.Get(); }
    const Engine::Vector::VectorPicture* Picture() const { return _picture.get(); }
    ColoringManager* CurrentManager() const { return _currentManager.Get(); }
    bool IsByNumbersMode() const;
    bool IsLoaded() const { return _loaded; }

    // The picture being coloured (from the session state, or the test picture).
    int CollectionId() const { return _collectionId; }
    const std::string& CollectionName() const { return _collectionName; }
    const std::string& ItemName() const { return _itemName; }

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnEnable() override;
    void OnDisable() override;
    // A new screen size: the camera redoes its set-up at the end of the frame.
    void UpdateAfterResolutionScreenChanged(bool isTablet);

    void OnTap(Engine::Vec2 worldPos, float offset);
    void SaveCurrentData();
    void SwitchModes(bool needSaveProgress);
    // The by-numbers colouring carried over into free mode as its first taps.
    void CopyColorsByNumbersToFreeMode();
    void TransferColorsAndSwitch();
    void PlayClick() { onPlayClick.Invoke(); }
    void FinishLevel();
    void ReproduceColoring();
    // The panel layout's replay after the finish: a pause, the sparkle stopped, then the
    // current mode's replay; `after` runs when it ends.
    Engine::Task<> ReproduceColoringAndDoAction(std::function<void()> after);
    void ShowGetCoinsDialogIfNeeded();
    FinishScreenManager* FinishScreen() const { return finishScreenManager.Get(); }
    void StopReproduceColoring();
    void ClearPrevData();
    void StartNewPicture();
    void CompleteGame();
    void SetCurrentManager(ColoringManager* manager) { _currentManager = manager; }

    // For the mode managers: the saved data's bookkeeping of a save and of a restart.
    void OnProgressSaved(int percentage);
    void OnFreeModeProgressSaved(int percentage);
    void OnProgressReset();
    void OnRefresh();

private:
    void ResolvePicture();
    Engine::Task<> StartColoring();
    Engine::Task<bool> LoadPicture();
    void Init();
    void SubscribeColoringButtons();
    Engine::Task<> RestartWithNewPictureCo();

    Engine::Ref<Engine::PictureRenderer> _svgRenderer;
    Engine::Ref<SVGLayersColorsModifier> _colorsModifier;
    Engine::Ref<ColoringManager> _currentManager;
    Engine::ContentHandle<Engine::Vector::VectorPicture> _svgAssetHandle;
    Engine::ContentHandle<std::string> _numbersHandle;
    std::shared_ptr<const Engine::Vector::VectorPicture> _picture;
    int _collectionId = 0;
    std::string _collectionName;
    std::string _itemName;
    bool _loaded = false;
    std::function<void()> _afterReplay;
    Engine::CoroutineId _finishReplay = 0;
    // What follows the finish's replay while its opening pause runs.
    std::function<void()> _pendingFinish;
};

}  // namespace Vellumink::Coloring
