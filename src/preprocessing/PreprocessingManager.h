#pragma once
// PreprocessingManager: the preprocessing tool's controller, on the picture's object beside
// its renderer and colour table. It shows one picture in the game's by-numbers view (the
// overlays, the number labels and the palette strip of the coloring scene), reads or makes
// the picture's numbers data and colour information, and writes the numbers back from the
// labels on screen: when asked, before every swap or dark-number change, with every preview,
// and when the component is disabled. Every file is written whole and atomically.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/storage/Result.h"
#include "engine/vector/VectorPicture.h"
#include "src/coloring/ByNumbersData.h"
#include "src/preprocessing/NumbersData.h"

namespace Engine {
class PictureRenderer;
}

namespace Vellumink::Coloring {
class ByNumbersUiManager;
class ByNumbersFrontMeshesManager;
class CustomTouchCamera;
class GeneralUiManager;
class NumbersManager;
class SVGLayersColorsModifier;
}  // namespace Vellumink::Coloring

namespace Vellumink::Preprocessing {

class PreprocessingSurroundManager;
class PreprocessingPreviewManager;
class NumbersSwapManager;
class ChangePaletteColorManager;

class PreprocessingManager : public Engine::Component {
public:
    // The preference that keeps the palette strip's scroll position over a refresh.
    static constexpr const char* PaletteScrollKey = "CurrentPaletteSVPosition";

    std::string assetName;
    Engine::Ref<Coloring::ByNumbersUiManager> uiManager;
    Engine::Ref<Coloring::GeneralUiManager> generalUiManager;
    Engine::Ref<Coloring::ByNumbersFrontMeshesManager> frontMeshesManager;
    Engine::Ref<Coloring::NumbersManager> numbersManager;
    Engine::Ref<PreprocessingSurroundManager> surroundManager;
    Engine::Ref<Coloring::CustomTouchCamera> touchCamera;
    Engine::Ref<PreprocessingPreviewManager> previewManager;
    Engine::Ref<NumbersSwapManager> swapManager;
    Engine::Ref<ChangePaletteColorManager> changeManager;
    bool showFront = true;
    bool randomizeHighlight = true;
    ColorsInfo info;
    Engine::Vec2 imageSize{0, 0};
    Engine::Ref<Engine::PictureRenderer> SvgRenderer;
    Engine::Ref<Coloring::SVGLayersColorsModifier> colorsModifier;
    std::string numbersText;
    std::string pathToAsset;
    std::string pathToNumbers;
    std::string PathToInfo;
    // The collection id in decimal, a space, and the words of the collection's name.
    std::string collectionName;
    NumbersData numbersData;
    std::unique_ptr<Coloring::ByNumbersData> Data;

    // The picture the tool works on (set when the scene is prepared).
    void SetPicture(std::shared_ptr<const Engine::Vector::VectorPicture> picture);
    const Engine::Vector::VectorPicture* Picture() const { return _picture.get(); }

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    // Reads the numbers data and the colour information, or makes them.
    void InitNumbersData();
    void InitColorsInfo();
    void Init();

    void OnPaletteButtonCLick(int id);
    void ToggleRandomize();
    void ToggleFront();
    // The numbers on screen, in label order, with the current colour information.
    NumbersData NumbersOnScreen() const;
    [[nodiscard]] Engine::Status SaveNumbersData(const std::filesystem::path& path);
    [[nodiscard]] Engine::Status SaveNumbers() { return SaveNumbersData(pathToNumbers); }
    // The numbers, the preview image and the catalogue entry, each written whole; the first
    // failure's message when any fails (the others are still written).
    [[nodiscard]] Engine::Status SaveAll();
    // Rebuilds the view from the files (after a swap or a dark-number change).
    void Refresh();
    // The preview's look: no highlight, every layer white.
    void PrepareForPreview();
    void RestoreHighlight();
    // The collection id the collection name starts with; 0 when it does not start with one.
    int CollectionId() const;
    float GetOffsetForCurrentImage() const;
    int PaletteSize() const { return Data ? Data->GetUniqueColorsCount() : 0; }
    // The colour information file as it stands (the current information when it cannot be read).
    ColorsInfo ReadInfoFile() const;
    [[nodiscard]] Engine::Status WriteInfoFile(const ColorsInfo& colors);

private:
    void Highlight();
    void FrameWholePicture();
    void RemoveAll();

    std::shared_ptr<const Engine::Vector::VectorPicture> _picture;
    bool _initialised = false;
};

}  // namespace Vellumink::Preprocessing
