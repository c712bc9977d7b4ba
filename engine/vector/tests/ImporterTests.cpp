// The SVG importer on small fixtures, one per feature (engine/vector/test-inputs/).

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/vector/SvgImporter.h"
#include "tests/support/TestSupport.h"

namespace Engine::Vector {
namespace {

constexpr double Pi = std::numbers::pi;

SvgImportResult Import(const std::string& name) {
    return ImportSvgFile(Vk::Test::SourcePath("engine/vector/test-inputs/" + name));
}

const Layer* Find(const VectorPicture& p, const std::string& name) {
    for (const auto& l : p.layers) {
        if (l.name == name)
            return &l;
    }
    return nullptr;
}

double Area(const Shape& s) {
    double a = 0;
    for (std::size_t t = 0; t + 2 < s.indices.size(); t += 3) {
        Vec2 p = s.vertices[s.indices[t]], q = s.vertices[s.indices[t + 1]], r = s.vertices[s.indices[t + 2]];
        a += std::abs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) * 0.5;
    }
    return a;
}

// A shape's area in the SVG's own units (pictures are scaled to the frame).
double SvgArea(const SvgImportResult& r, const Shape& s) {
    return Area(s) / (r.scale * r.scale);
}

double Area(const SvgImportResult& r, const std::string& name) {
    const Layer* l = Find(*r.picture, name);
    return l ? SvgArea(r, l->shapes.at(0)) : -1;
}

bool Contains(const Shape& s, Vec2 w) {
    for (std::size_t t = 0; t + 2 < s.indices.size(); t += 3) {
        Vec2 a = s.vertices[s.indices[t]], b = s.vertices[s.indices[t + 1]], c = s.vertices[s.indices[t + 2]];
        auto side = [&](Vec2 u, Vec2 v) { return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x); };
        float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0))
            return true;
    }
    return false;
}

// The area line art covers, in SVG units: its pieces may overlap, so it is sampled.
double CoveredSvgArea(const SvgImportResult& r, const Shape& s, double step) {
    double d = step * r.scale;
    int inside = 0;
    for (double y = s.bounds.y + d / 2; y < s.bounds.y + s.bounds.height; y += d) {
        for (double x = s.bounds.x + d / 2; x < s.bounds.x + s.bounds.width; x += d)
            inside += Contains(s, {static_cast<float>(x), static_cast<float>(y)}) ? 1 : 0;
    }
    return inside * step * step;
}

// The topmost layer under an SVG user-space point, or −1.
int TopLayerAt(const SvgImportResult& r, float x, float y) {
    const VectorPicture& p = *r.picture;
    for (int i = static_cast<int>(p.layers.size()) - 1; i >= 0; --i) {
        for (const auto& s : p.layers[static_cast<std::size_t>(i)].shapes) {
            if (Contains(s, r.ToPicture({x, y})))
                return i;
        }
    }
    return -1;
}

Color32 FillAt(const SvgImportResult& r, float x, float y) {
    int i = TopLayerAt(r, x, y);
    return i < 0 ? Color32{0, 0, 0, 0} : *r.picture->layers[static_cast<std::size_t>(i)].shapes[0].fill;
}

// An SVG user-space rectangle as the picture's bounds of it.
Rect PictureRect(const SvgImportResult& r, float x, float y, float w, float h) {
    Vec2 a = r.ToPicture({x, y + h});
    return {a.x, a.y, static_cast<float>(w * r.scale), static_cast<float>(h * r.scale)};
}

bool HasWarning(const SvgImportResult& r, const std::string& fragment) {
    for (const auto& w : r.warnings) {
        if (w.find(fragment) != std::string::npos)
            return true;
    }
    return false;
}

