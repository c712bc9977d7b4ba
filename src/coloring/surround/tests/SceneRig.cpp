/*
 * Runs the real coloring scene on temporary content and data folders. A test writes its files with
 * AddPicture and AddFile, then calls Open, which fills the session state, starts an application
 * and a content store, loads the scene and steps the clock until the controller reports it is
 * loaded. Accessors such as App and Controller dereference what Open made, so they are valid only
 * after it succeeds and until Close.
 */
#include "src/coloring/surround/tests/SceneRig.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/storage/DataFolder.h"
#include "src/coloring/ColoringByNumbersManager.h"
#include "src/coloring/ColoringScene.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/tests/ColoringContent.h"
#include "src/coloring/tests/OffscreenDisplay.h"
#include "src/coloring/tests/TestPictures.h"
#include "src/struct/GameSessionData.h"
#include "src/struct/Items.h"

namespace Vellumink::Coloring::Test {

ScopedDataFolder::ScopedDataFolder() : _previous(Engine::DataFolder::Root()) {
    Engine::DataFolder::Set(_dir.Path());
}

ScopedDataFolder::~ScopedDataFolder() {
    Engine::DataFolder::Set(_previous);
}

Engine::Color32 GridColor(int i) {
    static const Engine::Color32 colors[] = {{230, 57, 70, 255},  {69, 123, 157, 255}, {42, 157, 143, 255},
                                             {244, 162, 97, 255}, {131, 56, 236, 255}, {255, 190, 11, 255},
                                             {29, 53, 87, 255},   {106, 153, 78, 255}, {214, 40, 161, 255}};
    // Colours repeat after nine regions, so a larger grid no longer has distinct ones.
    return colors[i % 9];
}

Engine::Vector::VectorPicture GridPicture(int columns, int rows, float cell) {
    std::vector<SquareSpec> squares;
    for (int y = 0; y < rows; ++y) {
        // Region i is y · columns + x, counted from the row at y = 0, which a snapshot shows at
        // the bottom: in a 3 × 2 grid, region 4 is the middle of the upper row.
        for (int x = 0; x < columns; ++x)
            squares.push_back({x * cell, y * cell, cell, GridColor(y * columns + x)});
    }
    return SquaresPicture(squares, true);
}

SceneRig::SceneRig() {
    Struct::GameSessionData::ResetForTesting();
    Struct::Items::SetCurrent(nullptr);
}

SceneRig::~SceneRig() {
    // The scene closes before the session is reset, because the mode's last save at teardown still
    // draws a snapshot. The data folder is a member, so it outlives this body and receives that
    // save.
    Close();
    Struct::GameSessionData::ResetForTesting();
    Struct::Items::SetCurrent(nullptr);
}

void SceneRig::AddPicture(const Struct::Item& item, const Engine::Vector::VectorPicture& picture) {
    std::string error;
    if (!WriteContent(_content.Path(), item.categoryId, item.itemName, picture, &error))
        ADD_FAILURE() << error;
}

void SceneRig::AddFile(const std::string& relative, const std::string& bytes) {
    auto path = _content.Path() / relative;
    std::filesystem::create_directories(path.parent_path());
    Vk::Test::WriteText(path, bytes);
}

bool SceneRig::Open(const Struct::Item& item, int width, int height, std::string* error) {
    // Closing first lets the old scene finish while the session still names its own picture.
    Close();
    Struct::GameSessionData::CollectionId = item.categoryId;
    Struct::GameSessionData::CollectionName = "Collection " + std::to_string(item.categoryId);
    Struct::GameSessionData::Item = std::make_shared<Struct::Item>(item);
    _app = std::make_unique<Engine::Application>();
    if (width > 0) {
        // Only this step fills error; a missing controller or a load that takes over 3 s returns
        // false and leaves it untouched.
        _display = OpenOffscreenDisplay(*_app, width, height, error);
        if (!_display)
            return false;
    }
    Engine::ContentStoreSettings settings;
    settings.shippedFolder = _content.Path();
    _store = std::make_unique<Engine::ContentStore>(settings);
    RegisterColoringScene(_app->GetWorld());
    _app->GetWorld().LoadSceneNow(ColoringSceneName);
    _controller = _app->GetWorld().FindObjectOfType<GeneralColoringManager>();
    if (!_controller)
        return false;
    return _app->RunUntil([&] { return _controller->IsLoaded(); }, 3.0);
}

void SceneRig::Close() {
    // The controller belongs to the application's world, so the raw pointer is dropped before its
    // owner goes.
    _controller = nullptr;
    _store.reset();
    _display.reset();  // it takes its systems out of the application, so it goes first
    _app.reset();
    Engine::Screen::SetSize(540, 960);
}

ColoringByNumbersManager& SceneRig::ByNumbers() {
    return *Find<ColoringByNumbersManager>();
}

void SceneRig::ColourEverything() {
    auto& byNumbers = ByNumbers();
    // Each round taps the regions of the current colour; −1 means no colour is left. The guard
    // ends the loop if taps stop making progress.
    for (int guard = 0; guard < 1000 && byNumbers.Data && byNumbers.Data->GetFirstAvailableColorId() >= 0;
         ++guard) {
        auto layers = byNumbers.Data->GetCurrentLayers();
        for (int id : layers) {
            const auto& s = _controller->Picture()->layers[static_cast<std::size_t>(id)].shapes.front();
            // The centroid of a filled triangle lies inside the region, whereas a vertex would lie
            // on the border shared with a neighbour.
            auto c = (s.vertices[s.indices[0]] + s.vertices[s.indices[1]] + s.vertices[s.indices[2]]) / 3.0f;
            auto w = _controller->GetTransform().TransformPoint({c.x, c.y, 0});
            _controller->OnTap({w.x, w.y}, 0.11f);
        }
        // One frame passes between colours, so the scene can act on the taps before the next
        // colour is read.
        _app->Step(1.0 / 60.0);
    }
}

}  // namespace Vellumink::Coloring::Test
