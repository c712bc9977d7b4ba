// Labels that fit: on small fixtures, and over every shipped picture as the build made it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

#include "engine/vector/PictureAsset.h"
#include "engine/vector/SvgImporter.h"
#include "src/coloring/NumbersData.h"
#include "tests/support/TestSupport.h"
#include "src/preprocessing/LabelFit.h"
#include "src/preprocessing/NumbersPipeline.h"

namespace Vellumink::Assets {
namespace {

using namespace Vellumink::Preprocessing;

namespace fs = std::filesystem;
using namespace Engine::Vector;
using Engine::Vec2;

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    auto side = [&](Vec2 u, Vec2 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
    float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

bool Inside(const Shape& s, Vec2 p) {
    for (std::size_t t = 0; t + 2 < s.indices.size(); t += 3) {
        if (InTriangle(p, s.vertices[s.indices[t]], s.vertices[s.indices[t + 1]],
                       s.vertices[s.indices[t + 2]]))
            return true;
    }
    return false;
}

// The line art's triangles in buckets over the canvas, so that a point meets only its own.
class LineArtGrid {
public:
    explicit LineArtGrid(const VectorPicture& p) : _canvas(p.canvas), _cells(N * N) {
        for (const auto& l : p.layers) {
            for (const auto& s : l.shapes) {
                if (s.depth < LineArtDepth || !s.fill || s.fill->a == 0)
                    continue;
                for (std::size_t t = 0; t + 2 < s.indices.size(); t += 3) {
                    Tri tri{s.vertices[s.indices[t]], s.vertices[s.indices[t + 1]],
                            s.vertices[s.indices[t + 2]], &l.name};
                    Vec2 lo = glm::min(tri.a, glm::min(tri.b, tri.c)),
                         hi = glm::max(tri.a, glm::max(tri.b, tri.c));
                    auto [x0, y0] = Cell(lo);
                    auto [x1, y1] = Cell(hi);
                    for (int y = y0; y <= y1; ++y)
                        for (int x = x0; x <= x1; ++x)
                            _cells[static_cast<std::size_t>(y * N + x)].push_back(tri);
                }
            }
        }
    }
    // The name of the line art under q, or null.
    const std::string* At(Vec2 q) const {
        auto [x, y] = Cell(q);
        for (const auto& t : _cells[static_cast<std::size_t>(y * N + x)]) {
            if (InTriangle(q, t.a, t.b, t.c))
                return t.name;
        }
        return nullptr;
    }

private:
    static constexpr int N = 128;
    struct Tri {
        Vec2 a, b, c;
        const std::string* name;
    };
    std::pair<int, int> Cell(Vec2 q) const {
        auto at = [](float v, float lo, float size) {
            return std::clamp(static_cast<int>((v - lo) / size * N), 0, N - 1);
        };
        return {at(q.x, _canvas.x, _canvas.width), at(q.y, _canvas.y, _canvas.height)};
    }
    Engine::Rect _canvas;
    std::vector<std::vector<Tri>> _cells;
};

// Checked by sampling, apart from how the pipeline measures: the label's centre and points
// around its box's circumscribed circle lie in the region and off the line art.
std::string Misfit(const VectorPicture& p, const LineArtGrid& art, int layer, const Coloring::NData& d) {
    float reach = d.scale * std::numbers::sqrt2_v<float> / 2;
    const auto& region = p.layers[static_cast<std::size_t>(layer)];
    for (int k = 0; k <= 32; ++k) {
        float a = static_cast<float>(k) * std::numbers::pi_v<float> / 16;
        Vec2 q = k == 32 ? d.position : d.position + reach * Vec2{std::cos(a), std::sin(a)};
        bool in = std::any_of(region.shapes.begin(), region.shapes.end(),
                              [&](const Shape& s) { return Inside(s, q); });
        if (!in)
            return "leaves its region";
        if (const std::string* name = art.At(q))
            return "sits on line art '" + *name + "'";
    }
    return {};
}

TEST(LabelFit, ALabelInAThinOutlinedRingShrinksToTheWhiteBetweenTheLines) {
    // A ring 1.6 units wide (in a 10.24 frame) under outlines 0.6 wide on both edges.
    auto r = ImportSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
        <rect width="100" height="100" fill="#eeeeee"/>
        <circle cx="50" cy="50" r="40" fill="#3c78d8"/><circle cx="50" cy="50" r="24" fill="#e06666"/>
        <g id="lines" fill="none" stroke="black" stroke-width="6"><circle cx="50" cy="50" r="40"/>
        <circle cx="50" cy="50" r="24"/></g></svg>)",
                       "ring");
    ASSERT_TRUE(r.Ok()) << r.error;
    auto data = MakeNumbersData(*r.picture);
    const auto& ring = data.data.at(1);
    // The ring is 16 units wide, 10 of them white: a free radius of 5 units, 0.512 in the frame.
    EXPECT_NEAR(FreeRadius(*r.picture, 1, ring.position), 0.512f, 0.03f);
    EXPECT_LE(ring.scale, FittingScale(0.53f));
    EXPECT_EQ(Misfit(*r.picture, LineArtGrid(*r.picture), 1, ring), "");
    // Outside the ring (the background) the label keeps the placement's size.
    EXPECT_NEAR(data.data.at(2).scale, 0.35f, 1e-4);
    // A point under the line art, or outside the layer, has no room.
    EXPECT_EQ(FreeRadius(*r.picture, 1, r.ToPicture({50, 10})), 0.0f);
    EXPECT_EQ(FreeRadius(*r.picture, 1, r.ToPicture({50, 50})), 0.0f);
}

TEST(LabelFit, EveryShippedPictureHasLabelsInsideTheirRegionsAndApart) {
    fs::path content = Vk::Test::AssetsPath("content");
    std::vector<fs::path> assets;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(content, ec)) {
        if (e.path().extension() == ".asset")
            assets.push_back(e.path());
    }
    std::sort(assets.begin(), assets.end());
    ASSERT_FALSE(assets.empty()) << "no pictures built in " << content;
    int labels = 0;
    for (const auto& a : assets) {
        SCOPED_TRACE(a.string());
        auto picture = LoadPictureAsset(a);
        ASSERT_TRUE(picture.Ok()) << picture.error;
        std::ifstream in(fs::path(a).replace_extension(".txt"));
        std::stringstream text;
        text << in.rdbuf();
        auto numbers = Coloring::ParseNumbersData(text.str(), a.string());
        ASSERT_TRUE(numbers) << numbers.error;
        const auto& data = numbers.value.data;
        // Labels that can be shown at some zoom (the deepest zoom shows box sizes from 0.001).
        std::vector<int> shown;
        for (int i = 0; i < static_cast<int>(data.size()); ++i) {
            if (data[static_cast<std::size_t>(i)].scale >= 0.001f)
                shown.push_back(i);
        }
        LineArtGrid art(*picture.picture);
        for (int i : shown) {
            EXPECT_EQ(Misfit(*picture.picture, art, i, data[static_cast<std::size_t>(i)]), "")
                << "label " << i;
            ++labels;
        }
        // No two shown labels' circles overlap, whatever the zoom.
        for (std::size_t x = 0; x < shown.size(); ++x) {
            for (std::size_t y = x + 1; y < shown.size(); ++y) {
                const auto &p = data[static_cast<std::size_t>(shown[x])],
                           &q = data[static_cast<std::size_t>(shown[y])];
                float apart = glm::length(p.position - q.position);
                EXPECT_GE(apart, (p.scale + q.scale) * std::numbers::sqrt2_v<float> / 2)
                    << "labels " << shown[x] << " and " << shown[y];
            }
        }
    }
    EXPECT_GT(labels, 0);
}

}  // namespace
}  // namespace Vellumink::Assets
