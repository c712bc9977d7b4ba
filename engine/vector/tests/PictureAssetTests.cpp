// The .asset writer and reader: a round trip, and a reader that refuses every broken file.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "engine/vector/PictureAsset.h"
#include "tests/support/TestSupport.h"

namespace Engine::Vector {
namespace {

// One layer "ab" with one triangle: the byte offsets below follow from the layout.
VectorPicture OneTriangle() {
    VectorPicture p;
    p.canvas = {0, -10, 10, 10};
    Layer l;
    // The two bytes of this name sit between its length at 28 and the flags at 34. A longer or
    // shorter name would shift every offset from Flags on.
    l.name = "ab";
    Shape s;
    s.vertices = {{0, 0}, {0, 1}, {1, 0}};
    s.indices = {0, 1, 2};
    s.bounds = {0, 0, 1, 1};
    s.depth = 3;
    s.fill = Color32{1, 2, 3, 4};
    l.shapes.push_back(s);
    p.layers.push_back(l);
    return p;
}

namespace Offset {
// These hold only for the picture of OneTriangle. For example, three vertices of 8 bytes lead from
// FirstVertex 69 to IndexCount 93, and three indices of 4 bytes from 97 to End 109. A gradient
// adds bytes after the paint byte, so offsets behind Paint do not fit a gradient shape.
constexpr std::size_t Version = 4, LayerCount = 24, NameLength = 28, Flags = 34, ShapeCount = 35,
                      HasFill = 43, Paint = 48, BoundsWidth = 57, VertexCount = 65, FirstVertex = 69,
                      IndexCount = 93, FirstIndex = 97, End = 109;
}

// The same triangle filled by a radial gradient.
VectorPicture OneGradientTriangle() {
    // The plain fill stays in the shape beside the gradient, so the round trip has to carry both.
    VectorPicture p = OneTriangle();
    Gradient g;
    g.kind = Gradient::Kind::Radial;
    g.spread = Gradient::Spread::Reflect;
    g.toGradient[4] = 0.5f;
    g.start = {0.25f, 0.25f};
    g.end = {0.5f, 0.5f};
    g.radius = 0.75f;
    g.focalRadius = 0.1f;
    // Stops are in rising order. The middle one at 0.4 is what makes a first stop moved to 0.9
    // break that order.
    g.stops = {{0, {255, 0, 0, 255}}, {0.4f, {0, 255, 0, 255}}, {1, {0, 0, 255, 128}}};
    p.layers[0].shapes[0].gradient = g;
    return p;
}
// Where the gradient's fields sit in it: the stop count and the first stop's offset.
constexpr std::size_t GradientStopCount = Offset::Paint + 2 + 4 * 12,
                      GradientFirstStop = GradientStopCount + 4;

// Copying bytes avoids an unaligned write, as offsets such as 35 and 57 are not multiples of 4. It
// overwrites in place, so four bytes must already exist at `at`.
void PutU32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    std::memcpy(&b[at], &v, 4);
}
void PutF32(std::vector<std::uint8_t>& b, std::size_t at, float v) {
    std::memcpy(&b[at], &v, 4);
}

// The size assertions guard the indexing that follows them. A failed one leaves only this helper,
// not the calling test. Floats are compared exactly, because storing them must not change them.
void ExpectSame(const VectorPicture& a, const VectorPicture& b) {
    EXPECT_EQ(a.canvas, b.canvas);
    ASSERT_EQ(a.layers.size(), b.layers.size());
    for (std::size_t i = 0; i < a.layers.size(); ++i) {
        const Layer &la = a.layers[i], &lb = b.layers[i];
        EXPECT_EQ(la.name, lb.name);
        EXPECT_EQ(la.generatedOutline, lb.generatedOutline);
        ASSERT_EQ(la.shapes.size(), lb.shapes.size());
        for (std::size_t j = 0; j < la.shapes.size(); ++j) {
            const Shape &sa = la.shapes[j], &sb = lb.shapes[j];
            EXPECT_EQ(sa.vertices, sb.vertices);
            EXPECT_EQ(sa.indices, sb.indices);
            EXPECT_EQ(sa.bounds, sb.bounds);
            EXPECT_EQ(sa.depth, sb.depth);
            EXPECT_EQ(sa.fill, sb.fill);
            EXPECT_EQ(sa.gradient, sb.gradient);
        }
    }
}

TEST(PictureAsset, RoundTripKeepsEverything) {
    VectorPicture p = OneTriangle();
    Layer empty;  // a layer without shapes, an unnamed one, a shape without fill, a generated outline
    p.layers.push_back(empty);
    Layer outline;
    outline.name = "outline (generated)";
    outline.generatedOutline = true;
    Shape s = p.layers[0].shapes[0];
    s.fill.reset();
    s.depth = 4000;
    // Two shapes in one layer check that the reader finds the start of the second after the first,
    // here with no fill present.
    outline.shapes = {s, s};
    p.layers.push_back(outline);
    auto bytes = WritePictureAsset(p);
    auto r = ReadPictureAsset(bytes, "mem");
    ASSERT_TRUE(r.Ok()) << r.error;
    ExpectSame(p, *r.picture);

    Vk::Test::TempDir tmp;
    // Saving returns the error text, and an empty string means success.
    ASSERT_EQ(SavePictureAsset(p, tmp / "p.asset"), "");
    auto loaded = LoadPictureAsset(tmp / "p.asset");
    ASSERT_TRUE(loaded.Ok()) << loaded.error;
    ExpectSame(p, *loaded.picture);
    // After a successful save, no file with the .part suffix may remain beside the asset.
    EXPECT_FALSE(std::filesystem::exists(tmp / "p.asset.part"));
}

TEST(PictureAsset, TheLayoutIsWhatTheOffsetsSay) {
    auto bytes = WritePictureAsset(OneTriangle());
    // The four bytes after End are the closing marker, 113 bytes in total. The corruption cases
    // write at fixed offsets, so a change of layout should show up here first.
    ASSERT_EQ(bytes.size(), Offset::End + 4);
    EXPECT_EQ(std::memcmp(bytes.data(), "VKVP", 4), 0);
    EXPECT_EQ(std::memcmp(&bytes[Offset::End], "VKND", 4), 0);
    EXPECT_EQ(bytes[Offset::HasFill], 1);
}

TEST(PictureAsset, EveryTruncationIsRefused) {
    auto bytes = WritePictureAsset(OneTriangle());
    // The cuts run from an empty input to one that lacks just the last byte of the end marker, so
    // each field is cut off at some length.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        auto r = ReadPictureAsset(std::span(bytes.data(), n), "cut.asset");
        ASSERT_FALSE(r.Ok()) << n;
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // message begins with the name given to the reader.
        EXPECT_EQ(r.error.rfind("cut.asset: ", 0), 0u) << r.error;
    }
}

