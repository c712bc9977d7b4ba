// Free mode in the coloring scene, headless on the virtual clock: painting with the melt of
// the old colour, undo and redo on the overlays, the file beside the by-numbers progress
// (saved, restored, restarted, unreadable), the carry-over and the finish replay.
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/ContentStore.h"
#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Material.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Controls.h"
#include "src/coloring/ByNumbersFrontMeshesManager.h"
#include "src/coloring/ColoringByNumbersManager.h"
#include "src/coloring/ColoringScene.h"
#include "src/coloring/GeneralColoringManager.h"
#include "src/coloring/NumbersManager.h"
#include "src/coloring/SVGLayersColorsModifier.h"
#include "src/coloring/freemode/ColoringFreeModeManger.h"
#include "src/coloring/freemode/FreeModeFrontMeshesManager.h"
#include "src/coloring/freemode/FreeModeProgressFile.h"
#include "src/coloring/freemode/ui/ColorCircleManager.h"
#include "src/coloring/freemode/ui/ColorSelectorManager.h"
#include "src/coloring/freemode/ui/FreeModePalette.h"
#include "src/coloring/freemode/ui/FreeModePaletteButton.h"
#include "src/coloring/freemode/ui/FreeModeUiManager.h"
#include "src/coloring/freemode/ui/PipetteManager.h"
#include "src/coloring/freemode/ui/ToolsColorPalette.h"
#include "src/coloring/tests/ColoringContent.h"
#include "src/coloring/tests/TestPictures.h"
#include "src/struct/CatalogueDocuments.h"
#include "src/struct/Categories.h"
#include "src/struct/GameSessionData.h"
#include "tests/support/TestSupport.h"