TEST(SvgImporter, PathCommandsAbsoluteRelativeAndImplicit) {
    auto r = Import("path-commands-absolute-relative.svg");
    ASSERT_TRUE(r.Ok()) << r.error;
    // Both trace the same trapezoid-free outline: 30 × 20 rectangle.
    EXPECT_NEAR(Area(r, "absolute"), 600, 1e-3);
    EXPECT_NEAR(Area(r, "relative"), 600, 1e-3);

    auto rep = Import("path-implicit-repeats.svg");
    ASSERT_TRUE(rep.Ok()) << rep.error;
    EXPECT_NEAR(Area(rep, "moveto-pairs"), 900, 1e-3);
    EXPECT_NEAR(Area(rep, "relative-pairs"), 900, 1e-3);
    EXPECT_NEAR(Area(rep, "compact-numbers"), 1800, 1e-3);
    // Drawing after Z starts again at the subpath's start (10, 85): a square and a trapezoid.
    EXPECT_NEAR(Area(rep, "after-close"), 100 + 175, 1e-3);
    EXPECT_EQ(TopLayerAt(rep, 35, 90), TopLayerAt(rep, 15, 90));
}

TEST(SvgImporter, ArcsHonourTheLargeAndSweepFlags) {
    auto r = Import("path-arc-large-flag.svg");
    ASSERT_TRUE(r.Ok()) << r.error;
    // A chord of 60 with radius 30 is a half circle either way; the sweep picks the side.
    EXPECT_NEAR(Area(r, "small-arc"), Pi * 900 / 2, 3);
    EXPECT_NEAR(Area(r, "large-arc"), Pi * 900 / 2, 3);
    EXPECT_GE(TopLayerAt(r, 50, 30), 0);  // sweep 1 from left to right bulges up (SVG y down)
    EXPECT_EQ(TopLayerAt(r, 50, 70), -1);
    EXPECT_GE(TopLayerAt(r, 150, 80), 0);  // sweep 0 bulges down
    // "a10 10 0 1110 10": flags written together; the large arc is three quarters of a circle.
    EXPECT_NEAR(Area(r, "compact-flags"), Pi * 100 * 0.75 + 50, 2);
}

TEST(SvgImporter, SmoothCurvesReflectThePreviousControlPoint) {
    auto r = Import("path-smooth-curves.svg");
    ASSERT_TRUE(r.Ok()) << r.error;
    double smooth = Area(r, "smooth-cubic"), explicitCubic = Area(r, "explicit-cubic");
    EXPECT_GT(smooth, 100);
    EXPECT_NEAR(smooth, explicitCubic, 0.5);
    // T reflects Q's control point: the second bump goes the other way, both under the chord's ends.
    auto q = Find(*r.picture, "smooth-quad");
    ASSERT_NE(q, nullptr);
    EXPECT_GE(TopLayerAt(r, 30, 80), 0);
    EXPECT_GE(TopLayerAt(r, 70, 90), 0);
}

TEST(SvgImporter, RectanglesWithRoundedCorners) {
    auto r = Import("rect-rounded.svg");
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_NEAR(Area(r, "plain"), 800, 1e-3);
    double rounded = 1600 - (4 - Pi) * 100;
    EXPECT_NEAR(Area(r, "rounded"), rounded, 1);
    EXPECT_NEAR(Area(r, "ry-only"), rounded, 1);  // rx takes ry's value
    // Each radius clamps to half its side: rx 20, ry 10.
    EXPECT_NEAR(Area(r, "too-round"), 800 - (4 - Pi) * 200, 2);
}

TEST(SvgImporter, CirclesAndEllipses) {
    auto r = Import("circle-ellipse.svg");
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_NEAR(Area(r, "circle"), Pi * 400, 2);
    EXPECT_NEAR(Area(r, "ellipse"), Pi * 250, 2);
}

TEST(SvgImporter, LinesPolylinesAndPolygons) {
    auto r = Import("line-polyline-polygon.svg");
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_NEAR(Area(r, "polygon"), 450, 1e-3);
    EXPECT_NEAR(Area(r, "polyline"), 600, 1e-3);  // filling closes it
    EXPECT_EQ(r.colorableLayers, 2);
    // The line is stroke-only: line art, 80 long and 4 wide.
    const Layer* line = Find(*r.picture, "line");
    ASSERT_NE(line, nullptr);
    EXPECT_GE(line->shapes[0].depth, LineArtDepth);
    EXPECT_NEAR(SvgArea(r, line->shapes[0]), 320, 1);
    EXPECT_FALSE(line->generatedOutline);
}