TEST(PictureAsset, CorruptionsAreRefusedWithThePlace) {
    // Each lambda captures nothing and so converts to a plain function pointer. Some values sit at
    // a limit: 0x40000000 vertices of 8 bytes are 2^33 bytes, which wraps to 0 in 32 bits;
    // 0xFFFFFFFF is divisible by 3, so the multiple-of-3 rule alone does not catch it; and index 3
    // is the first one beyond vertices 0 to 2.
    struct Case {
        const char* what;
        void (*corrupt)(std::vector<std::uint8_t>&);
        const char* fragment;
    } cases[] = {
        {"magic", [](auto& b) { b[0] = 'X'; }, "not a vector picture asset"},
        {"version", [](auto& b) { PutU32(b, Offset::Version, 3); }, "version 3 is not supported"},
        {"version 0", [](auto& b) { PutU32(b, Offset::Version, 0); }, "version 0 is not supported"},
        {"paint", [](auto& b) { b[Offset::Paint] = 7; }, "7 is not a paint kind"},
        {"layer count", [](auto& b) { PutU32(b, Offset::LayerCount, 0xFFFFFFFF); }, "layer count"},
        {"name length", [](auto& b) { PutU32(b, Offset::NameLength, 0x7FFFFFFF); }, "layer 0 name"},
        {"flags", [](auto& b) { b[Offset::Flags] = 7; }, "unknown flags"},
        {"shape count", [](auto& b) { PutU32(b, Offset::ShapeCount, 1000000); }, "layer 0 shape count"},
        {"fill flag", [](auto& b) { b[Offset::HasFill] = 2; }, "fill flag"},
        {"bounds", [](auto& b) { PutF32(b, Offset::BoundsWidth, -1); }, "negative width"},
        {"vertex count", [](auto& b) { PutU32(b, Offset::VertexCount, 0x40000000); },
         "layer 0 shape 0 vertices"},
        {"vertex", [](auto& b) { PutF32(b, Offset::FirstVertex, std::numeric_limits<float>::quiet_NaN()); },
         "not finite"},
        {"index count", [](auto& b) { PutU32(b, Offset::IndexCount, 4); }, "not a multiple of 3"},
        {"huge index count", [](auto& b) { PutU32(b, Offset::IndexCount, 0xFFFFFFFF); }, "indices"},
        {"index", [](auto& b) { PutU32(b, Offset::FirstIndex + 4, 3); },
         "index 1 is 3, the shape has 3 vertices"},
        {"end marker", [](auto& b) { b[Offset::End] = 'X'; }, "end marker"},
        {"trailing bytes", [](auto& b) { b.push_back(0); }, "unexpected bytes"},
    };
    for (const auto& c : cases) {
        // Every case starts from fresh bytes, so one corruption cannot hide or cause the next.
        auto bytes = WritePictureAsset(OneTriangle());
        c.corrupt(bytes);
        auto r = ReadPictureAsset(bytes, "bad.asset");
        EXPECT_FALSE(r.Ok()) << c.what;
        // Refusal alone is not enough: the message must contain the expected fragment, or a file
        // turned down for some other reason would pass.
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << c.what << ": " << r.error;
        EXPECT_EQ(r.error.rfind("bad.asset: ", 0), 0u) << r.error;
    }
}