namespace Vellumink::Coloring {
namespace {

using namespace Test;
using Engine::Color32;
using Engine::Vec2;
namespace fs = std::filesystem;

// Runs the coloring scene headless on a grid picture written to a temporary folder, with time
// moving only when a test steps it. Taps go in through the managers' own methods, and the checks
// then compare the region's colour, the overlay's material on top of it and the tap record behind
// undo, redo, saving and replay. The data folder lasts for the whole test while the application
// can be closed and opened within it, which is how the saved file is checked. Timed checks first
// step 0.01 s, because a tween counts from its first frame.
const Color32 White{255, 255, 255, 255};

// A grid of cols × rows squares, 1 world unit each, 0.5 apart, alternating red and green.
Engine::Vector::VectorPicture Grid(int cols, int rows) {
    // A square's place in this list is the layer id the tests use: row r and column c give r ×
    // cols + c. Ids 0, 4 and 6 of the 4 × 3 grid are even and so red, which the carry-over test
    // needs.
    std::vector<SquareSpec> squares;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            squares.push_back({c * 1.5f, r * 1.5f, 1, (r * cols + c) % 2 ? Green : Red});
    }
    return SquaresPicture(squares, true);
}

// Each test starts with fresh folders and the scene already open in by-numbers mode. The raw
// pointers below lead into the running world, so they, and references taken through them, hold
// only until the next Close; Open looks them up again.
class FreeModeSceneTest : public ::testing::Test {
protected:
    void SetUp() override { Prepare(Grid(4, 3)); }
    // Remembers the data root before replacing it, since it is process-wide and TearDown has to
    // put it back for later tests. A derived fixture calls this with its own picture instead of
    // the twelve squares.
    void Prepare(const Engine::Vector::VectorPicture& picture) {
        _previousData = Engine::DataFolder::Root();
        Engine::DataFolder::Set(data.Path());
        Struct::GameSessionData::ResetForTesting();
        std::string error;
        // The picture is stored under category 0, the same id as in the tags document below, so
        // the path "0/grid" used by Open fits both.
        ASSERT_TRUE(WriteContent(content.Path(), 0, "grid", picture, &error)) << error;
        auto tags = Struct::ReadTagsDocument(R"(<tags><tag categoryId="0">test</tag></tags>)", "t");
        root = Struct::Categories::BuildFromTags(tags.value);
        // The catalogue belongs to the fixture and not to the scene, so saved progress can be read
        // from it and it stays in place across a Reopen.
        root->SetSavedDataPath(data / "cdata.cd");
        root->SetSavedData(std::make_shared<Struct::SavedData>());
        Struct::Items::SetCurrent(root);
        Open();
    }
    // The scene is closed while the catalogue and the temporary data folder are still set; only
    // then is the shared state put back.
    void TearDown() override {
        Close();
        Struct::Items::SetCurrent(nullptr);
        Struct::GameSessionData::ResetForTesting();
        Engine::DataFolder::Set(_previousData);
    }
    // The order matters: the picture is selected and the content store exists before the scene
    // loads, and the scene is registered before it is loaded by name. The lookups at the end wait
    // until the picture has loaded, for at most 2 s of virtual time.
    void Open() {
        SelectPicture("0/grid");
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
        ASSERT_TRUE(app->RunUntil([&] { return controller->IsLoaded(); }, 2.0));
        free = w.FindObjectOfType<ColoringFreeModeManger>();
        overlays = free->frontMeshes.Get();
        modifier = w.FindObjectOfType<SVGLayersColorsModifier>();
        ASSERT_TRUE(free && free->Data && overlays && modifier);
    }
    // Tears down in the reverse order of Open. The input system was built on the application, so
    // it goes first.
    void Close() {
        store.reset();
        input.reset();
        app.reset();
    }
    // Stands for quitting and starting again: what a test sees afterwards came from the data
    // folder or the fixture's catalogue, not from the old scene.
    void Reopen() {
        Close();
        Open();
    }
    void SwitchToFree() {
        controller->SwitchModes(true);
        ASSERT_FALSE(controller->IsByNumbersMode());
    }
    // Takes a fraction of the layer's bounds and gives a world point. Fractions outside 0 to 1
    // land beside the square: -0.25 is a quarter unit to its left, inside the half-unit gap.
    Vec2 PointIn(int id, Vec2 within = {0.5f, 0.5f}) {
        const auto& b = controller->Picture()->layers[static_cast<std::size_t>(id)].shapes.front().bounds;
        Engine::Vec3 w = controller->GetTransform().TransformPoint(
            {b.x + b.width * within.x, b.y + b.height * within.y, 0});
        return {w.x, w.y};
    }
    // Sets the current colour directly, without the palette, so no button's selection changes. The
    // fraction matters for timing, because the tap point decides how far the dissolve has to go.
    void Paint(int id, Color32 color, Vec2 within = {0.5f, 0.5f}) {
        free->Data->CurrentColor = color;
        free->OnTap(PointIn(id, within), 0);
    }
    Engine::Material& Overlay(int id) { return *overlays->MaterialOf(id); }
    // 0 means the overlay covers its region fully; the amount grows as the overlay melts away from
    // the tap point.
    float Amount(int id) { return Overlay(id).GetFloat(FrontMeshesManager::DissolveAmount); }
    Color32 OverlayColor(int id) { return Color32::FromColor(Overlay(id).GetColor()); }
    fs::path FreeFile() { return data / "0" / "grid_free.txt"; }

