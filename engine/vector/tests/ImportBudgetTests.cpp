// The importer's budget: files that would run away are refused with a message naming the
// limit, large ordinary outlines import in time that grows with their size, and the crossing
// count the budget relies on is exact.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "engine/vector/ImportBudget.h"
#include "engine/vector/SvgImporter.h"

namespace Engine::Vector {
namespace {

constexpr double Pi = std::numbers::pi;

std::string Svg(const std::string& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 1000">)" + body + "</svg>";
}

// A star of `points` corners on two radii: every vertical line crosses thousands of its edges.
std::string StarPolygon(int points) {
    std::string pts;
    for (int i = 0; i < points; ++i) {
        double a = 2 * Pi * i / points, r = i % 2 == 0 ? 400 : 300;
        pts += fmt::format("{:.3f},{:.3f} ", 500 + r * std::cos(a), 500 + r * std::sin(a));
    }
    return Svg(R"(<polygon fill="#c33" points=")" + pts + R"("/>)");
}

// The files a reliability campaign found running away: each now ends with a clear refusal.
TEST(ImportBudget, RunawayFilesAreRefusedWithAMessage) {
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> coord(0, 1000), radius(50, 400), step(-300, 300);
    struct Case {
        std::string name, text, fragment;
    };
    std::vector<Case> cases;
    {
        // 1.1 KB of nested <use>: ten of ten of … of a circle.
        std::string defs = R"(<circle id="a" cx="500" cy="500" r="400"/>)";
        for (char level = 'b'; level <= 'h'; ++level) {
            std::string uses;
            for (int i = 0; i < 10; ++i)
                uses += fmt::format(R"(<use href="#{}"/>)", static_cast<char>(level - 1));
            defs += fmt::format(R"(<g id="{}">{}</g>)", level, uses);
        }
        cases.push_back({"nested-use", Svg("<defs>" + defs + R"(</defs><use href="#h"/>)"), "points"});
    }
    {
        std::string d = "M500 500";
        for (int i = 0; i < 40000; ++i)
            d += fmt::format(" a{} {} 0 1 1 {} {}", radius(rng), radius(rng), step(rng), step(rng));
        cases.push_back({"arcs", Svg(R"(<path fill="#c33" d=")" + d + R"("/>)"), "too complex to import"});
    }
    {
        std::string d = "M0 0";
        for (int i = 0; i < 62500; ++i)
            d += fmt::format(" L{} {}", coord(rng), coord(rng));
        cases.push_back({"segments", Svg(R"(<path fill="#c33" d=")" + d + R"("/>)"), "cross each other"});
    }
    {
        // A star of 31,250 spikes: no crossing at all, but every sweep line meets thousands of
        // its edges.
        std::string d = "M";
        for (int i = 0; i < 62500; ++i) {
            double a = 2 * std::numbers::pi * i / 62500, r = i % 2 ? 450 : 350;
            d += fmt::format(" {:.3f} {:.3f}", 500 + r * std::cos(a), 500 + r * std::sin(a));
        }
        cases.push_back({"star", Svg(R"(<path fill="#c33" d=")" + d + R"(z"/>)"), "would take too long"});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = ImportSvg(c.text, c.name + ".svg");
        ASSERT_FALSE(r.Ok());
        EXPECT_NE(r.error.find(c.name + ".svg: the picture is too complex to import"), std::string::npos)
            << r.error;
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << r.error;
    }
}

TEST(ImportBudget, EachLimitNamesItself) {
    std::string body;
    for (int i = 0; i < 40; ++i)
        body += fmt::format(R"(<circle cx="{}" cy="{}" r="40" fill="#{:06x}"/>)", 50 + (i % 8) * 110,
                            80 + (i / 8) * 180, 0x102030 * (i + 1) % 0xffffff);
    std::string text = Svg(body);
    ASSERT_TRUE(ImportSvg(text, "plain").Ok());
    struct Case {
        const char* name;
        void (*set)(SvgImportBudget&);
        const char* fragment;
    } cases[] = {
        {"elements", [](SvgImportBudget& b) { b.maxElements = 10; }, "more than 10 elements"},
        {"points", [](SvgImportBudget& b) { b.maxPoints = 500; }, "more than 500 points"},
        {"triangles", [](SvgImportBudget& b) { b.maxTriangles = 200; }, "more than 200 triangles"},
        {"memory", [](SvgImportBudget& b) { b.maxMemoryBytes = 16 << 10; }, "more than 16 KB of memory"},
        {"work", [](SvgImportBudget& b) { b.maxWork = 1000; }, "would take too long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SvgImportOptions options;
        c.set(options.budget);
        auto r = ImportSvg(text, "limited.svg", options);
        ASSERT_FALSE(r.Ok());
        EXPECT_NE(r.error.find("limited.svg: the picture is too complex to import"), std::string::npos)
            << r.error;
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << r.error;
    }
}

// Large outlines whose edges a sweep line meets thousands at a time: the import stays linear
// in what it makes (the generated outline is stroked piece by piece, with no union).
TEST(ImportBudget, LargeOutlinesImportWithinTheBudget) {
    std::string wavy;
    for (int i = 0; i < 20000; ++i) {
        double a = 2 * Pi * i / 20000, r = 400 + 30 * std::sin(40 * a);
        wavy += fmt::format("{:.3f},{:.3f} ", 500 + r * std::cos(a), 500 + r * std::sin(a));
    }
    for (const auto& [name, text] :
         {std::pair{"star", StarPolygon(20000)},
          std::pair{"wavy", Svg(R"(<polygon fill="#3c3" points=")" + wavy + R"("/>)")}}) {
        SCOPED_TRACE(name);
        auto r = ImportSvg(text, name);
        ASSERT_TRUE(r.Ok()) << r.error;
        EXPECT_EQ(r.colorableLayers, 1);
        EXPECT_EQ(r.lineArtLayers, 1);
        EXPECT_LT(r.triangles, 20u * 20000u);
        EXPECT_LT(r.work, SvgImportBudget{}.maxWork / 4);
    }
}

TEST(ImportBudget, CrossingsAreCountedExactly) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> u(0, 100);
    for (int n : {10, 200, 2000}) {
        std::vector<SweepEdge> edges;
        for (int i = 0; i < n; ++i) {
            // Short and long edges together, so the quadrants split unevenly.
            double x = u(rng), y = u(rng), len = i % 3 == 0 ? 60 : 4;
            edges.push_back({x, y, x + (u(rng) - 50) / 50 * len, y + (u(rng) - 50) / 50 * len});
        }
        std::size_t brute = 0;
        auto side = [](double ax, double ay, double bx, double by, double px, double py) {
            return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
        };
        for (int i = 0; i < n; ++i) {
            for (int j = i + 1; j < n; ++j) {
                const auto &a = edges[static_cast<std::size_t>(i)], &b = edges[static_cast<std::size_t>(j)];
                double d1 = side(a.x0, a.y0, a.x1, a.y1, b.x0, b.y0),
                       d2 = side(a.x0, a.y0, a.x1, a.y1, b.x1, b.y1);
                double d3 = side(b.x0, b.y0, b.x1, b.y1, a.x0, a.y0),
                       d4 = side(b.x0, b.y0, b.x1, b.y1, a.x1, a.y1);
                brute += (d1 * d2 < 0 && d3 * d4 < 0) ? 1 : 0;
            }
        }
        SweepEstimate est = EstimateSweep(edges, 1u << 30);
        EXPECT_EQ(est.crossings, brute) << n;
        EXPECT_FALSE(est.capped);
        EXPECT_TRUE(EstimateSweep(edges, brute > 0 ? brute : 1).capped || brute == 0);
    }
}

}  // namespace
}  // namespace Engine::Vector
