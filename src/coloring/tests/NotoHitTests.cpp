// Every colourable region of the shared pictures is found where the user sees it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/vector/SvgImporter.h"
#include "src/coloring/SvgUtils.h"
#include "tests/support/TestSupport.h"

namespace Vellumink::Coloring {
namespace {

namespace fs = std::filesystem;

// The centroid of the shape's largest triangle: well inside what is visible of the region.
Engine::Vec2 PointInside(const Engine::Vector::Shape& s) {
    // Starting below zero lets even a zero-area triangle win, so the origin comes back only when
    // the shape has fewer than three indices.
    float best = -1;
    Engine::Vec2 point{};
    for (std::size_t t = 0; t + 2 < s.indices.size(); t += 3) {
        Engine::Vec2 a = s.vertices[s.indices[t]], b = s.vertices[s.indices[t + 1]],
                     c = s.vertices[s.indices[t + 2]];
        // This is twice the triangle's area, which is enough for comparing; the absolute value
        // makes clockwise and counter-clockwise triangles count alike.
        float area = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
        if (area > best) {
            best = area;
            point = (a + b + c) / 3.0f;
        }
    }
    return point;
}

TEST(NotoPictureHits, EveryColourableRegionIsFoundInsideItsVisibleShape) {
    const fs::path folder = Vk::Test::SharedPath("pictures/noto");
    if (!fs::is_directory(folder))
        GTEST_SKIP() << "no shared pictures at " << folder;
    int pictures = 0;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.path().extension() != ".svg")
            continue;
        ++pictures;
        SCOPED_TRACE(e.path().filename().string());
        auto r = Engine::Vector::ImportSvgFile(e.path());
        // A failed import ends the whole test here, because the layers read below belong to the
        // imported picture.
        ASSERT_TRUE(r.Ok()) << r.error;
        const auto& layers = r.picture->layers;
        int n = SvgUtils::GetActiveLayersCount(layers);
        EXPECT_EQ(n, r.colorableLayers);
        // The count serves as an index range, so the colourable layers must come before the line
        // art in the list.
        for (int i = 0; i < n; ++i) {
            Engine::Vec2 p = PointInside(layers[static_cast<std::size_t>(i)].shapes.front());
            // Offset 0 allows exact hits only, and the first layer in index order that contains
            // the point wins. An earlier region covering the same point would therefore be
            // returned instead of i and fail the check.
            EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(layers, p, 0), i)
                << layers[static_cast<std::size_t>(i)].name;
            EXPECT_GT(SvgUtils::GetLayerWeight(layers[static_cast<std::size_t>(i)].name,
                                               layers[static_cast<std::size_t>(i)].shapes),
                      0.0f);
        }
    }
    // Without this, a folder that exists but holds no .svg file would pass with nothing tested.
    EXPECT_GT(pictures, 0);
}

}  // namespace
}  // namespace Vellumink::Coloring