    Vk::Test::TempDir content, data;
    std::shared_ptr<Struct::Categories> root;
    std::unique_ptr<Engine::Application> app;
    std::unique_ptr<Engine::InputSystem> input;
    std::unique_ptr<Engine::ContentStore> store;
    GeneralColoringManager* controller = nullptr;
    ColoringFreeModeManger* free = nullptr;
    FreeModeFrontMeshesManager* overlays = nullptr;
    SVGLayersColorsModifier* modifier = nullptr;

private:
    fs::path _previousData;
};

TEST_F(FreeModeSceneTest, SwitchingShowsThePanelAndTheFreeColoursAndHidesTheNumbers) {
    auto* byNumbersOverlays = app->GetWorld().FindObjectOfType<ByNumbersFrontMeshesManager>();
    auto* numbers = app->GetWorld().FindObjectOfType<NumbersManager>();
    EXPECT_FALSE(overlays->GetSceneObject().ActiveInScene());
    EXPECT_FALSE(free->uiManager->GetSceneObject().ActiveInScene());
    Engine::LogCapture log;
    SwitchToFree();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Free UI - Show"));
    EXPECT_TRUE(overlays->GetSceneObject().ActiveInScene());
    EXPECT_TRUE(free->uiManager->GetSceneObject().ActiveInScene());
    EXPECT_FALSE(byNumbersOverlays->GetSceneObject().ActiveInScene());
    EXPECT_FALSE(numbers->GetSceneObject().ActiveInScene());
    // Layer 0 is red by numbers, but an unpainted region is white in free mode.
    EXPECT_EQ(modifier->GetColor(0), White);
    // The first colour of the first page is current; undo and redo cannot be pressed yet.
    const auto& palette = *free->uiManager->palette;
    ASSERT_FALSE(palette.Buttons().empty());
    EXPECT_EQ(free->Data->CurrentColor, palette.palettes.palettes[0].colors[0]);
    EXPECT_FALSE(free->uiManager->undo->interactable);
    EXPECT_FALSE(free->uiManager->redo->interactable);
    EXPECT_EQ(overlays->FrontMeshes.size(), 12u);
    EXPECT_FLOAT_EQ(Overlay(3).GetFloat(FrontMeshesManager::Highlight), 1.0f);
    controller->SwitchModes(false);
    EXPECT_TRUE(controller->IsByNumbersMode());
    EXPECT_TRUE(numbers->GetSceneObject().ActiveInScene());
}

TEST_F(FreeModeSceneTest, AFillMeltsTheOldColourFromTheTapAndAnUndoDrawsItBack) {
    SwitchToFree();
    Paint(5, Blue, {0.5f, 0.5f});  // the centre: the dissolve ends at 0.6 after 0.18 s
    EXPECT_EQ(modifier->GetColor(5), Blue);
    EXPECT_EQ(OverlayColor(5), White);  // the old colour on top, melting away
    EXPECT_FLOAT_EQ(Overlay(5).GetFloat(FrontMeshesManager::IsReverse), 0.0f);
    EXPECT_TRUE(free->uiManager->undo->interactable);
    app->Step(0.01);  // the tween's first frame
    app->Step(0.09);
    EXPECT_NEAR(Amount(5), 0.6f * 0.09f / 0.18f, 1e-3f);
    app->RunFor(0.2);
    EXPECT_FLOAT_EQ(Amount(5), 0.6f);
    EXPECT_EQ(OverlayColor(5), Blue);  // gone, and carrying the new colour for the next change

    Paint(5, Yellow, {0.9f, 0.9f});  // near a corner: the end value is 0.92
    // Longer than the 0.276 s this fill takes, so the undo starts from a finished dissolve.
    app->RunFor(0.4);
    free->DoUndo();
    EXPECT_EQ(modifier->GetColor(5), Blue);
    EXPECT_EQ(OverlayColor(5), Yellow);  // the undone colour, drawing back into the tap point
    EXPECT_FLOAT_EQ(Overlay(5).GetFloat(FrontMeshesManager::IsReverse), 1.0f);
    EXPECT_FLOAT_EQ(Amount(5), 0.92f);
    EXPECT_TRUE(free->uiManager->redo->interactable);
    app->Step(0.01);
    app->Step(0.15);  // of 0.92 × 0.3 s
    // 0.15 s out of 0.276 s is a drop of 0.5 from 0.92, which leaves 0.42.
    EXPECT_NEAR(Amount(5), 0.42f, 1e-3f);
    app->RunFor(0.2);
    EXPECT_FLOAT_EQ(Amount(5), 0.0f);
    // The overlay covers the region again at amount 0, so by the end it must carry the restored
    // colour or the undone yellow would still show.
    EXPECT_EQ(OverlayColor(5), Blue);

    free->DoRedo();
    EXPECT_EQ(modifier->GetColor(5), Yellow);
    EXPECT_EQ(OverlayColor(5), Blue);  // the colour before the redo melts away
    EXPECT_FLOAT_EQ(Overlay(5).GetFloat(FrontMeshesManager::IsReverse), 0.0f);
    EXPECT_FALSE(free->uiManager->redo->interactable);
    // A tap beside every region or one on a region with its own colour changes nothing.
    free->Data->CurrentColor = Yellow;
    free->OnTap(PointIn(5), 0);
    free->OnTap({100, 100}, 0);
    // Still the blue and the yellow fill: the undo and redo moved within the record and added
    // nothing to it.
    EXPECT_EQ(free->Data->PreservationData().taps().size(), 2u);
}

TEST_F(FreeModeSceneTest, TheFileKeepsTheTapsAndRedoAcrossAReopen) {
    SwitchToFree();
    Paint(0, Red);
    Paint(1, Blue);
    Paint(2, Yellow);
    free->DoUndo();
    EXPECT_FALSE(fs::exists(FreeFile()));  // painting alone writes nothing
    controller->SaveCurrentData();
    ASSERT_TRUE(fs::exists(FreeFile()));
    // 2 × 100 / 12 is 16.67, cut to 16. The undone third tap does not count as progress.
    EXPECT_EQ(root->GetFreeModeItemProgress(0, "grid"), 16);  // 2 of 12 layers
    Reopen();
    // Fetched after the reopen, since the earlier record went away with the old scene.
    const auto& record = free->Data->PreservationData();
    // The index of the last applied tap, from zero: taps 0 and 1 are in force and tap 2 waits for
    // a redo.
    EXPECT_EQ(record.currentTapId(), 1);
    EXPECT_EQ(record.taps().size(), 3u);
    EXPECT_EQ(OverlayColor(1), Blue);  // each overlay carries its saved colour
    SwitchToFree();
    EXPECT_EQ(modifier->GetColor(1), Blue);
    EXPECT_EQ(modifier->GetColor(2), White);
    EXPECT_TRUE(free->uiManager->redo->interactable);
    free->DoRedo();
    EXPECT_EQ(modifier->GetColor(2), Yellow);
}

TEST_F(FreeModeSceneTest, ThePipetteTakesARegionsColourAndTheWheelsColourPaints) {
    SwitchToFree();
    Paint(0, Red);
    Paint(1, Blue);
    auto& pipette = *free->pipetteManager;
    auto& recent = *pipette.pipette;
    // Reads the list by insertion and skips placeholders. That order differs from the row on
    // screen, which is checked through the parent's children.
    auto colours = [&] {
        std::vector<Color32> c;
        for (auto& b : recent.currentButtons) {
            if (b->HasColor())
                c.push_back(b->color());
        }
        return c;
    };
    // A palette button is selected first so that arming the pipette has something to unselect.
    free->uiManager->palette->Buttons()[0][1]->Click();
    pipette.OnPipetteButtonClick();
    EXPECT_FALSE(free->uiManager->palette->Buttons()[0][1]->IsSelected()) << "arming unselects the palette";
    // A tap beside every region picks nothing and leaves the pipette armed.
    free->OnTap(PointIn(0, {-0.25f, 0.5f}), 0);
    EXPECT_TRUE(pipette.IsPipetteActive());
    free->OnTap(PointIn(1), 0);
    EXPECT_FALSE(pipette.IsPipetteActive());
    EXPECT_EQ(free->Data->CurrentColor, Blue);
    EXPECT_EQ(free->Data->PreservationData().taps().size(), 2u) << "a pick paints nothing";
    pipette.OnPipetteButtonClick();
    free->OnTap(PointIn(0), 0);
    pipette.OnPipetteButtonClick();
    free->OnTap(PointIn(1), 0);
    EXPECT_EQ(colours(), (std::vector<Color32>{Blue, Red})) << "blue is re-used, not added";
    EXPECT_EQ(recent.colorsParent->Child(0).GetComponent<FreeModePaletteButton>()->color(), Blue);
    // The picked colour paints.
    free->OnTap(PointIn(4), 0);
    EXPECT_EQ(modifier->GetColor(4), Blue);

    // The wheel's colour becomes current and unselects the pipette's list.
    auto& selector = *free->selectorManager;
    // Brightness 0 gives black for every hue and saturation, so the expected colour does not
    // depend on where the wheel's handle stands.
    selector.circleManager->OnValueChange(0);
    selector.OnAddColorButtonClick();
    EXPECT_EQ(free->Data->CurrentColor, Color32(0, 0, 0, 255));
    for (auto& b : recent.currentButtons)
        EXPECT_FALSE(b->IsSelected());
    free->OnTap(PointIn(5), 0);
    EXPECT_EQ(modifier->GetColor(5), Color32(0, 0, 0, 255));
}

TEST_F(FreeModeSceneTest, RestartDeletesTheFileAndTheReopenedPictureIsWhite) {
    SwitchToFree();
    Paint(0, Red);
    controller->SaveCurrentData();
    ASSERT_TRUE(fs::exists(FreeFile()));
    // The file was saved first, so the restart has to clear both the disk and the open scene; the
    // reopen below shows that nothing comes back.
    free->Refresh();
    EXPECT_FALSE(fs::exists(FreeFile()));
    EXPECT_EQ(modifier->GetColor(0), White);
    EXPECT_EQ(OverlayColor(0), White);
    EXPECT_FALSE(free->Data->PreservationData().UndoReady());
    Reopen();
    SwitchToFree();
    EXPECT_EQ(modifier->GetColor(0), White);
}

TEST_F(FreeModeSceneTest, AnUnreadableFileOpensUnpaintedAndIsKeptUntilTheNextSave) {
    // SetUp has already opened the scene, and the file is read on opening, so the broken text has
    // to be in place before a second Open.
    Close();
    fs::create_directories(data / "0");
    const std::string broken = R"({"currentTapId":0,"taps":[{"layerId":0,"col)";
    Vk::Test::WriteText(FreeFile(), broken);
    Engine::LogCapture log;
    Open();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "grid_free.txt.unreadable"));
    EXPECT_EQ(Vk::Test::ReadText(data / "0" / "grid_free.txt.unreadable"), broken);
    EXPECT_EQ(Vk::Test::ReadText(FreeFile()), broken);  // untouched until a save
    SwitchToFree();
    EXPECT_EQ(modifier->GetColor(0), White);
    Paint(0, Red);
    controller->SaveCurrentData();
    EXPECT_TRUE(ParseFreeModeData(Vk::Test::ReadText(FreeFile()), "t"));
    // The save replaces only the progress file; the copy of the unreadable text stays as it was.
    EXPECT_EQ(Vk::Test::ReadText(data / "0" / "grid_free.txt.unreadable"), broken);
}

