/*
 * Loads the whole coloring scene without a display and drives it through its managers: taps go to
 * the controller as world points, and long taps and drags go to the touch camera as screen points.
 * The results are read back from the progress data, the overlays, the labels, the palette strip
 * and the saved file. The fixture writes one shipped picture to a temporary folder, and its Open
 * and Close stand for starting and quitting the app, so a test can restart in the middle. Static
 * session data survives Close and has to be reset separately. Delays are checked by running the
 * clock to just before and just after the expected moment.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/ContentStore.h"
#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/TextLabel.h"
#include "engine/services/ServicesFolder.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/ui/RectTransform.h"
#include "src/coloring/ByNumbersFrontMeshesManager.h"
#include "src/coloring/ColoringByNumbersManager.h"
#include "src/coloring/ColoringScene.h"
#include "src/coloring/CustomTouchCamera.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/NumbersManager.h"
#include "src/coloring/SVGLayersColorsModifier.h"
#include "src/coloring/SplashesPool.h"
#include "src/coloring/tests/ColoringContent.h"
#include "src/coloring/ui/ByNumbersPaletteButton.h"
#include "src/coloring/ui/NumbersScroll.h"
#include "src/common/ResolutionDetection.h"
#include "src/services/AnalyticsManager.h"
#include "src/struct/GameSessionData.h"
#include "tests/support/TestSupport.h"

namespace Vellumink::Coloring {
namespace {

using Engine::Vec2;

// A headless coloring scene on the virtual clock over content written to a temporary folder.
class ColoringSceneTest : public ::testing::Test {
protected:
    // The session data is reset before Open, so no picture chosen by an earlier test is left and
    // the scene falls back to its test picture, the one written here.
    void SetUp() override {
        Struct::GameSessionData::ResetForTesting();
        std::string error;
        ASSERT_TRUE(Coloring::Test::WriteShippedPicture(content.Path(), 0, "1_color", &error)) << error;
        Open();
    }
    void TearDown() override { Close(); }

    // Builds the application, then the input system and the content store, and loads the scene
    // last, since loading the picture needs the store. It is also called in the middle of a test
    // to play a second start.
    void Open() {
        app = std::make_unique<Engine::Application>();
        input = std::make_unique<Engine::InputSystem>(*app);
        Engine::ContentStoreSettings settings;
        settings.shippedFolder = content.Path();
        store = std::make_unique<Engine::ContentStore>(settings);
        RegisterColoringScene(app->GetWorld());
        app->GetWorld().LoadSceneNow(ColoringSceneName);
        auto& w = app->GetWorld();
        controller = w.FindObjectOfType<GeneralColoringManager>();
        ASSERT_TRUE(controller);
        // The picture loads over several frames, so the clock runs until the controller reports it
        // loaded, for 2 s at the most. The tests may then use the data and labels right away.
        ASSERT_TRUE(app->RunUntil([&] { return controller->IsLoaded(); }, 2.0));
        byNumbers = w.FindObjectOfType<ColoringByNumbersManager>();
        overlays = w.FindObjectOfType<ByNumbersFrontMeshesManager>();
        numbers = w.FindObjectOfType<NumbersManager>();
        palette = w.FindObjectOfType<NumbersScroll>();
        modifier = w.FindObjectOfType<SVGLayersColorsModifier>();
    }
    // The input system was built on the application, so it goes before it. Calling this twice does
    // no harm, because resetting an empty pointer does nothing.
    void Close() {
        store.reset();
        input.reset();
        app.reset();
    }
    // A world point inside layer `id` (the centroid of its first triangle).
    Vec2 PointIn(int id) {
        // A triangle of the mesh lies within the region even when the region is concave or has a
        // hole, where the centre of its bounds could fall outside.
        const auto& s = controller->Picture()->layers[static_cast<std::size_t>(id)].shapes.front();
        Vec2 c = (s.vertices[s.indices[0]] + s.vertices[s.indices[1]] + s.vertices[s.indices[2]]) / 3.0f;
        Engine::Vec3 w = controller->GetTransform().TransformPoint({c.x, c.y, 0});
        return {w.x, w.y};
    }
    // The default tolerance lets a tap reach regions near the point. Tests that must hit exactly
    // one region pass 0.
    void Tap(int id, float tolerance = 0.11f) { controller->OnTap(PointIn(id), tolerance); }
    // Colours every uncoloured region of the selected colour.
    void FinishCurrentColor() {
        // The list is copied before the first tap, because each tap changes which regions are
        // still uncoloured and the last one moves the selection to the next colour.
        auto layers = byNumbers->Data->GetCurrentLayers();
        for (int id : layers)
            Tap(id);
    }

    // The folder stays through Close and Open, so a second start finds the same picture files.
    Vk::Test::TempDir content;
    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<Engine::InputSystem> input;
    std::unique_ptr<Engine::ContentStore> store;
    // These pointers belong to the scene's world and dangle after Close. Open looks them up again,
    // so a test that restarts must not keep references taken before.
    GeneralColoringManager* controller = nullptr;
    ColoringByNumbersManager* byNumbers = nullptr;
    ByNumbersFrontMeshesManager* overlays = nullptr;
    NumbersManager* numbers = nullptr;
    NumbersScroll* palette = nullptr;
    SVGLayersColorsModifier* modifier = nullptr;
};

TEST_F(ColoringSceneTest, WithoutAChosenPictureTheTestPictureOpens) {
    EXPECT_EQ(controller->ItemName(), "1_color");
    EXPECT_EQ(controller->CollectionName(), "Test");
    EXPECT_TRUE(controller->IsByNumbersMode());
    auto& data = *byNumbers->Data;
    EXPECT_EQ(data.currentColorId(), 0);
    // Each active layer has its own overlay, coloured or not, so overlays can be looked up by
    // layer id.
    EXPECT_EQ(overlays->FrontMeshes.size(), static_cast<std::size_t>(data.activeLayersCount()));
    // Buttons for every colour, the first one selected.
    ASSERT_EQ(palette->paletteButtons.size(), static_cast<std::size_t>(data.GetUniqueColorsCount()));
    EXPECT_TRUE(palette->Button(0)->isSelected);
    EXPECT_FALSE(palette->Button(1)->isSelected);
    // Labels of the selected colour are dark, the others grey.
    int first = data.GetCurrentLayers().front();
    EXPECT_EQ(Engine::Color32::FromColor(numbers->GetNumber(first)->color), Engine::Color32(60, 60, 60, 255));
    int other = data.GetCurrentLayersById(1).front();
    EXPECT_EQ(Engine::Color32::FromColor(numbers->GetNumber(other)->color),
              Engine::Color32(140, 140, 140, 255));
}

TEST_F(ColoringSceneTest, ATapFillsTheRegionOfTheSelectedColourOnly) {
    auto& data = *byNumbers->Data;
    int other = data.GetCurrentLayersById(1).front();
    // With a tolerance of 0 the tap can't slip over to a nearby region of the selected colour,
    // which would then be filled in its place.
    Tap(other, 0);  // another colour, away from the selected colour's edges: nothing
    EXPECT_TRUE(overlays->IsShown(other));
    EXPECT_TRUE(numbers->GetNumber(other));
    int id = data.GetCurrentLayers().front();
    Tap(id);
    EXPECT_EQ(modifier->GetColor(id), data.GetUniqueColors()[0]);
    EXPECT_FALSE(numbers->GetNumber(id));
    EXPECT_TRUE(overlays->IsShown(id));  // dissolving
    // The label goes at once, but the overlay stays until its dissolve has ended, so the clock
    // runs on before the overlay is checked again.
    app->RunFor(0.35);
    EXPECT_FALSE(overlays->IsShown(id));
    // The order of fills is counted from 0, so the first filled region has tap id 0.
    EXPECT_EQ(data.PreservationData().tapId[static_cast<std::size_t>(id)], 0);
    Tap(id, 0);  // already coloured: nothing more
    EXPECT_EQ(data.PreservationData().ColoredLayersCount(), 1);
}

TEST_F(ColoringSceneTest, AFinishedColourHandsOverThroughThePaletteStrip) {
    FinishCurrentColor();
    auto& data = *byNumbers->Data;
    // The selection moves on within the last tap itself, with no frame run in between. The old
    // button stops being active at once and only its shrinking takes time.
    EXPECT_EQ(data.currentColorId(), 1);
    EXPECT_FALSE(palette->Button(0)->IsActive());
    EXPECT_TRUE(palette->Button(1)->isSelected);
    app->RunFor(0.6);  // the finished button shrinks away over 0.5 s
    EXPECT_FLOAT_EQ(palette->Button(0)->buttonTransform->sizeDelta.x, 0.0f);
    // The new colour's labels are dark now.
    int id = data.GetCurrentLayers().front();
    EXPECT_EQ(Engine::Color32::FromColor(numbers->GetNumber(id)->color), Engine::Color32(60, 60, 60, 255));
}

TEST_F(ColoringSceneTest, TheLastRegionFinishesThePictureHalfASecondLater) {
    int finished = 0;
    controller->onFinishLevel.Add([&] { ++finished; });
    auto& data = *byNumbers->Data;
    // Each pass finishes the selected colour and the next one is selected. A negative id means
    // that no colour has uncoloured regions left.
    while (data.GetFirstAvailableColorId() >= 0)
        FinishCurrentColor();
    // The two runs enclose the half second: nothing at 0.45 s, one finish at 0.55 s.
    app->RunFor(0.45);
    EXPECT_EQ(finished, 0);
    app->RunFor(0.1);
    EXPECT_EQ(finished, 1);
    auto* camera = controller->GetCustomTouchCamera();
    EXPECT_FALSE(camera->IsEnabled());
    // The camera frames the picture for the finish screen over 2 s.
    app->RunFor(2.1);
    float w = controller->Picture()->canvas.width;
    float aspect = camera->GetCamera()->Aspect();
    // The larger of the width and the width divided by the aspect is halved and scaled by 1080 /
    // 1250. A picture 10 wide at aspect 0.5 gives max(10, 20) * 0.5 * 0.864 = 8.64.
    EXPECT_NEAR(camera->OrthographicSize(), std::max(w, w / aspect) * 0.5f * 1080 / 1250, 1e-3f);
    EXPECT_NEAR(camera->CameraPosition().z, -10, 1e-4f);
    // The test never pauses the app, so the file must have been written on the way to the finish.
    // No layer may still be stored as false.
    auto saved = Engine::Files::ReadText(Engine::DataFolder::Path("0/1_color.txt"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved.value.find("false"), std::string::npos);
}

TEST_F(ColoringSceneTest, ProgressSurvivesARestartAndRefreshStartsOver) {
    auto& data = *byNumbers->Data;
    // The first region belongs to colour 0, which is then finished, and the second to colour 1.
    // The restart is thus checked with both a finished colour and one just begun.
    int a = data.GetCurrentLayers()[0];
    Tap(a);
    FinishCurrentColor();
    int b = byNumbers->Data->GetCurrentLayers().front();
    Tap(b);
    app->SendPause(true);  // pausing saves
    Close();
    // With the session data cleared, the progress can only come back from the saved file.
    Struct::GameSessionData::ResetForTesting();
    Open();
    auto& again = *byNumbers->Data;
    EXPECT_TRUE(again.PreservationData().layersState[static_cast<std::size_t>(a)]);
    EXPECT_TRUE(again.PreservationData().layersState[static_cast<std::size_t>(b)]);
    EXPECT_FALSE(overlays->IsShown(a));
    EXPECT_FALSE(numbers->GetNumber(b));
    EXPECT_EQ(modifier->GetColor(b), again.svgColors()[static_cast<std::size_t>(b)]);
    int current = again.currentColorId();
    // Colour 0 is complete, so the selection starts at 1 or later. It is later when the one region
    // filled in colour 1 was also its last.
    EXPECT_GE(current, 1);
    EXPECT_EQ(current, again.GetFirstAvailableColorId());
    EXPECT_FALSE(palette->Button(0));  // complete when the strip was built: no button
    ASSERT_TRUE(palette->Button(current));
    EXPECT_TRUE(palette->Button(current)->isSelected);

    // Starting over deletes the saved file and also brings back the overlays, the labels and the
    // white of the uncoloured regions, without loading the scene again.
    byNumbers->Refresh();
    EXPECT_FALSE(Engine::Files::Exists(Engine::DataFolder::Path("0/1_color.txt")));
    // The data is fetched anew instead of through the earlier reference, so the checks also hold
    // if Refresh replaced the object.
    auto& fresh = *byNumbers->Data;
    EXPECT_TRUE(fresh.PreservationData().IsEmpty());
    EXPECT_TRUE(overlays->IsShown(a));
    EXPECT_TRUE(numbers->GetNumber(b));
    EXPECT_EQ(modifier->GetColor(b), Engine::Color32(255, 255, 255, 255));
}

TEST_F(ColoringSceneTest, AFailedLoadEndsTheStartWithTheErrorLogged) {
    // SetUp has already opened the test picture. The second start is written out here because Open
    // asserts that the picture loads, which this one must not.
    Close();
    Struct::GameSessionData::ResetForTesting();
    ASSERT_TRUE(SelectPicture("0/missing"));
    app = std::make_unique<Engine::Application>();
    input = std::make_unique<Engine::InputSystem>(*app);
    Engine::ContentStoreSettings settings;
    settings.shippedFolder = content.Path();
    store = std::make_unique<Engine::ContentStore>(settings);
    RegisterColoringScene(app->GetWorld());
    // The capture has to exist before the load, or the error would be logged unseen.
    Engine::LogCapture log;
    app->GetWorld().LoadSceneNow(ColoringSceneName);
    app->RunFor(0.5);
    auto* c = app->GetWorld().FindObjectOfType<GeneralColoringManager>();
    EXPECT_FALSE(c->IsLoaded());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "0/missing.txt"));
    // After a failed load the by-numbers manager exists but its data stays null, so code that runs
    // without a picture has to check for that.
    EXPECT_FALSE(app->GetWorld().FindObjectOfType<ColoringByNumbersManager>()->Data);
}

}  // namespace
}  // namespace Vellumink::Coloring

namespace Vellumink::Coloring {
namespace {

TEST_F(ColoringSceneTest, ZoomingInShowsTheSmallLabels) {
    auto* camera = controller->GetCustomTouchCamera();
    auto& data = *byNumbers->Data;
    // The smallest label of the picture.
    int smallest = -1;
    // Not every layer is sure to have a label, so null entries are skipped. The first label found
    // is taken as the smallest until a smaller box turns up.
    for (int id = 0; id < data.activeLayersCount(); ++id) {
        auto* l = numbers->GetNumber(id);
        if (l && (smallest < 0 || l->BoxSize() < numbers->GetNumber(smallest)->BoxSize()))
            smallest = id;
    }
    ASSERT_GE(smallest, 0);
    float box = numbers->GetNumber(smallest)->BoxSize();
    ASSERT_LT(box, 0.33f) << "the test picture needs a label smaller than the widest zoom's threshold";
    EXPECT_FALSE(numbers->GetNumber(smallest)->visible);
    // Setting the size directly does not refresh the labels, so the update is called by hand.
    camera->GetCamera()->orthographicSize = camera->camZoomMin;
    camera->UpdateNumbersZoom();
    EXPECT_TRUE(numbers->GetNumber(smallest)->visible);
    camera->DoZoomOut(nullptr);  // (zoomMax − zoomMin) / 7 s back out
    // The camera zooms out at 7 units of size per second, so a range of 3.5 takes half a second.
    // The extra 0.1 s covers the last frames.
    app->RunFor((camera->camZoomMax - camera->camZoomMin) / 7 + 0.1);
    EXPECT_FALSE(numbers->GetNumber(smallest)->visible);
}

TEST_F(ColoringSceneTest, LongTapThenDragPaintsEveryRegionUnderTheFinger) {
    auto* camera = controller->GetCustomTouchCamera();
    auto& data = *byNumbers->Data;
    // Takes the first colour with at least two regions, one for the long tap and one for the drag.
    // If there is none, the size check below stops the test.
    for (int c = 0; c < data.GetUniqueColorsCount(); ++c) {
        if (data.GetCurrentLayersById(c).size() >= 2) {
            palette->ClickOnColor(c);
            break;
        }
    }
    std::vector<int> layers = data.GetCurrentLayers();
    ASSERT_GE(layers.size(), 2u);
    auto screen = [&](int id) {
        Vec2 w = PointIn(id);
        auto s = camera->GetCamera()->WorldToScreenPoint({w.x, w.y, 0});
        return Vec2{s.x, s.y};
    };
    // The progress is passed in steps up to 1, as a held finger would send it. Reaching 1 starts
    // the fill at the point given with it.
    camera->InputLongTapProgress(0, screen(layers[0]));
    camera->InputLongTapProgress(0.5f, screen(layers[0]));
    camera->InputLongTapProgress(1, screen(layers[0]));
    // The fill comes a frame after the ring is full, so two steps are run before the state is
    // checked. The drag below needs the same.
    app->Step(1.0 / 60);
    app->Step(1.0 / 60);
    EXPECT_TRUE(data.PreservationData().layersState[static_cast<std::size_t>(layers[0])]);
    // The flag marks the drag as one that follows a long tap, which makes it paint. Stopping it
    // has to clear that state again.
    camera->InputControllerOnDragStart(screen(layers[0]), true);
    camera->InputControllerOnDragUpdate(screen(layers[0]), screen(layers[1]), {0, 0});
    app->Step(1.0 / 60);
    app->Step(1.0 / 60);
    EXPECT_TRUE(data.PreservationData().layersState[static_cast<std::size_t>(layers[1])]);
    camera->InputControllerOnDragStop(screen(layers[1]), {0, 0});
    EXPECT_FALSE(camera->IsLongTapDrag());
}

TEST_F(ColoringSceneTest, ReplayRunsFiveSecondsAndStopsAtOnce) {
    while (byNumbers->Data->GetFirstAvailableColorId() >= 0)
        FinishCurrentColor();
    // The finish comes half a second after the last fill, so it is over before the replay starts.
    app->RunFor(1.0);
    controller->ReproduceColoring();
    EXPECT_TRUE(controller->isReproduceColoring);
    // Still running at 4.9 s and over at 5.1 s, which places the end at five seconds.
    app->RunFor(4.9);
    EXPECT_TRUE(controller->isReproduceColoring);
    app->RunFor(0.2);
    EXPECT_FALSE(controller->isReproduceColoring);
    controller->ReproduceColoring();
    app->RunFor(1.0);
    controller->StopReproduceColoring();
    EXPECT_FALSE(controller->isReproduceColoring);
    int id = 0;
    // Stopping early must leave the finished picture. A dissolve amount of 1 is an overlay fully
    // gone, and it is read without running another frame.
    EXPECT_FLOAT_EQ(overlays->MaterialOf(id)->GetFloat(FrontMeshesManager::DissolveAmount), 1.0f);
}

TEST_F(ColoringSceneTest, AScreenChangeRedoesTheCameraSetUpAtTheEndOfTheFrame) {
    auto* camera = controller->GetCustomTouchCamera();
    camera->GetCamera()->orthographicSize = camera->camZoomMin;
    // The event only asks for the new set-up. The size set above must still be there until the
    // frame has ended.
    Common::ResolutionDetection::OnResolutionScreenChanged.Invoke(true);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), camera->camZoomMin);
    app->Step(1.0 / 60);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), camera->camZoomMax);
    EXPECT_TRUE(camera->IsEnabled());
    // The event is static and outlives the scene. A listener left in it would be called on a
    // destroyed camera.
    Close();  // the listener goes with the scene
    Common::ResolutionDetection::OnResolutionScreenChanged.Invoke(false);
    EXPECT_TRUE(Common::ResolutionDetection::OnResolutionScreenChanged.Empty());
    Open();
}

TEST_F(ColoringSceneTest, SwitchingModesWithoutAFreeModeManagerDoesNothing) {
    controller->coloringFreeMode = nullptr;  // a scene without free mode (the tutorial's)
    // The request is refused as a whole: the mode stays by numbers, and no progress file is
    // written on the way.
    controller->SwitchModes(true);
    EXPECT_TRUE(controller->IsByNumbersMode());
    EXPECT_FALSE(Engine::Files::Exists(Engine::DataFolder::Path("0/1_color.txt")));
}

TEST_F(ColoringSceneTest, AFinishedEventPictureIsReportedDoneAtOnce) {
    // Analytics writes its lines under the services folder. Pointing that at the data folder lets
    // the test read them back below.
    Engine::SetServicesFolder(Engine::DataFolder::Root());
    Core::AnalyticsManager* analytics = nullptr;
    {
        Engine::World::BuildScope scope(app->GetWorld());
        analytics = &app->GetWorld().CreateObject("Analytics").AddComponent<Core::AnalyticsManager>();
    }
    Core::AnalyticsManager::SetCurrent(analytics);
    analytics->InitAnalytics();
    // The collection name is set after the scene has opened and before the last fill. The name of
    // the event expected below begins with it.
    Struct::GameSessionData::CollectionName = "christmas";
    auto& data = *byNumbers->Data;
    while (data.GetFirstAvailableColorId() >= 0)
        FinishCurrentColor();
    app->RunFor(0.1);  // before the half-second wait ends
    std::vector<std::string> events;
    for (auto& line : Engine::ReadJsonLines("analytics.jsonl"))
        if (line.contains("event"))
            events.push_back(line["event"].get<std::string>());
    // The whole list is compared, so a missing, repeated or reordered event also fails. After 0.1
    // s both done events must be there, ahead of the half-second finish.
    EXPECT_EQ(events, (std::vector<std::string>{"app_start", "pic_done", "christmas_item_done"}));
    // The manager belongs to this application's world, which TearDown destroys. The static pointer
    // is cleared first so that it doesn't dangle in later tests.
    Core::AnalyticsManager::SetCurrent(nullptr);
}

}  // namespace
}  // namespace Vellumink::Coloring
