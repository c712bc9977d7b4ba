// The importer's parsers: colours, transforms and path data.

#include <gtest/gtest.h>

#include "engine/vector/SvgColor.h"
#include "engine/vector/SvgGeometry.h"

namespace Engine::Vector {
namespace {

// Short hex digits are doubled: 8 becomes 0x88 = 136 and C becomes 0xCC = 204. Halves round up, so
// 50% and an alpha of 0.5 both turn 127.5 into 128. Values out of range are clamped, 300 to 255
// and -5 to 0, and names match in either case.
TEST(ParseSvgColor, AcceptsEveryNotation) {
    struct Case {
        const char* text;
        Color32 color;
    } cases[] = {
        {"#f80", {255, 136, 0}},
        {"#F80C", {255, 136, 0, 204}},
        {"#12ab3C", {0x12, 0xab, 0x3c}},
        {"#12ab3c80", {0x12, 0xab, 0x3c, 0x80}},
        {"rgb(1,2,3)", {1, 2, 3}},
        {" rgb( 1 , 2 , 3 ) ", {1, 2, 3}},
        {"rgb(100%, 50%, 0%)", {255, 128, 0}},
        {"rgba(10, 20, 30, 0.5)", {10, 20, 30, 128}},
        {"rgba(10,20,30,50%)", {10, 20, 30, 128}},
        {"rgb(300, -5, 3)", {255, 0, 3}},
        {"rgb(1 2 3 / 0.5)", {1, 2, 3, 128}},
        {"red", {255, 0, 0}},
        {"CornflowerBlue", {100, 149, 237}},
        {"yellowgreen", {154, 205, 50}},
        {"aliceblue", {240, 248, 255}},
        {"transparent", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        auto got = ParseSvgColor(c.text);
        ASSERT_TRUE(got.has_value()) << c.text;
        EXPECT_EQ(*got, c.color) << c.text;
    }
}

TEST(ParseSvgColor, RefusesMalformedColours) {
    // Hex colours of two or five digits fit no notation, and rgb() with commas takes exactly three
    // values, so both a missing and a fourth value are refused.
    for (const char* text : {"", "#", "#12", "#12345", "#ggg", "rgb(1,2)", "rgb(1,2,3", "rgb(a,b,c)",
                             "rgb(1,2,3,4)", "notacolour", "url(#x)"}) {
        EXPECT_FALSE(ParseSvgColor(text).has_value()) << text;
    }
}

TEST(ParseTransform, ComposesLeftToRight) {
    std::string err;
    auto m = ParseTransform("translate(10,20) scale(2)", err);
    ASSERT_TRUE(m) << err;
    // The rightmost transform acts on the point first: scale(2) takes (1, 1) to (2, 2), then the
    // translation gives (12, 22). The other order would give (22, 42).
    DVec2 p = m->Apply({1, 1});
    EXPECT_DOUBLE_EQ(p.x, 12);
    EXPECT_DOUBLE_EQ(p.y, 22);
    auto r = ParseTransform("rotate(90, 10, 10)", err);
    ASSERT_TRUE(r);
    // The point lies (10, 0) from the centre (10, 10). A quarter turn makes that (0, 10), so it
    // lands on (10, 20); sine and cosine are inexact, hence the NEAR checks.
    DVec2 q = r->Apply({20, 10});
    EXPECT_NEAR(q.x, 10, 1e-9);
    EXPECT_NEAR(q.y, 20, 1e-9);
    // Needs no separator between the two transforms, and the single-argument translate moves x: 5
    // + 1 = 6.
    auto s = ParseTransform("  matrix(1,0,0,1,5,6)translate(1)  ", err);
    ASSERT_TRUE(s) << err;
    EXPECT_DOUBLE_EQ(s->Apply({0, 0}).x, 6);
}

TEST(ParseTransform, RefusesMalformedLists) {
    for (const char* text :
         {"translate(1,2", "rotate(1,2)", "matrix(1 2 3)", "spin(4)", "scale()", "translate(a)"}) {
        // A new string for each text, so a message left by an earlier one cannot satisfy the check
        // below.
        std::string err;
        EXPECT_FALSE(ParseTransform(text, err).has_value()) << text;
        EXPECT_FALSE(err.empty());
    }
}

TEST(ParsePathData, NumbersRunTogetherAsSvgAllows) {
    std::string err;
    // "0.5.5" is 0.5 and .5; "1-2" is 1 and −2; "1e1" is 10.
    auto path = ParsePathData("M0.5.5L1-2l1e1,0", err);
    EXPECT_TRUE(err.empty()) << err;
    ASSERT_EQ(path.size(), 1u);
    ASSERT_EQ(path[0].segments.size(), 2u);
    EXPECT_DOUBLE_EQ(path[0].start.x, 0.5);
    EXPECT_DOUBLE_EQ(path[0].start.y, 0.5);
    EXPECT_DOUBLE_EQ(path[0].segments[0].to.y, -2);
    // The lowercase l is relative, but segments hold absolute points: from x = 1 a step of 10 ends
    // at 11.
    EXPECT_DOUBLE_EQ(path[0].segments[1].to.x, 11);
}

TEST(ParsePathData, ReportsTheFirstErrorAndKeepsWhatCameBefore) {
    // The segment count is what must survive the error. In "M0 0 L10 10 X" the finished line
    // stays, so it is 1, while "M0 0 L10" lacks its y and adds nothing. An arc flag may be just 0
    // or 1, so the 2 is refused.
    struct Case {
        const char* d;
        std::size_t segments;
        const char* fragment;
    } cases[] = {
        {"L10 10", 0, "must start with M"},           {"10 10", 0, "must start with a command"},
        {"M0 0 L10", 0, "expected a number"},         {"M0 0 L10 10 X", 1, "unknown path command"},
        {"M0 0 A5 5 0 2 1 10 10", 0, "bad arc flag"}, {"M0 0 Z 5", 0, "numbers after Z"},
    };
    for (const auto& c : cases) {
        std::string err;
        auto path = ParsePathData(c.d, err);
        EXPECT_NE(err.find(c.fragment), std::string::npos) << c.d << ": " << err;
        // Segments are summed over the subpaths, so a bare M, which draws nothing, counts as 0.
        std::size_t n = 0;
        for (const auto& s : path)
            n += s.segments.size();
        EXPECT_EQ(n, c.segments) << c.d;
    }
}

TEST(FlattenPath, StaysWithinTheTolerance) {
    std::string err;
    auto path = EllipsePath(0, 0, 100, 100);
    for (double tol : {1.0, 0.1, 0.01}) {
        auto lines = FlattenPath(path, tol);
        ASSERT_EQ(lines.size(), 1u);
        for (std::size_t i = 0; i < lines[0].points.size(); ++i) {
            // The index wraps around, so the closing chord from the last point to the first is
            // measured too. On a radius of 100 with tolerance 1, eighteen equal chords would miss
            // the circle by about 1.52 and fail the 1.5 limit, while nineteen miss by about 1.36
            // and pass.
            DVec2 a = lines[0].points[i], b = lines[0].points[(i + 1) % lines[0].points.size()];
            // The chord's midpoint is the furthest from the circle.
            EXPECT_LT(100 - glm::length((a + b) * 0.5), tol * 1.5) << tol;
        }
    }
}

}  // namespace
}  // namespace Engine::Vector
