/*
 * Runs the real coloring scene on an offscreen display and hands its frames to tests as images.
 * Open has to succeed first, since the other methods use the application and controller it sets
 * up. A test then maps a picture point to the screen, takes a shot, reads the pixel there and
 * compares it within a tolerance. The screen size, data folder and session data are shared by the
 * whole process, so two of these scenes must not be alive together.
 */
#include "src/coloring/tests/SceneLooks.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/storage/DataFolder.h"
#include "src/coloring/ColoringManager.h"
#include "src/coloring/ColoringScene.h"
#include "src/coloring/ColoringUtils.h"
#include "src/coloring/CustomTouchCamera.h"
#include "src/coloring/tests/ColoringContent.h"
#include "src/coloring/tests/OffscreenDisplay.h"
#include "src/struct/GameSessionData.h"

namespace Vellumink::Coloring::Test {

bool SceneLooks::Open(int w, int h, const std::string& picture, std::string* error) {
    Struct::GameSessionData::ResetForTesting();
    // Remembered before it is replaced, so that the destructor can put it back. The switch comes
    // before the long-tap flag is set, which keeps that flag out of the previous folder.
    _previousData = Engine::DataFolder::Root();
    Engine::DataFolder::Set(data.Path());
    // These runs colour; the long-tap introduction of a first start is not in their way.
    ColoringUtils::MarkAsShownLongtapFeatureDialog();
    // "12/cat" gives id 12 and name "cat". Only the first slash splits, and std::stoi throws when
    // the text does not start with a number.
    int id = std::stoi(picture.substr(0, picture.find('/')));
    std::string name = picture.substr(picture.find('/') + 1);
    if (!std::filesystem::exists(content / std::to_string(id) / (name + ".asset")) &&
        !WriteShippedPicture(content.Path(), id, name, error))
        return false;
    SelectPicture(picture);
    app = std::make_unique<Engine::Application>();
    display = OpenOffscreenDisplay(*app, w, h, error);
    if (!display)
        return false;
    Engine::ContentStoreSettings settings;
    settings.shippedFolder = content.Path();
    store = std::make_unique<Engine::ContentStore>(settings);
    RegisterColoringScene(app->GetWorld());
    app->GetWorld().LoadSceneNow(ColoringSceneName);
    // The world owns the controller, so this pointer is valid only while app lives.
    controller = app->GetWorld().FindObjectOfType<GeneralColoringManager>();
    // If the picture has not loaded within the limit, the result is false but the error text is
    // not written here.
    return app->RunUntil([&] { return controller->IsLoaded(); }, 3.0);
}

// The temporary folders are members, so they are removed only after this body has shut everything
// down.
SceneLooks::~SceneLooks() {
    // The display takes its systems out of the application: it goes first.
    display.reset();
    store.reset();
    app.reset();
    Engine::Screen::SetSize(540, 960);
    if (!_previousData.empty())
        Engine::DataFolder::Set(_previousData);
    Struct::GameSessionData::ResetForTesting();
}

Engine::PixelImage SceneLooks::Shot(const std::string& name) {
    // Each shot also advances the scene by a sixtieth of a second, so running animations move on
    // between two shots.
    app->Step(1.0 / 60.0);
    auto image = Engine::ReadScreenPixels(Engine::PixelFormat::RGBA);
    if (const char* dir = std::getenv("VK_COLORING_SHOTS"))
        Engine::WritePng(std::string(dir) + "/" + name, image);
    return image;
}

Engine::Vec2 SceneLooks::ScreenOf(Engine::Vec2 picturePoint) {
    // The result holds for the current pan and zoom only; ask again after the camera moves.
    auto w = controller->GetTransform().TransformPoint({picturePoint.x, picturePoint.y, 0});
    auto s = controller->GetCustomTouchCamera()->GetCamera()->WorldToScreenPoint(w);
    return {s.x, s.y};
}

Engine::Color32 Pixel(const Engine::PixelImage& image, Engine::Vec2 p) {
    // Image rows count from the top and screen points from the bottom: in an image 960 high, y = 0
    // reads row 959. Fractions are cut off, and y must stay below the height or the row turns
    // negative.
    return image.At(static_cast<int>(p.x), image.height - 1 - static_cast<int>(p.y));
}

bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance) {
    // Alpha is not compared. The tolerance is inclusive: 250 and 255 match at tolerance 5.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

}  // namespace Vellumink::Coloring::Test