TEST_F(FreeModeSceneTest, TheByNumbersColouringCarriesOverAsTheFirstTaps) {
    auto* byNumbers = app->GetWorld().FindObjectOfType<ColoringByNumbersManager>();
    // Three red regions of the selected colour, by numbers, in this order.
    for (int id : {4, 0, 6})
        controller->OnTap(PointIn(id), 0);
    ASSERT_EQ(byNumbers->Data->PreservationData().ColoredLayersCount(), 3);
    // Blue is used by none of the three regions, so a carry-over that changed the current colour
    // would be noticed.
    free->Data->CurrentColor = Blue;
    controller->TransferColorsAndSwitch();
    EXPECT_FALSE(controller->IsByNumbersMode());
    const auto& record = free->Data->PreservationData();
    ASSERT_EQ(record.taps().size(), 3u);
    // The taps follow the order of colouring, 4, 0, 6, and not the order of ids. That is why the
    // undo below takes back layer 6 and leaves layer 0 red.
    EXPECT_EQ(record.taps()[0].layerId, 4);
    EXPECT_EQ(record.taps()[2].layerId, 6);
    EXPECT_EQ(record.currentTapId(), 2);
    EXPECT_EQ(free->Data->CurrentColor, Blue);  // the current colour stays
    EXPECT_EQ(modifier->GetColor(6), Red);
    EXPECT_EQ(OverlayColor(6), Red);
    EXPECT_TRUE(free->uiManager->undo->interactable);
    free->DoUndo();
    EXPECT_EQ(modifier->GetColor(6), White);
    EXPECT_EQ(modifier->GetColor(0), Red);
}

