// One drawing imported at three sizes gives the same picture: the same numbers data and the
// same render, whatever its viewBox, width and height say.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>

#include "engine/vector/SvgImporter.h"
#include "engine/vector/tests/CpuRasterizer.h"
#include "src/preprocessing/NumbersPipeline.h"

namespace Vellumink::Assets {
namespace {

using namespace Vellumink::Preprocessing;

using namespace Engine::Vector;

// A small drawing in a 100-unit design space, written at `k` user units per design unit
// under the root attributes `root`.
std::string Drawing(double k, const std::string& root) {
    auto n = [k](double v) { return fmt::format("{:.6g}", v * k); };
    std::string s = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>)", root);
    s += fmt::format(R"(<rect width="{0}" height="{0}" fill="#f0e6d2"/>)", n(100));
    // Off-centre, so that no two places suit a label equally well.
    s += fmt::format(R"(<circle cx="{0}" cy="{1}" r="{2}" fill="#3c78d8"/>)", n(56), n(53), n(37));
    s += fmt::format(R"(<circle cx="{0}" cy="{1}" r="{2}" fill="#e06666"/>)", n(56), n(53), n(22));
    s += fmt::format(R"(<rect x="{0}" y="{0}" width="{1}" height="{2}" fill="#ffd966"/>)", n(52), n(8), n(8));
    s += fmt::format(R"(<path d="M{0} {1} L{2} {1} L{3} {4} Z" fill="#6aa84f"/>)", n(10), n(95), n(30), n(20),
                     n(80));
    s += fmt::format(R"(<g id="lines" fill="none" stroke="#202020" stroke-width="{}">)", n(1.2));
    s += fmt::format(R"(<circle cx="{0}" cy="{1}" r="{2}"/><circle cx="{0}" cy="{1}" r="{3}"/></g>)", n(56),
                     n(53), n(37), n(22));
    return s + "</svg>";
}

TEST(PictureScale, OneDrawingAtThreeSizesGivesTheSameNumbersAndRender) {
    struct Size {
        const char* what;
        double k;
        std::string root;
    } sizes[] = {
        {"a 10.24-unit viewBox", 0.1024, R"(viewBox="0 0 {0} {0}")"},
        {"a 1000-unit viewBox in percentages", 10, R"(viewBox="0 0 {0} {0}" width="100%" height="100%")"},
        {"millimetres without a viewBox", 0.5, R"(width="{0}mm" height="{0}mm")"},
    };
    std::vector<Preprocessing::NumbersData> numbers;
    std::vector<TestRaster::Image> renders;
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.what);
        // Without a viewBox, user units are pixels: a millimetre holds 96 / 25.4 of them.
        bool mm = size.root.find("mm") != std::string::npos;
        std::string svg = Drawing(mm ? size.k * 96 / 25.4 : size.k,
                                  fmt::format(fmt::runtime(size.root), fmt::format("{:.6g}", 100 * size.k)));
        auto r = ImportSvg(svg, size.what);
        ASSERT_TRUE(r.Ok()) << r.error;
        numbers.push_back(MakeNumbersData(*r.picture));
        renders.push_back(TestRaster::Rasterize(*r.picture, 128, 128));
    }
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        SCOPED_TRACE(sizes[i].what);
        ASSERT_EQ(numbers[i].data.size(), numbers[0].data.size());
        for (std::size_t j = 0; j < numbers[0].data.size(); ++j) {
            EXPECT_NEAR(numbers[i].data[j].position.x, numbers[0].data[j].position.x, 2e-3) << "label " << j;
            EXPECT_NEAR(numbers[i].data[j].position.y, numbers[0].data[j].position.y, 2e-3) << "label " << j;
            EXPECT_NEAR(numbers[i].data[j].scale, numbers[0].data[j].scale, 2e-3) << "label " << j;
        }
        int differing = 0;
        for (std::size_t p = 0; p < renders[0].rgba.size(); p += 4) {
            for (int c = 0; c < 3; ++c) {
                if (std::abs(renders[i].rgba[p + c] - renders[0].rgba[p + c]) > 8) {
                    ++differing;
                    break;
                }
            }
        }
        EXPECT_LE(differing, 128 * 128 / 500) << differing << " pixels differ";
    }
    // Labels readable at the scene's scale: not the hundredth of a 1000-unit picture.
    for (const auto& d : numbers[0].data)
        EXPECT_GT(d.scale, 0.05f);
}

}  // namespace
}  // namespace Vellumink::Assets
