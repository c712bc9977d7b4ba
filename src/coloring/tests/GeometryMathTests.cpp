/*
 * Pins down the numbers behind the coloring scene as plain functions, with no scene or display:
 * where a tap falls in a region and how long a replay takes, how far the camera may zoom and move,
 * and which palette colour comes next. The expected values are worked out by hand from small
 * inputs, so a changed constant or formula shows up here first. Limits, empty input and zero sizes
 * are tested beside the ordinary cases.
 */
#include <gtest/gtest.h>

#include "src/coloring/FrontMeshMath.h"
#include "src/coloring/TouchCameraMath.h"
#include "src/coloring/ui/PaletteLogic.h"

namespace Vellumink::Coloring {
namespace {

using Engine::Rect;
using Engine::Vec2;

TEST(FrontMeshMath, UvSquareCentresTheRegionAndDissolveEndGrowsToTheEdge) {
    Rect wide{10, 20, 4, 2};
    // The region sits centred in a square of its longer side. For 4 × 2 the side is 4, so the
    // width fills it and the height leaves (4 - 2) / 2 / 4 = 0.25 below.
    Vec2 ll = FrontMeshMath::LowerLeftUvs(wide);
    EXPECT_FLOAT_EQ(ll.x, 0);
    EXPECT_FLOAT_EQ(ll.y, 0.25f);
    Vec2 centre = FrontMeshMath::TapUv(wide, ll, {12, 21});
    EXPECT_FLOAT_EQ(centre.x, 0.5f);
    EXPECT_FLOAT_EQ(centre.y, 0.5f);

    struct Case {
        Vec2 tap;
        float end;
    };
    Rect square{0, 0, 2, 2};
    // The end value is 0.6 plus 0.4 times the larger axis distance from the centre, as a share of
    // half the square and at most 1. For (1, 0.25) the v coordinate is 0.125, so 0.375 / 0.5 =
    // 0.75 and the end is 0.6 + 0.3 = 0.9.
    const Case cases[] = {
        {{1, 1}, 0.6f},      // centre
        {{0, 0}, 1.0f},      // corner
        {{1.5f, 1}, 0.8f},   // half-way to the edge
        {{-5, 40}, 1.0f},    // beyond the edge
        {{1, 0.25f}, 0.9f},  // the larger of the two distances counts
    };
    for (const auto& c : cases) {
        Vec2 uv = FrontMeshMath::TapUv(square, FrontMeshMath::LowerLeftUvs(square), c.tap);
        EXPECT_NEAR(FrontMeshMath::DissolveEndValue(uv), c.end, 1e-6f) << c.tap.x << "," << c.tap.y;
    }
    // A degenerate region never divides by zero.
    Vec2 uv = FrontMeshMath::TapUv({1, 1, 0, 0}, FrontMeshMath::LowerLeftUvs({1, 1, 0, 0}), {1, 1});
    EXPECT_FLOAT_EQ(FrontMeshMath::DissolveEndValue(uv), 0.6f);
}

TEST(FrontMeshMath, ReplayTimingAndSplashScale) {
    // The gap between taps is 4 s divided by their number, but at most 0.25 s: 8 taps would give
    // 0.5 and are capped, 16 give exactly 0.25, and 100 give 0.04. No taps also give 0.25 instead
    // of a division by zero.
    EXPECT_FLOAT_EQ(FrontMeshMath::ReplayStep(8), 0.25f);
    EXPECT_FLOAT_EQ(FrontMeshMath::ReplayStep(16), 0.25f);
    EXPECT_FLOAT_EQ(FrontMeshMath::ReplayStep(100), 0.04f);
    EXPECT_FLOAT_EQ(FrontMeshMath::ReplayStep(0), 0.25f);
    EXPECT_FLOAT_EQ(FrontMeshMath::ReplayDelay(0.04f, 99), 0.04f * 99 + 0.1f);
    // An index of -1 is treated as the first tap; otherwise the delay would be negative, 0.1 -
    // 0.25.
    EXPECT_FLOAT_EQ(FrontMeshMath::ReplayDelay(0.25f, -1), 0.1f);
    EXPECT_NEAR(FrontMeshMath::SplashScale(0.1f, 0.2f), 0.065f, 1e-6f);
    EXPECT_NEAR(FrontMeshMath::SplashScale(1.0f, 0.2f), 0.2f, 1e-6f);
}

TEST(TouchCameraMath, ZoomLimitsFromPictureAndScreen) {
    auto z = TouchCameraMath::ComputeZoomLimits({20, 10}, 0.5f);  // 1:2 portrait screen
    // Fitting the width of 20 takes a half-height of 10 / 0.5 = 20, and a margin of 10 % makes it
    // 22. The closest zoom is a tenth of that.
    EXPECT_FLOAT_EQ(z.zoomMax, 22);
    EXPECT_FLOAT_EQ(z.zoomMin, 2.2f);
    auto tall = TouchCameraMath::ComputeZoomLimits({10, 30}, 0.5f);
    // Here the height decides: 30 / 2 = 15 is more than the 10 the width needs, and 15 × 1.1 =
    // 16.5.
    EXPECT_FLOAT_EQ(tall.zoomMax, 16.5f);

    EXPECT_FLOAT_EQ(TouchCameraMath::NumbersZoomThreshold(22, z), 0.33f);
    EXPECT_NEAR(TouchCameraMath::NumbersZoomThreshold(2.2f, z), 0.001f, 1e-6f);
    EXPECT_FLOAT_EQ(TouchCameraMath::NumbersZoomThreshold(100, z), 0.33f);  // clamped
    // 12.1 is half-way between 2.2 and 22, so the threshold is half-way between 0.001 and 0.33.
    EXPECT_NEAR(TouchCameraMath::NumbersZoomThreshold(12.1f, z), 0.1655f, 1e-5f);
    EXPECT_FLOAT_EQ(TouchCameraMath::ScaleFactor(2.2f, z), 0.1f);
    EXPECT_FLOAT_EQ(TouchCameraMath::ZoomOutDuration(22, z), 0.5f);  // from the widest zoom
    EXPECT_FLOAT_EQ(TouchCameraMath::ZoomOutDuration(1, z), 3.0f);
    // The button is already hidden slightly short of the limit of 22, so a camera that stops at
    // 21.95 counts as fully zoomed out.
    EXPECT_FALSE(TouchCameraMath::ZoomButtonVisible(21.95f, z));
    EXPECT_TRUE(TouchCameraMath::ZoomButtonVisible(21.8f, z));
}

TEST(TouchCameraMath, BoundariesOffsetsAndEdgeScrolling) {
    TouchCameraMath::Bars bars{200, 300, 1920, 1080};
    // The divisor is the screen height without the lower bar, 1920 - 300 = 1620, which makes the
    // offset 2 world units.
    EXPECT_FLOAT_EQ(TouchCameraMath::OffsetByOrthoSize(16.2f, bars), 200 * 16.2f / 1620);
    auto l = TouchCameraMath::ComputeCamBoundaries(4, 0.5f, {-11, -5.5f}, {11, 5.5f}, 1);
    EXPECT_FLOAT_EQ(l.min.x, -10.5f);
    EXPECT_FLOAT_EQ(l.max.x, 10.5f);
    EXPECT_FLOAT_EQ(l.min.y, -4.5f);
    // The vertical range of -4.5 to 6.5 is centred on the offset of 1, not on the picture's middle
    // at 0; the pinned case below lands on y = 1 for the same reason.
    EXPECT_FLOAT_EQ(l.max.y, 2 + 5.5f - 1);
    // Zoomed out past the picture: the position is pinned to the centre line.
    auto wide = TouchCameraMath::ComputeCamBoundaries(100, 0.5f, {-11, -5.5f}, {11, 5.5f}, 1);
    EXPECT_FLOAT_EQ(wide.min.x, 0);
    EXPECT_FLOAT_EQ(wide.max.x, 0);
    EXPECT_FLOAT_EQ(wide.min.y, 1);
    EXPECT_FLOAT_EQ(wide.max.y, 1);

    auto e = TouchCameraMath::ComputeEdgeAreas(bars);
    // The side zones are 2 % of the width, 0.02 × 1080 = 21.6. The top and bottom zones begin at
    // the bars, at 1920 - 200 and at 300.
    EXPECT_FLOAT_EQ(e.left, 21.6f);
    EXPECT_FLOAT_EQ(e.right, 1080 - 21.6f);
    EXPECT_FLOAT_EQ(e.top, 1720);
    EXPECT_FLOAT_EQ(e.bottom, 300);
    EXPECT_FALSE(TouchCameraMath::InEdgeZone({540, 960}, e));
    EXPECT_TRUE(TouchCameraMath::InEdgeZone({10, 960}, e));
    EXPECT_TRUE(TouchCameraMath::InEdgeZone({540, 1800}, e));
    Vec2 step = TouchCameraMath::EdgeScrollStep({540, 960}, {540, 1900});
    EXPECT_FLOAT_EQ(step.x, 0);
    EXPECT_FLOAT_EQ(step.y, 0.2f);
    // Equal points have no direction, so the step must be zero and not the result of dividing by a
    // zero length.
    EXPECT_EQ(TouchCameraMath::EdgeScrollStep({5, 5}, {5, 5}), Vec2(0, 0));
    // For (-1, -1) the answer is 1.5, or the last argument if that is smaller. A real size is not
    // capped this way: the third check returns 0.6 although the last argument is 0.1.
    EXPECT_FLOAT_EQ(TouchCameraMath::FocusZoom({-1, -1}, 0.5f, 2.2f), 1.5f);
    EXPECT_FLOAT_EQ(TouchCameraMath::FocusZoom({-1, -1}, 0.5f, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(TouchCameraMath::FocusZoom({0.2f, 0.4f}, 0.5f, 0.1f), 0.6f);
}

TEST(PaletteLogic, NextColourIsTheNearestAboveElseBelow) {
    using S = PaletteLogic::Slot;
    struct Case {
        const char* what;
        std::vector<S> slots;
        int finished;
        int next;
    };
    // The descriptions count colours from 1, while finished and next are indices from 0; -1 means
    // nothing is left. In the second case index 2 wins over index 0 because the search below also
    // takes the nearest.
    const Case cases[] = {
        {"2 of 1..5 with 3,4,5 left", {S::Inactive, S::Inactive, S::Active, S::Active, S::Active}, 1, 2},
        {"5 with 1 and 3 left", {S::Active, S::Inactive, S::Active, S::Inactive, S::Inactive}, 4, 2},
        {"the last one", {S::Inactive, S::Inactive, S::Inactive}, 1, -1},
        {"skips empty slots above", {S::Active, S::Inactive, S::Empty, S::Active}, 1, 3},
        {"wraps only when nothing is above", {S::Active, S::Empty, S::Inactive, S::Empty}, 2, 0},
        {"no slots", {}, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PaletteLogic::NextColor(c.slots, c.finished), c.next) << c.what;
    EXPECT_TRUE(PaletteLogic::WasLastActive({S::Active, S::Inactive}, 1));
    EXPECT_FALSE(PaletteLogic::WasLastActive({S::Active, S::Active}, 1));
}

TEST(PaletteLogic, StripOffsetAndProgressText) {
    EXPECT_EQ(PaletteLogic::StripOffset(8, 1080), 302);
    EXPECT_EQ(PaletteLogic::StripOffset(5, 1080), std::nullopt);
    EXPECT_EQ(PaletteLogic::StripOffset(3, 0), std::nullopt);
    EXPECT_EQ(PaletteLogic::ProgressText(0.37f), "37 %");
    // The percentage is rounded down, so 100 appears only for a finished picture.
    EXPECT_EQ(PaletteLogic::ProgressText(0.999f), "99 %");
    EXPECT_EQ(PaletteLogic::ProgressText(1.0f), "100 %");
    EXPECT_EQ(PaletteLogic::ProgressText(0.5f, "{0}%"), "50%");
}

}  // namespace
}  // namespace Vellumink::Coloring