TEST_F(FreeModeSceneTest, TheReplayUncoversEachLayerOnceAtTheRankOfItsFinalTap) {
    SwitchToFree();
    Paint(3, Red, {0.5f, 0.5f});
    Paint(7, Blue);
    Paint(3, Yellow, {0.9f, 0.9f});  // layer 3 again, from near its corner: revealed last
    Paint(8, Green);
    free->DoUndo();  // redo history is ignored
    app->RunFor(0.5);
    int completed = 0;
    free->ReproduceColoring([&] { ++completed; });
    // Ranks from the most recent: 3 → 0, 7 → 1; step 0.25: 7 starts at 0.25, 3 at 0.5.
    for (int id : {3, 7}) {
        EXPECT_TRUE(overlays->IsShown(id));
        EXPECT_EQ(OverlayColor(id), White);
        EXPECT_FLOAT_EQ(Amount(id), 0.0f);
    }
    // The replay dissolves from the point of the layer's final tap, not from the centre where it
    // was first painted.
    EXPECT_FLOAT_EQ(Overlay(3).GetVector(FrontMeshesManager::TapPosition).x, 0.9f);
    app->Step(0.01);
    // 0.26 s after the first frame lies between the two starts, so only layer 7 may have moved.
    app->Step(0.26);
    EXPECT_GT(Amount(7), 0.0f);
    EXPECT_FLOAT_EQ(Amount(3), 0.0f);
    app->Step(0.25);
    EXPECT_GT(Amount(3), 0.0f);
    app->RunFor(1.0);  // layer 3 dissolves to 0.92 over 0.92 s, then hides
    EXPECT_FALSE(overlays->IsShown(3));
    EXPECT_EQ(completed, 0);
    // Layer 3 finished long ago, at about 1.42 s; the completion waits for the fixed five seconds.
    app->RunFor(3.4);  // 4.92 s
    EXPECT_EQ(completed, 0);
    app->RunFor(0.1);
    EXPECT_EQ(completed, 1);
}

