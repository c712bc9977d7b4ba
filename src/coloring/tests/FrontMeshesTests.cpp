/*
 * Drives the overlays that cover the uncoloured regions through their life: creation, dissolve,
 * highlight, replay and removal. Effects write to each overlay's own material over time, and the
 * batch that draws them takes the values over in SyncBatch. Time moves just when a test steps the
 * application, so the tests place their steps right before and after a computed moment. The first
 * step after starting an effect is a creation frame that sets start values, and it does not count
 * towards the effect's duration.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBatch.h"
#include "engine/tween/Tween.h"
#include "src/coloring/ByNumbersFrontMeshesManager.h"
#include "src/coloring/tests/TestPictures.h"

namespace Vellumink::Coloring {
namespace {

using namespace Test;
using Engine::Vec2;

// Sets up three squares of side 2 in a row, layers 0 and 1 red and layer 2 green, so their centres
// are (1,1), (5,1) and (9,1). Init is left to each test because it takes the restored record, if
// there is one.
class FrontMeshesTest : public ::testing::Test {
protected:
    void SetUp() override {
        picture = SquaresPicture({{0, 0, 2, Red}, {4, 0, 2, Red}, {8, 0, 2, Green}}, true);
        auto& o = app.GetWorld().CreateObject("Overlays");
        meshes = &o.AddComponent<ByNumbersFrontMeshesManager>();
        // This material is the template the overlays copy, so the 0.8 set here turns up in each
        // copy and is what RefreshAlpha goes back to after a replay.
        meshes->meshMaterial = std::make_shared<Engine::Material>();
        meshes->meshMaterial->SetFloat(FrontMeshesManager::PatternAlpha, 0.8f);
        app.Step(0.01);
    }
    // Reads the overlay's material, which can be ahead of the batch until the next SyncBatch.
    float Amount(int i) { return meshes->MaterialOf(i)->GetFloat(FrontMeshesManager::DissolveAmount); }
    float Highlight(int i) { return meshes->MaterialOf(i)->GetFloat(FrontMeshesManager::Highlight); }

    Engine::Application app;
    Engine::Vector::VectorPicture picture;
    ByNumbersFrontMeshesManager* meshes = nullptr;
};

TEST_F(FrontMeshesTest, OneOverlayPerColourableLayerInOneBatch) {
    meshes->patterScale = 2;
    meshes->Init(picture, std::nullopt);
    ASSERT_EQ(meshes->FrontMeshes.size(), 3u);
    EXPECT_EQ(meshes->FrontMeshes[1].SceneObject->Name(), "1");
    EXPECT_EQ(meshes->Batch()->ItemCount(), 3);
    EXPECT_NE(meshes->MaterialOf(0), meshes->MaterialOf(1));  // each its own copy
    // With patterScale 2, a square of side 2 gets a pattern scale of 4.
    EXPECT_FLOAT_EQ(meshes->MaterialOf(2)->GetFloat(FrontMeshesManager::PatternScale), 4.0f);
    EXPECT_FLOAT_EQ(meshes->MaterialOf(2)->GetFloat(FrontMeshesManager::PatternAlpha), 0.8f);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(meshes->IsShown(i));
}

TEST_F(FrontMeshesTest, RestoredColouredRegionsShowNoOverlay) {
    // The arguments are the format version and the number of layers, which has to match the
    // picture's three.
    ByNumbersPreservationData rec(2, 3);
    rec.MarkAsColored(1, {5, 1}, -1);
    meshes->Init(picture, rec);
    EXPECT_TRUE(meshes->IsShown(0));
    EXPECT_FALSE(meshes->IsShown(1));
    EXPECT_FALSE(meshes->Batch()->IsItemVisible(1));
    // A restored region is hidden straight away, without playing its dissolve again.
    EXPECT_FALSE(Engine::Tweens::IsTweening(meshes->MaterialOf(1)));
}

// The duration is 0.3 s times the end value e: 0.6 × 0.3 = 0.18 s for a tap in the centre, 1.0 ×
// 0.3 = 0.3 s for one in the corner. The overlay is hidden when its dissolve ends.
TEST_F(FrontMeshesTest, DissolveTakesFromPointEighteenAtTheCentreToPointThreeAtTheCorner) {
    meshes->Init(picture, std::nullopt);
    meshes->AnimateDissolve(0, {1, 1}, {255, 255, 255, 255}, false);  // centre: e = 0.6
    meshes->AnimateDissolve(1, {4, 0}, {255, 255, 255, 255}, false);  // corner: e = 1.0
    auto tap = meshes->MaterialOf(1)->GetVector(FrontMeshesManager::TapPosition);
    // The tap is stored relative to the region: (4,0) is the lower left corner of square 1, so it
    // becomes (0,0).
    EXPECT_EQ(tap, Engine::Vec4(0, 0, 0, 0));
    app.Step(0.01);  // the creation frame sets the start values
    app.Step(0.17);
    EXPECT_TRUE(meshes->IsShown(0));
    EXPECT_NEAR(Amount(0), 0.6f * 0.17f / 0.18f, 1e-4f);
    // 0.17 + 0.011 = 0.181 s, just past the 0.18 s of overlay 0, while overlay 1 still has over
    // 0.1 s to go.
    app.Step(0.011);
    EXPECT_FALSE(meshes->IsShown(0));
    EXPECT_FLOAT_EQ(Amount(0), 0.6f);
    EXPECT_TRUE(meshes->IsShown(1));
    // Now at 0.291 s, just short of 0.3; the next step reaches 0.302 and ends the second dissolve.
    app.Step(0.11);
    EXPECT_TRUE(meshes->IsShown(1));
    app.Step(0.011);
    EXPECT_FALSE(meshes->IsShown(1));
    EXPECT_FLOAT_EQ(Amount(1), 1.0f);
}

TEST_F(FrontMeshesTest, ReverseDissolveGrowsBackAndKilledDissolveStillFinishes) {
    meshes->Init(picture, std::nullopt);
    // Finishing has to work with no listener set.
    meshes->OnAnimationDissolveFinish = nullptr;
    meshes->AnimateDissolve(2, {9, 1}, {10, 20, 30, 255}, true);
    // A reverse dissolve starts at the end value, 0.6 for a centre tap, before any step has run,
    // and falls to 0.
    EXPECT_FLOAT_EQ(Amount(2), 0.6f);
    EXPECT_FLOAT_EQ(meshes->MaterialOf(2)->GetFloat(FrontMeshesManager::IsReverse), 1.0f);
    app.Step(0.01);
    // 0.2 s is more than the 0.18 s needed, so the finish has run and set the colour.
    app.Step(0.2);
    EXPECT_FLOAT_EQ(Amount(2), 0.0f);
    EXPECT_EQ(Engine::Color32::FromColor(meshes->MaterialOf(2)->GetColor()),
              Engine::Color32(10, 20, 30, 255));
    // A second dissolve kills the first; the first's finish still runs (colour set).
    meshes->AnimateDissolve(0, {1, 1}, {1, 2, 3, 255}, false);
    meshes->AnimateDissolve(0, {1, 1}, {4, 5, 6, 255}, false);
    // No step has run since the second call, so this colour can only come from the first
    // dissolve's finish, not from the second's.
    EXPECT_EQ(Engine::Color32::FromColor(meshes->MaterialOf(0)->GetColor()), Engine::Color32(1, 2, 3, 255));
}

TEST_F(FrontMeshesTest, HighlightTheSameLiveListTwiceDoesNotRestart) {
    meshes->Init(picture, std::nullopt);
    std::vector<int> reds{0, 1};
    meshes->HighlightLayers(reds);
    app.Step(0.01);
    app.Step(0.3);
    float mid = Highlight(0);
    EXPECT_GT(mid, 0.3f);
    meshes->HighlightLayers(reds);  // the same list object
    // 0.3 + 0.3 s completes the highlight. Had the second call restarted it, this step would have
    // been a creation frame and the value would not be at 1.
    app.Step(0.3);
    EXPECT_FLOAT_EQ(Highlight(0), 1.0f);
    std::vector<int> greens{2};
    meshes->HighlightLayers(greens);
    // Switching to another list clears the old highlight within the call, with no step in between.
    EXPECT_FLOAT_EQ(Highlight(0), 0.0f);
    EXPECT_FLOAT_EQ(Highlight(1), 0.0f);
    // A missing overlay is logged and skipped.
    std::vector<int> bad{2, 7};
    Engine::LogCapture log;
    meshes->HighlightLayers(bad);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Something went wrong on HighlightFrontMeshes at 7"));
}

TEST_F(FrontMeshesTest, ReplayRevealsInTapOrderAndCallsBackAfterFiveSeconds) {
    meshes->Init(picture, std::nullopt);
    ByNumbersPreservationData rec(2, 3);
    rec.MarkAsColored(2, {9, 1}, -1);  // tap 0: centre, e = 0.6
    rec.MarkAsColored(0, {1, 1}, -1);  // tap 1
    rec.MarkAsColored(1, {5, 1}, -1);  // tap 2
    // Hidden overlays are the state of a coloured picture; the replay has to show them again
    // before it can dissolve them.
    for (int i = 0; i < 3; ++i)
        meshes->FrontMeshes[static_cast<std::size_t>(i)].SceneObject->SetActive(false);
    int called = 0;
    meshes->ReproduceColoring(rec, [&] { ++called; });
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(meshes->IsShown(i));
        // The pattern is made transparent for the replay, so the template's 0.8 must not show
        // here.
        EXPECT_FLOAT_EQ(meshes->MaterialOf(i)->GetFloat(FrontMeshesManager::PatternAlpha), 0.0f);
    }
    app.Step(0.01);  // creation frame
    // Starts at 0.1 (tap 0), 0.35 (tap 1), 0.6 (tap 2); each takes 0.6 s.
    app.Step(0.3);
    // At 0.3 s tap 0, on layer 2, is running, and tap 1 waits until 0.35. The order comes from the
    // taps, not from the layer numbers.
    EXPECT_GT(Amount(2), 0.0f);
    EXPECT_FLOAT_EQ(Amount(0), 0.0f);
    app.Step(0.1);
    EXPECT_GT(Amount(0), 0.0f);
    EXPECT_FLOAT_EQ(Amount(1), 0.0f);
    // This brings the clock to 1.4 s; the last dissolve ends at 0.6 + 0.6 = 1.2 s.
    app.RunFor(1.0);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(meshes->IsShown(i)) << i;
    EXPECT_EQ(called, 0);
    // The steps so far add up to 1.41 s with the creation frame, so this stops at 4.95 s and the
    // next run crosses the 5 s mark.
    app.RunFor(5.0 - 1.41 - 0.05);
    EXPECT_EQ(called, 0);
    app.RunFor(0.1);
    EXPECT_EQ(called, 1);
}

TEST_F(FrontMeshesTest, StoppingAReplayShowsTheFinishedPictureAtOnce) {
    meshes->Init(picture, std::nullopt);
    ByNumbersPreservationData rec(2, 3);
    rec.MarkAsColored(0, {1, 1}, -1);
    rec.MarkAsColored(1, {5, 1}, -1);
    int called = 0;
    meshes->ReproduceColoring(rec, [&] { ++called; });
    // Tap 0 has started at 0.1 s and tap 1 is still waiting, so stopping has to finish a running
    // dissolve and a pending one alike.
    app.RunFor(0.2);
    int stopped = 0;
    meshes->StopReproduceColoring(rec, [&] { ++stopped; });
    EXPECT_EQ(stopped, 1);
    EXPECT_FLOAT_EQ(Amount(0), 1.0f);
    EXPECT_FLOAT_EQ(Amount(1), 1.0f);
    // The overlay object stays active; it is the dissolve amount of 1 that lets the finished
    // picture through.
    EXPECT_TRUE(meshes->IsShown(0));
    app.RunFor(6);
    EXPECT_EQ(called, 0);  // the 5 s callback never comes
    EXPECT_FLOAT_EQ(Amount(0), 1.0f);
    // The replay left the pattern transparent, and this call brings the template's alpha back.
    meshes->RefreshAlpha();
    EXPECT_FLOAT_EQ(meshes->MaterialOf(0)->GetFloat(FrontMeshesManager::PatternAlpha), 0.8f);
}

TEST_F(FrontMeshesTest, BatchRewritesOnlyChangedOverlays) {
    meshes->Init(picture, std::nullopt);
    auto* batch = meshes->Batch();
    meshes->SetColorToMesh(1, {0, 0, 255, 255});
    meshes->SetAsDissolved(2);
    // The two setters above change materials; the batch is expected to match after this call.
    meshes->SyncBatch();
    EXPECT_EQ(batch->GetItemColor(1, FrontMeshesManager::ColorProperty), Engine::Color(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(batch->GetItemFloat(2, FrontMeshesManager::DissolveAmount), 1.0f);
    meshes->FrontMeshes[0].SceneObject->SetActive(false);
    meshes->SyncBatch();
    EXPECT_FALSE(batch->IsItemVisible(0));
    meshes->RemoveAllMeshes();
    EXPECT_TRUE(meshes->FrontMeshes.empty());
    // Removal empties the batch itself, with no SyncBatch needed.
    EXPECT_EQ(batch->ItemCount(), 0);
}

}  // namespace
}  // namespace Vellumink::Coloring