TEST(PictureAsset, GradientsRoundTripAndTheirFaultsAreRefused) {
    auto bytes = WritePictureAsset(OneGradientTriangle());
    auto back = ReadPictureAsset(bytes, "g.asset");
    ASSERT_TRUE(back.Ok()) << back.error;
    ExpectSame(OneGradientTriangle(), *back.picture);
    // The paint byte is 2 for this radial gradient, and the spread byte follows directly after it.
    EXPECT_EQ(bytes[Offset::Paint], 2);
    // GradientStopCount is 48 + 2 + 48 = 98: the paint and spread bytes, then twelve floats. The
    // radius case goes back 8 bytes from there, to the second last of those floats.
    struct Case {
        const char* what;
        void (*corrupt)(std::vector<std::uint8_t>&);
        const char* fragment;
    } cases[] = {
        {"spread", [](auto& b) { b[Offset::Paint + 1] = 9; }, "not a spread method"},
        {"no stops", [](auto& b) { PutU32(b, GradientStopCount, 0); }, "0 stops"},
        {"many stops", [](auto& b) { PutU32(b, GradientStopCount, 5000); }, "5000 stops"},
        {"stop order", [](auto& b) { PutF32(b, GradientFirstStop, 0.9f); }, "out of order"},
        {"radius", [](auto& b) { PutF32(b, GradientStopCount - 8, -1); }, "negative"},
    };
    for (const auto& c : cases) {
        // The valid bytes are copied for each case, so the faults do not add up.
        auto broken = bytes;
        c.corrupt(broken);
        auto r = ReadPictureAsset(broken, "bad.asset");
        EXPECT_FALSE(r.Ok()) << c.what;
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << c.what << ": " << r.error;
    }
}

TEST(PictureAsset, VersionOneAssetsStillRead) {
    // Version 1 had no paint byte.
    auto bytes = WritePictureAsset(OneTriangle());
    // Erasing the byte moves everything behind it up by one, which puts the bounds at 48. The
    // version field lies before it, so its offset still holds on the next line.
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(Offset::Paint));
    PutU32(bytes, Offset::Version, 1);
    auto r = ReadPictureAsset(bytes, "old.asset");
    ASSERT_TRUE(r.Ok()) << r.error;
    ExpectSame(OneTriangle(), *r.picture);
}

TEST(PictureAsset, FileErrorsNameTheFile) {
    Vk::Test::TempDir tmp;
    auto missing = LoadPictureAsset(tmp / "none.asset");
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.error.find("none.asset"), std::string::npos);
    // A folder that does not exist: an error, and no file left behind.
    std::string err = SavePictureAsset(OneTriangle(), tmp / "no" / "such" / "p.asset");
    EXPECT_NE(err.find("p.asset"), std::string::npos);
    // Checking the topmost missing folder also shows that saving did not create the parent folders
    // on its way to the error.
    EXPECT_FALSE(std::filesystem::exists(tmp / "no"));
}

}  // namespace
}  // namespace Engine::Vector
