/*
 * Checks small parts of the coloring scene one at a time, each in a bare application with no input
 * system, content store or loaded scene. Objects are built by hand, and time moves when a test
 * calls Step or RunFor, so delays such as the splash lifetime can be checked just past their end.
 * The label tests feed two separate inputs, the picture's layers and the numbers data, and make
 * them disagree in length on purpose. The long tap tests share a fixture that wires the manager to
 * the stopwatch and records what both call back.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextLabel.h"
#include "src/coloring/ByNumbersData.h"
#include "src/coloring/ColoringUtils.h"
#include "src/coloring/LongTapManager.h"
#include "src/coloring/LongtapStopwatch.h"
#include "src/coloring/NumbersManager.h"
#include "src/coloring/OverlayPattern.h"
#include "src/coloring/SplashesPool.h"
#include "src/coloring/tests/TestPictures.h"

namespace Vellumink::Coloring {
namespace {

using namespace Test;

TEST(SplashesPool, PreloadsTwelveReusesIdleOnesAndScalesWithTheZoom) {
    Engine::Application app;
    auto& o = app.GetWorld().CreateObject("Splashes");
    auto& pool = o.AddComponent<SplashesPool>();
    app.Step(0.01);
    EXPECT_EQ(pool.IdleCount(), 12);
    EXPECT_EQ(o.Child(0).Name(), "Splash (1)");
    // A zoom scale of 0.1 comes out as a local scale of 0.065, so the pool multiplies what it is
    // given by 0.65.
    auto* s = pool.Spawn({1, 2, 0}, 0.1f, Red);
    EXPECT_NEAR(s->GetTransform().LocalScale().x, 0.065f, 1e-6f);
    EXPECT_EQ(Engine::Color32::FromColor(s->startColor), Red);
    EXPECT_TRUE(s->GetSceneObject().ActiveSelf());
    EXPECT_EQ(pool.IdleCount(), 11);
    app.RunFor(2.05);  // despawned after 2 s
    EXPECT_FALSE(s->GetSceneObject().ActiveSelf());
    EXPECT_EQ(pool.IdleCount(), 12);
    // Twelve idle splashes are used up first and eight more are created, which makes 20. The
    // splash spawned earlier went back to the pool, so it is not counted again.
    for (int i = 0; i < 20; ++i)
        pool.Spawn({0, 0, 0}, 1, Blue);  // rapid fills
    EXPECT_EQ(pool.CreatedCount(), 20);
}

TEST(OverlayPattern, KeepsItsSizeOnTheScreenAtEveryZoom) {
    // A tile is TilePixels wide on a 540-pixel phone screen, whatever the zoom.
    for (float size : {7.0f, 1.0f, 0.1f}) {
        float tiling = OverlayPattern::TilingFor(size, 960, 540);
        // The orthographic size is half the visible height, so at size 7 a 960-pixel screen shows
        // 14 units, about 68.6 pixels each. Dividing by the tiles per unit must give the same tile
        // width at all three sizes.
        float pixelsPerUnit = 960 / (2 * size);
        EXPECT_NEAR(pixelsPerUnit / tiling, OverlayPattern::TilePixels, 1e-3f) << size;
    }
    // Larger on a tablet, in proportion to its short side.
    EXPECT_NEAR(OverlayPattern::TilingFor(7, 2048, 1536), 2048 / 14.0f / (OverlayPattern::TilePixels * 1536 / 540),
                1e-3f);
    // A size of zero has no pixels per unit to compute from, so the fixed default tiling comes
    // back.
    EXPECT_EQ(OverlayPattern::TilingFor(0, 960, 540), OverlayPattern::Tiling);
}

TEST(NumbersManager, LabelsSkipColouredLayersAndFollowTheZoomThreshold) {
    Engine::Application app;
    auto pic = SquaresPicture({{0, 0, 1, Red}, {2, 0, 1, Green}, {4, 0, 1, Red}});
    ByNumbersPreservationData rec(2, 3);
    // The saved record marks layer 2 as coloured before the data is built, as after a restart.
    rec.MarkAsColored(2, {4.5f, 0.5f}, -1);
    ByNumbersData data(pic.layers, ColorsInfo::ForCount(2), 2, rec);
    NumbersData numbers;
    numbers.data = {{{0.5f, 0.5f}, 0.2f}, {{2.5f, 0.5f}, 0.5f}};  // shorter than the layers
    numbers.info = ColorsInfo::ForCount(2);
    auto& o = app.GetWorld().CreateObject("Numbers");
    auto& manager = o.AddComponent<NumbersManager>();
    Engine::LogCapture log;
    manager.Init(&numbers, data);
    ASSERT_TRUE(manager.GetNumber(0));
    EXPECT_EQ(manager.GetNumber(0)->Text(), "1");
    EXPECT_EQ(manager.GetNumber(1)->Text(), "2");
    EXPECT_FALSE(manager.GetNumber(2));  // coloured before: no label
    EXPECT_EQ(manager.GetNumberPosition(1), Engine::Vec3(2.5f, 0.5f, -5));
    // A layer without a label answers with the origin, so a caller can't tell it from a real
    // position by the value alone.
    EXPECT_EQ(manager.GetNumberPosition(2), Engine::Vec3(0, 0, 0));

    // A label shows when its size reaches the threshold. At 0.33 the 0.2 label is hidden and the
    // 0.5 one shows.
    manager.UpdateNumbersVisible(0.33f);  // widest zoom
    EXPECT_FALSE(manager.GetNumber(0)->visible);
    EXPECT_TRUE(manager.GetNumber(1)->visible);
    // The threshold now equals the first label's size, and an equal size counts as visible.
    manager.UpdateNumbersVisible(0.2f);
    EXPECT_TRUE(manager.GetNumber(0)->visible);

    // Layer 2 has no label, so highlighting it logs a warning and goes on. Layer 1 is not in the
    // list and takes the grey of unselected colours.
    std::vector<int> ids{0, 2};
    manager.HighlightNumbers(&ids);
    EXPECT_EQ(Engine::Color32::FromColor(manager.GetNumber(0)->color), Engine::Color32(60, 60, 60, 255));
    EXPECT_EQ(Engine::Color32::FromColor(manager.GetNumber(1)->color), Engine::Color32(140, 140, 140, 255));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Something went wrong on HighlightNumbers at 2"));
    manager.RemoveNumber(0);
    EXPECT_FALSE(manager.GetNumber(0));
}

TEST(NumbersManager, NumbersShorterThanTheLayersAreSkippedWithAWarning) {
    Engine::Application app;
    auto pic = SquaresPicture({{0, 0, 1, Red}, {2, 0, 1, Green}});
    // No saved record is passed, so both layers are uncoloured and both ask for a label. Only
    // layer 0 has an entry in the numbers data.
    ByNumbersData data(pic.layers, ColorsInfo::ForCount(2), 2, std::nullopt);
    NumbersData numbers;
    numbers.data = {{{0.5f, 0.5f}, 0.2f}};
    auto& manager = app.GetWorld().CreateObject("Numbers").AddComponent<NumbersManager>();
    Engine::LogCapture log;
    manager.Init(&numbers, data);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Layers length more than numbers, id = 1"));
    EXPECT_TRUE(manager.GetNumber(0));
    EXPECT_FALSE(manager.GetNumber(1));
}

// Joins a manager and its stopwatch on one object and collects their callbacks in counters and
// lists, so a test can check what was called, how often and with which values.
class LongTapTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::World::BuildScope scope(app.GetWorld());  // fields are set before Awake
        auto& ring = app.GetWorld().CreateObject("Ring");
        auto& o = app.GetWorld().CreateObject("LongTap");
        manager = &o.AddComponent<LongTapManager>();
        manager->longTapTransform = &ring;
        stopwatch = &o.AddComponent<LongtapStopwatch>();
        stopwatch->longTapManager = manager;
        stopwatch->reportLongTap = [this](const std::string& t, double seconds) {
            reports.push_back(t);
            elapsed.push_back(seconds);
        };
        manager->onLongTapStarted.Add([this] { ++started; });
        manager->onLongTapFinished.Add([this] { ++finished; });
        // The tolerance is kept in the z of the recorded vector, next to the world point in x and
        // y.
        manager->Init([this](Engine::Vec2 p, float tol) { fills.push_back({p.x, p.y, tol}); });
        // The flag is static and outlives a test. Left set, it would suppress the report that a
        // later test waits for.
        ColoringUtils::longTapLoggedToday = false;
    }
    Engine::Application app;
    LongTapManager* manager = nullptr;
    LongtapStopwatch* stopwatch = nullptr;
    int started = 0, finished = 0;
    std::vector<Engine::Vec3> fills;
    std::vector<std::string> reports;
    std::vector<double> elapsed;
};

TEST_F(LongTapTest, ReleasedBeforeFullFillsNothingAndRepeatsChangeNothing) {
    manager->SetProgress(0.5f);
    manager->SetProgress(0.8f);
    // Falling back to 0 raises the finished event even though the ring never filled and no start
    // was raised.
    manager->SetProgress(0);  // released at 0.8
    EXPECT_EQ(started, 0);
    EXPECT_EQ(finished, 1);
    manager->SetProgress(1);
    manager->SetProgress(1);  // the drag start repeats it
    EXPECT_EQ(started, 1);
    // Progress alone fills nothing; the fill comes from DoLongTap, which this test does not call.
    EXPECT_TRUE(fills.empty());
}

TEST_F(LongTapTest, AFullRingFillsOneFrameLaterWithTheLongTapTolerance) {
    app.Step(0.01);
    manager->DoLongTap({3, 4});
    // The call itself must not fill. The second step after it shows that the fill comes once and
    // is not repeated each frame.
    EXPECT_TRUE(fills.empty());
    app.Step(0.01);
    app.Step(0.01);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_FLOAT_EQ(fills[0].z, 0.1f);
    EXPECT_EQ(manager->longTapTransform->GetTransform().Position().z, -19);
}

TEST_F(LongTapTest, LongTapsOfThreeSecondsOrMoreAreReportedOncePerRunWithTheRealTime) {
    // Progress 1 starts the measured time and 0 ends it. Here 2.5 s stays under the three-second
    // limit, so nothing is reported.
    manager->SetProgress(1);
    app.RunFor(2.5);
    manager->SetProgress(0);
    EXPECT_TRUE(reports.empty());
    manager->SetProgress(1);
    app.RunFor(62);  // 1 min 2 s: long, though its seconds part is 2
    manager->SetProgress(0);
    ASSERT_EQ(reports.size(), 1u);
    // Searching backwards from position 0 is a starts-with test. The milliseconds are left out
    // because they depend on how the frames divide the time.
    EXPECT_EQ(reports[0].rfind("min: 01: sec: 02: msec: ", 0), 0u) << reports[0];
    EXPECT_NEAR(elapsed[0], 62.0, 0.05);
    manager->SetProgress(1);
    app.RunFor(5);
    manager->SetProgress(0);
    // Five seconds would be long enough, but one report was already made in this run.
    EXPECT_EQ(reports.size(), 1u);
    // 64.25 s splits into 1 minute, 4 seconds and 250 milliseconds. Below three seconds there is
    // no text at all.
    EXPECT_EQ(LongtapStopwatch::ReportText(64.25), "min: 01: sec: 04: msec: 250");
    EXPECT_FALSE(LongtapStopwatch::ReportText(2.999));
}

}  // namespace
}  // namespace Vellumink::Coloring
