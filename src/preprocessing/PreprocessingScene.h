#pragma once
// The preprocessing tool's scene: the picture in the game's by-numbers view (the coloring
// scene's camera, picture layers, palette strip and surround, with the tool's own kinds of
// surround and preview managers), and a panel of the tool's controls above it — moving a
// palette colour, switching a dark number, the highlight and overlays, the preview's framing,
// the backdrop colour, and saving.
//
// What it works on is prepared first (PreparePreprocessing): the picture, its name and
// collection, and where its files go under the output folder — the numbers data
// "<id>/<name>.txt", the colour information "<id>/<name>.info.json", the preview
// "Previews/<id>/<name>.png" — and the catalogue file it saves the entry into.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/storage/Result.h"
#include "engine/vector/VectorPicture.h"
#include "src/coloring/ColoringScene.h"

namespace Engine {
class Button;
class InputField;
class Text;
}  // namespace Engine

namespace Vellumink::Preprocessing {

class ChangePaletteColorManager;
class NumbersSwapManager;
class PreprocessingItemsData;
class PreprocessingManager;
class PreprocessingPreviewButton;
class PreprocessingPreviewManager;
class PreprocessingSurroundManager;

inline constexpr const char* PreprocessingSceneName = "PreprocessingScene";

struct PreprocessingSetup {
    std::shared_ptr<const Engine::Vector::VectorPicture> picture;
    int collectionId = 0;
    std::string collectionWords;  // the collection's name, e.g. "Birds"
    std::string assetName;
    std::filesystem::path sourceFile;  // the picture's file (an SVG or an asset)
    std::filesystem::path outputFolder;
    std::filesystem::path catalogueFile;  // ".xml": a data document; ".json": a collections file

    // "<id> <words>", the tool's collection name.
    std::string FullCollectionName() const;
    std::filesystem::path NumbersPath() const;
    std::filesystem::path InfoPath() const;
    std::filesystem::path PreviewPath() const;
};

// The setup for a source: "ID/NAME" (a shipped picture), or an .svg or .asset file (its name
// is the file's stem, its collection the folder it lies in when that is a number, else 0).
// An empty catalogue file means "my_data.xml" in the output folder. Fails with a message
// that says why: the source cannot be read, its name cannot be a file name, the catalogue
// is of no known kind.
Engine::Result<PreprocessingSetup> PreparePreprocessing(const std::string& source,
                                                        const std::filesystem::path& outputFolder,
                                                        const std::filesystem::path& catalogueFile = {});
// The setup the next build of the scene uses.
void SetPreprocessingSetup(PreprocessingSetup setup);
const PreprocessingSetup* CurrentPreprocessingSetup();

struct PreprocessingSceneObjects {
    Coloring::ColoringSceneObjects coloring;
    PreprocessingManager* manager = nullptr;
    PreprocessingItemsData* items = nullptr;
    PreprocessingSurroundManager* surround = nullptr;
    PreprocessingPreviewManager* preview = nullptr;
    NumbersSwapManager* swap = nullptr;
    ChangePaletteColorManager* change = nullptr;
    Engine::InputField* from = nullptr;
    Engine::InputField* to = nullptr;
    Engine::InputField* darkNumber = nullptr;
    Engine::InputField* backColor = nullptr;
    Engine::Button* swapButton = nullptr;
    Engine::Button* darkButton = nullptr;
    Engine::Button* randomButton = nullptr;
    Engine::Button* frontButton = nullptr;
    Engine::Button* resetButton = nullptr;
    Engine::Button* saveButton = nullptr;
    PreprocessingPreviewButton* left = nullptr;
    PreprocessingPreviewButton* right = nullptr;
    PreprocessingPreviewButton* up = nullptr;
    PreprocessingPreviewButton* down = nullptr;
    PreprocessingPreviewButton* zoomIn = nullptr;
    PreprocessingPreviewButton* zoomOut = nullptr;
    Engine::Text* status = nullptr;
};

// Builds the scene for the current setup into the world's active scene (inside a build scope).
PreprocessingSceneObjects BuildPreprocessingScene(Engine::World& world);
void RegisterPreprocessingScene(Engine::World& world);

}  // namespace Vellumink::Preprocessing