TEST(SvgImporter, GroupsPassTheirStyleDown) {
    auto r = Import("group-inherited-style.svg");
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(FillAt(r, 20, 20), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(FillAt(r, 70, 20), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(FillAt(r, 20, 70), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(FillAt(r, 70, 70), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(Find(*r.picture, "hidden"), nullptr);
}

TEST(SvgImporter, TransformsOfEveryKindAndNested) {
    auto r = Import("transforms.svg");
    ASSERT_TRUE(r.Ok()) << r.error;
    auto bounds = [&](const char* name) { return Find(*r.picture, name)->shapes[0].bounds; };
    auto svgRect = [&](float x, float y, float w, float h) { return PictureRect(r, x, y, w, h); };
    auto near = [](Rect a, Rect b) {
        return std::abs(a.x - b.x) < 1e-4 && std::abs(a.y - b.y) < 1e-4 &&
               std::abs(a.width - b.width) < 1e-4 && std::abs(a.height - b.height) < 1e-4;
    };
    EXPECT_TRUE(near(bounds("translate"), svgRect(100, 20, 10, 10)));
    EXPECT_TRUE(near(bounds("scale"), svgRect(10, 10, 20, 30)));
    EXPECT_TRUE(near(bounds("rotate"), svgRect(90, 0, 10, 10)));  // (0..10, 0..10) turned about (50, 50)
    EXPECT_TRUE(near(bounds("skewX"), svgRect(10, 150, 20, 10)));
    EXPECT_TRUE(near(bounds("skewY"), svgRect(150, 150, 10, 20)));
    EXPECT_TRUE(near(bounds("matrix"), svgRect(150, 100, 10, 10)));
    EXPECT_TRUE(near(bounds("nested"), svgRect(60, 100, 10, 10)));
}

TEST(SvgImporter, UseDrawsDefinitionsWhereItStands) {
    auto r = Import("defs-use.svg");
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.colorableLayers, 2);  // the definition itself is not drawn
    EXPECT_EQ(FillAt(r, 10, 10), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(FillAt(r, 60, 10), (Color32{0, 0, 255, 255}));
    EXPECT_TRUE(HasWarning(r, "#nothing"));
    EXPECT_TRUE(HasWarning(r, "refers to itself"));
}

TEST(SvgImporter, StyleSheetClassesSitBetweenAttributesAndStyle) {
    auto r = Import("style-sheet-classes.svg");
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(FillAt(r, 20, 20), (Color32{0, 255, 0, 255}));         // sheet beats the attribute
    EXPECT_EQ(FillAt(r, 70, 20), (Color32{0, 0, 255, 255}));         // one of a selector list
    EXPECT_EQ(FillAt(r, 20, 70), (Color32{0x12, 0x34, 0x56, 255}));  // style beats the sheet
    EXPECT_TRUE(HasWarning(r, "not a simple class"));
}

TEST(SvgImporter, ColourNotations) {
    auto r = Import("colors.svg");
    ASSERT_TRUE(r.Ok()) << r.error;
    Color32 expected[] = {{255, 136, 0}, {0x12, 0xab, 0x3c}, {1, 2, 3},
                          {255, 0, 128}, {100, 149, 237},    {0, 128, 128}};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(FillAt(r, i * 10.0f + 5, 5), expected[i]) << i;
}

TEST(SvgImporter, FillRules) {
    auto r = Import("fill-rule-evenodd.svg");
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_NEAR(Area(r, "evenodd"), 1200, 1e-3);
    EXPECT_NEAR(Area(r, "nonzero"), 1600, 1e-3);
    EXPECT_EQ(TopLayerAt(r, 20, 20), -1);
    EXPECT_GE(TopLayerAt(r, 70, 20), 0);
}

TEST(SvgImporter, TranslucentRegionsTakeTheColourTheyShow) {
    auto r = Import("opacity-translucent.svg");
    ASSERT_TRUE(r.Ok()) << r.error;
    auto near = [](Color32 a, Color32 b) {
        return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1 && a.a == b.a;
    };
    EXPECT_TRUE(near(FillAt(r, 20, 20), Color32{255, 128, 128, 255}));  // half red over white
    EXPECT_TRUE(near(FillAt(r, 70, 20), Color32{128, 0, 128, 255}));    // half red over blue
    // The blue one lies wholly under the red one: nothing of it is visible.
    EXPECT_EQ(Find(*r.picture, "blue"), nullptr);
    EXPECT_TRUE(HasWarning(r, "'blue' is hidden"));
    // Line art keeps its own alpha.
    EXPECT_EQ(Find(*r.picture, "faint-line")->shapes[0].fill, (Color32{0, 0, 0, 64}));
}

TEST(SvgImporter, AGradientsPaletteColourIsTheColourItLooksLike) {
    auto r = Import("gradient-average.svg");
    ASSERT_TRUE(r.Ok()) << r.error;
    // Red to blue averaged in linear light: a purple brighter than the stops' plain mean.
    EXPECT_EQ(FillAt(r, 20, 20), (Color32{151, 0, 151, 255}));
    EXPECT_EQ(FillAt(r, 70, 20), (Color32{151, 0, 151, 255}));  // stops through href
    // Weighted by how much of the gradient each colour takes.
    Color32 mostlyRed = FillAt(r, 20, 47);
    EXPECT_GT(mostlyRed.r, 240);
    EXPECT_LT(mostlyRed.b, 100);
}

TEST(SvgImporter, GradientsAreKeptInPictureUnits) {
    auto r = Import("gradient-kept.svg");
    ASSERT_TRUE(r.Ok()) << r.error;
    auto at = [&](const char* layer, float x, float y) {
        const Shape& s = Find(*r.picture, layer)->shapes.at(0);
        EXPECT_TRUE(s.gradient.has_value()) << layer;
        return s.gradient ? s.gradient->ColorAt(r.ToPicture({x, y})) : Color32{};
    };
    // Across the element's box, left to right; the stops come through href on the second.
    EXPECT_EQ(at("across", 0, 20), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(at("across", 20, 20), (Color32{128, 0, 128, 255}));
    EXPECT_EQ(at("across", 40, 5), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(at("tall", 70, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(at("tall", 60, 40), (Color32{0, 0, 255, 255}));
    // In user units around (75, 75); flat inside the first stop, black at the radius and beyond.
    EXPECT_EQ(at("disc", 80, 75), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(at("disc", 75, 90), (Color32{128, 128, 128, 255}));
    EXPECT_EQ(at("disc", 95, 95), (Color32{0, 0, 0, 255}));
    // The palette colour is still one flat colour; a translucent gradient stays flat.
    EXPECT_EQ(*Find(*r.picture, "across")->shapes[0].fill, (Color32{151, 0, 151, 255}));
    EXPECT_FALSE(Find(*r.picture, "faint")->shapes[0].gradient.has_value());
    // The mesh is fine enough to draw the colour change: no edge longer than a sixteenth of it.
    const Shape& across = Find(*r.picture, "across")->shapes[0];
    float longest = 0;
    for (std::size_t t = 0; t < across.indices.size(); t += 3) {
        for (int k = 0; k < 3; ++k) {
            Vec2 d =
                across.vertices[across.indices[t + k]] - across.vertices[across.indices[t + (k + 1) % 3]];
            longest = std::max(longest, glm::length(d));
        }
    }
    EXPECT_LE(longest, across.gradient->Scale() / 16 * 1.001f);
    EXPECT_NEAR(SvgArea(r, across), 1600, 1e-2);
}

TEST(SvgImporter, StrokesBecomeLineArtOutlines) {
    auto r = Import("stroke-only.svg");
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.colorableLayers, 1);
    EXPECT_EQ(r.lineArtLayers, 2);
    const Layer* border = Find(*r.picture, "region stroke");
    ASSERT_NE(border, nullptr);
    EXPECT_NEAR(CoveredSvgArea(r, border->shapes[0], 0.1), 82 * 82 - 78 * 78,
                4);  // 2 wide, centred on the edge
    const Layer* stroke = Find(*r.picture, "stroke-only");
    ASSERT_NE(stroke, nullptr);
    EXPECT_NEAR(SvgArea(r, stroke->shapes[0]), 60 * 4, 1);
    EXPECT_EQ(stroke->shapes[0].fill, (Color32{0x33, 0x33, 0x33, 255}));
    for (std::size_t i = 1; i < r.picture->layers.size(); ++i) {
        EXPECT_EQ(r.picture->layers[i].shapes[0].depth, LineArtDepth + static_cast<float>(i - 1));
    }
}

TEST(SvgImporter, LineArtOnlyGetsTheAreasItEnclosesAsRegions) {
    auto r = Import("line-art-only.svg");
    ASSERT_TRUE(r.Ok()) << r.error;
    // Outside the frame, between frame and ring, inside the ring; the speck's inside is too
    // small to colour and joins a neighbour.
    ASSERT_EQ(r.colorableLayers, 3);
    EXPECT_EQ(r.lineArtLayers, 3);
    const auto& layers = r.picture->layers;
    int outside = TopLayerAt(r, 5, 5), between = TopLayerAt(r, 20, 50), inside = TopLayerAt(r, 50, 50);
    EXPECT_LT(outside, 3);
    EXPECT_LT(between, 3);
    EXPECT_LT(inside, 3);
    EXPECT_NE(outside, between);
    EXPECT_NE(between, inside);
    EXPECT_EQ(FillAt(r, 50, 50), (Color32{255, 255, 255, 255}));
    // The regions stop at the strokes' edges: the ring's inside is a circle of radius 19.
    EXPECT_NEAR(SvgArea(r, layers[static_cast<std::size_t>(inside)].shapes[0]), Pi * 19 * 19, 3);
    EXPECT_NEAR(SvgArea(r, layers[static_cast<std::size_t>(outside)].shapes[0]), 100 * 100 - 82 * 82, 1);
}

TEST(SvgImporter, LinesAndOutlineGroupsAreLineArtAfterTheColourableLayers) {
    auto r = Import("lines-group.svg");
    ASSERT_TRUE(r.Ok()) << r.error;
    const auto& layers = r.picture->layers;
    ASSERT_EQ(layers.size(), 4u);
    EXPECT_EQ(r.colorableLayers, 2);
    EXPECT_EQ(layers[0].name, "a");
    EXPECT_EQ(layers[1].name, "b");
    EXPECT_EQ(layers[2].name, "divider");
    EXPECT_EQ(layers[3].name, "border");
    EXPECT_LT(layers[1].shapes[0].depth, LineArtDepth);
    EXPECT_GE(layers[2].shapes[0].depth, LineArtDepth);
    for (const auto& l : layers)
        EXPECT_FALSE(l.generatedOutline);
    // Line art does not cut the regions under it.
    EXPECT_NEAR(SvgArea(r, layers[0].shapes[0]), 5000, 1e-2);
}

TEST(SvgImporter, OverlapsAreCutToWhatIsVisible) {
    auto r = Import("overlap-cut.svg");
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(Find(*r.picture, "covered"), nullptr);
    EXPECT_TRUE(HasWarning(r, "'covered' is hidden by the shapes above it"));
    EXPECT_NEAR(Area(r, "background"), 10000 - 2500, 1);
    EXPECT_EQ(TopLayerAt(r, 50, 50), 1);  // the window
    EXPECT_EQ(r.colorableLayers, 2);
    // Visible shapes do not overlap: any point is inside at most one colourable layer.
    int hits = 0;
    for (int i = 0; i < 2; ++i)
        hits += Contains(r.picture->layers[static_cast<std::size_t>(i)].shapes[0], r.ToPicture({50, 50}));
    EXPECT_EQ(hits, 1);
}

TEST(SvgImporter, PicturesWithoutLineArtGetGeneratedOutlines) {
    auto r = Import("no-line-art.svg");
    ASSERT_TRUE(r.Ok()) << r.error;
    // Width and height without a viewBox: 100 × 50, scaled to fit the frame's long side.
    EXPECT_EQ(r.picture->canvas, (Rect{-7.24f, -3.62f, 14.48f, 7.24f}));
    ASSERT_EQ(r.picture->layers.size(), 3u);
    const Layer& outline = r.picture->layers[2];
    EXPECT_TRUE(outline.generatedOutline);
    EXPECT_GE(outline.shapes[0].depth, LineArtDepth);
    EXPECT_EQ(outline.shapes[0].fill, (Color32{40, 40, 40, 255}));
    // Thin, along the regions' edges: on the shared edge, not in the middle of a region.
    EXPECT_TRUE(Contains(outline.shapes[0], r.ToPicture({50, 25})));
    EXPECT_FALSE(Contains(outline.shapes[0], r.ToPicture({25, 25})));
    EXPECT_LT(SvgArea(r, outline.shapes[0]), 0.1 * 5000);
}

TEST(SvgImporter, CanvasIsTheViewBoxScaledToTheFrameWithYUp) {
    auto r = Import("viewbox-offset.svg");
    ASSERT_TRUE(r.Ok()) << r.error;
    // viewBox 10 20 100 50: its long side fills the frame's, centred on the origin.
    EXPECT_EQ(r.picture->canvas, (Rect{-7.24f, -3.62f, 14.48f, 7.24f}));
    // The top-left square of the viewBox sits at the canvas's top-left corner.
    Rect b = r.picture->layers[0].shapes[0].bounds;
    EXPECT_FLOAT_EQ(b.x, -7.24f);
    EXPECT_FLOAT_EQ(b.y + b.height, 3.62f);
}

TEST(SvgImporter, ClipPathsCutTheirElements) {
    auto r = Import("clip-path.svg");
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_NEAR(Area(r, "clipped"), 5000, 1e-2);
}

TEST(SvgImporter, BadInputGivesAnErrorNamingTheFile) {
    struct Case {
        const char* file;
        const char* fragment;
    } cases[] = {
        {"bad-xml.svg", "XML error"},
        {"bad-root.svg", "not <svg>"},
        {"bad-nothing-to-colour.svg", "no filled region"},
        {"does-not-exist.svg", "cannot open"},
        {"bad-use-explosion.svg", "too complex to import"},
    };
    for (const auto& c : cases) {
        auto r = Import(c.file);
        EXPECT_FALSE(r.Ok()) << c.file;
        EXPECT_NE(r.error.find(c.file), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << r.error;
    }
}

TEST(SvgImporter, ShapesFarOutsideTheCanvasAreSkipped) {
    auto r = Import("far-outside-canvas.svg");
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.colorableLayers, 1);
    EXPECT_TRUE(HasWarning(r, "'far' lies too far outside the canvas"));
    EXPECT_TRUE(HasWarning(r, "'infinite' lies too far outside the canvas"));
}

TEST(SvgImporter, BrokenPathDataKeepsWhatCameBeforeTheError) {
    auto r = Import("path-error-keeps-prefix.svg");
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_NEAR(Area(r, "broken"), 1600, 1e-2);
    EXPECT_TRUE(HasWarning(r, "expected a number"));
}

TEST(SvgImporter, ToleranceFollowsTheCanvasSize) {
    // The same circle at two scales flattens to the same number of vertices.
    auto small = ImportSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><circle cx="5" cy="5" r="4"/></svg>)",
        "s");
    auto big = ImportSvg(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1000 1000"><circle cx="500" cy="500" r="400"/></svg>)",
        "b");
    ASSERT_TRUE(small.Ok() && big.Ok());
    EXPECT_EQ(small.picture->layers[0].shapes[0].vertices.size(),
              big.picture->layers[0].shapes[0].vertices.size());
    EXPECT_NEAR(SvgArea(small, small.picture->layers[0].shapes[0]), Pi * 16, 0.05);
}

TEST(SvgImporter, RegionOutlinesHaveNoEdgesShorterThanTheSamePointDistance) {
    // Cuts between overlapping regions (and their opening) leave corners a Clipper unit or two
    // apart; the sliver triangles between them have an outline edge shorter than the number
    // placement's same-point distance (1e-5), which its contour walk cannot chain.
    for (const char* name : {"5/star.svg", "5/gem.svg"}) {
        auto r = ImportSvgFile(Vk::Test::SourcePath(std::string("assets/pictures/") + name));
        ASSERT_TRUE(r.Ok()) << r.error;
        int shortEdges = 0;
        for (int i = 0; i < r.colorableLayers; ++i) {
            const Shape& s = r.picture->layers.at(static_cast<std::size_t>(i)).shapes.at(0);
            for (std::size_t t = 0; t + 2 < s.indices.size(); t += 3) {
                for (int k = 0; k < 3; ++k) {
                    const Vec2 d = s.vertices[s.indices[t + k]] - s.vertices[s.indices[t + (k + 1) % 3]];
                    shortEdges += d.x * d.x + d.y * d.y < 1e-10f ? 1 : 0;
                }
            }
        }
        EXPECT_EQ(shortEdges, 0) << name;
    }
}

}  // namespace
}  // namespace Engine::Vector