TEST_F(FreeModeSceneTest, ReplayWithNothingPaintedStillCompletesAfterFiveSeconds) {
    SwitchToFree();
    int completed = 0;
    free->ReproduceColoring([&] { ++completed; });
    // Only painted layers get a tween, so the completion cannot depend on one ending.
    EXPECT_FALSE(Engine::Tweens::IsTweening(overlays->MaterialOf(0)));
    app->RunFor(4.9);
    EXPECT_EQ(completed, 0);
    app->RunFor(0.2);
    EXPECT_EQ(completed, 1);
    // A stopped replay drops its completion and gives the overlays their colours back.
    free->ReproduceColoring([&] { ++completed; });
    free->StopReproduceColoring();
    // More than the five seconds a replay lasts, so a completion left behind by the stop would
    // have fired.
    app->RunFor(6);
    EXPECT_EQ(completed, 1);
}

class FreeModeFortyLayers : public FreeModeSceneTest {
protected:
    // Replaces the base SetUp instead of adding to it, so the scene is prepared once, with ids 0
    // to 39.
    void SetUp() override { Prepare(Grid(8, 5)); }
};

// Forty layers use a step of 0.1 s where two used 0.25 s. Layer 0 has rank 39 and starts at 0.1 ×
// (40 - 39) = 0.1 s; layer 39 has rank 0 and starts at 4 s.
TEST_F(FreeModeFortyLayers, ReplayStepsATenthOfASecondFromFirstToLast) {
    SwitchToFree();
    for (int id = 0; id < 40; ++id)
        Paint(id, Blue);
    app->RunFor(0.5);
    free->ReproduceColoring(nullptr);
    app->Step(0.01);  // the tweens' first frame; their delays count from here
    app->Step(0.095);
    EXPECT_FLOAT_EQ(Amount(0), 0.0f);  // the first painted starts after 0.1 s
    app->Step(0.01);
    EXPECT_GT(Amount(0), 0.0f);
    app->Step(3.89);                    // 4.005 s: 3.995 s of delay
    EXPECT_FLOAT_EQ(Amount(39), 0.0f);  // the last painted starts after 4 s
    app->Step(0.01);
    EXPECT_GT(Amount(39), 0.0f);
}

}  // namespace
}  // namespace Vellumink::Coloring
