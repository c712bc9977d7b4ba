#pragma once
// A coloring scene for the surround and finish tests: its own content and data folders, a
// picture made in code (a grid of square regions of distinct colours), the catalogue entry
// in the session state, the virtual clock, and on request an offscreen display so that the
// cameras really draw.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentStore.h"
#include "engine/core/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/vector/VectorPicture.h"
#include "src/struct/Item.h"
#include "tests/support/TestSupport.h"

namespace Vellumink::Coloring {
class GeneralColoringManager;
class ColoringByNumbersManager;
}  // namespace Vellumink::Coloring

namespace Vellumink::Coloring::Test {

// Uses a fresh data folder while it lives, then the one before it again.
class ScopedDataFolder {
public:
    ScopedDataFolder();
    ~ScopedDataFolder();
    ScopedDataFolder(const ScopedDataFolder&) = delete;
    ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;
    const std::filesystem::path& Path() const { return _dir.Path(); }

private:
    Vk::Test::TempDir _dir;
    std::filesystem::path _previous;
};

// columns × rows square regions of side `cell` (world units), each of its own colour.
Engine::Vector::VectorPicture GridPicture(int columns, int rows, float cell);
// The colour of region i of a grid picture.
Engine::Color32 GridColor(int i);

class SceneRig {
public:
    SceneRig();
    ~SceneRig();

    // Writes the picture as content (and any extra files, content-relative) for `item`.
    void AddPicture(const Struct::Item& item, const Engine::Vector::VectorPicture& picture);
    void AddFile(const std::string& relative, const std::string& bytes);
    // Opens the coloring scene on `item`; with a display of that size when width > 0.
    bool Open(const Struct::Item& item, int width = 0, int height = 0, std::string* error = nullptr);
    void Close();

    // Colours every region, colour after colour, as taps would.
    void ColourEverything();

    Engine::Application& App() { return *_app; }
    Engine::World& World() { return _app->GetWorld(); }
    Engine::ContentStore& Store() { return *_store; }
    GeneralColoringManager& Controller() { return *_controller; }
    ColoringByNumbersManager& ByNumbers();
    const std::filesystem::path& ContentFolder() const { return _content.Path(); }
    const std::filesystem::path& DataFolder() const { return _data.Path(); }

    template <class T>
    T* Find() {
        return _app->GetWorld().FindObjectOfType<T>();
    }

private:
    ScopedDataFolder _data;
    Vk::Test::TempDir _content;
    std::unique_ptr<Engine::Application> _app;
    std::shared_ptr<void> _display;
    std::unique_ptr<Engine::InputSystem> _input;
    std::unique_ptr<Engine::ContentStore> _store;
    GeneralColoringManager* _controller = nullptr;
};

}  // namespace Vellumink::Coloring::Test
