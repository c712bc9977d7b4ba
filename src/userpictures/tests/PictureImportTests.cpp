/*
 * Tests the import from SVG text or file to a numbered page, the palette merge on its own, and the
 * importer component running inside an application. Small SVG documents are built in code by Svg
 * and ManyRects, so the expected region and colour counts follow from the numbers passed in. One
 * test reads real pictures from a shared folder and is skipped where that folder is absent.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/Core.h"
#include "src/preprocessing/ColorOrder.h"
#include "src/userpictures/PaletteMerge.h"
#include "src/userpictures/PictureImport.h"
#include "src/userpictures/PictureImporter.h"
#include "tests/support/TestSupport.h"

using namespace Vellumink::UserPictures;
namespace fs = std::filesystem;

namespace {

std::string Svg(const std::string& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)" + body + "</svg>";
}

// Lays n rectangles on a square grid in the 100 by 100 view box. For n = 200 the side is 15 and
// the cell about 6.67; a rectangle covers 80% of its cell's width and height, so none hides
// another and each stays a region of its own.
std::string ManyRects(int n, int colors) {
    std::string body;
    const int side = static_cast<int>(std::ceil(std::sqrt(n)));
    const double cell = 100.0 / side;
    for (int i = 0; i < n; ++i) {
        // Colours repeat after the given count. The red factor 37 is odd, so red alone differs for
        // up to 256 colours; index 1 gives #255b5d.
        const int c = i % colors;
        body += fmt::format(
            R"(<rect x="{:.4f}" y="{:.4f}" width="{:.4f}" height="{:.4f}" fill="#{:02x}{:02x}{:02x}"/>)",
            (i % side) * cell, (i / side) * cell, cell * 0.8, cell * 0.8, (c * 37) % 256, (c * 91) % 256,
            (c * 53 + 40) % 256);
    }
    return Svg(body);
}

struct Refusal {
    const char* name;
    std::string text;
    ImportError error;
};

}  // namespace

TEST(PictureImportTest, RefusesWhatCannotBecomeAPageWithTheReason) {
    // 200,000 levels against a limit of 64. The rectangle at the bottom gives the file an area to
    // colour, so depth is what it must be refused for.
    std::string deep;
    for (int i = 0; i < 200'000; ++i)
        deep += "<g>";
    deep += R"(<rect width="10" height="10" fill="red"/>)";
    for (int i = 0; i < 200'000; ++i)
        deep += "</g>";
    std::string hugePath = R"(<path fill="red" d="M0 0)";
    for (int i = 0; i < 400'000; ++i)
        hugePath += fmt::format(" L{} {}", (i * 7919LL) % 100, (i * 104729LL) % 100);
    hugePath += R"( Z"/>)";
    // Each entity from b to d repeats the one before it ten times: 10, 100, 1,000, then 10,000
    // characters, and eight uses of d would expand to 80,000.
    const std::string laughs = R"(<?xml version="1.0"?>
<!DOCTYPE svg [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">
<!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;"><!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;">]>
<svg xmlns="http://www.w3.org/2000/svg"><text>&d;&d;&d;&d;&d;&d;&d;&d;</text><rect width="5" height="5"/></svg>)";
    const Refusal cases[] = {
        {"malformed", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="1" height="1"></svg>)",
         ImportError::Malformed},
        {"empty", "", ImportError::Malformed},
        {"not svg", "<html><body/></html>", ImportError::NotSvg},
        {"entities", laughs, ImportError::Entities},
        {"deep nesting", Svg(deep), ImportError::TooDeep},
        {"no filled area", Svg(R"(<text x="1" y="1">hello</text><rect width="0" height="0"/>)"),
         ImportError::NoFilledArea},
        {"huge path", Svg(hugePath), ImportError::TooComplex},
        {"too many regions", ManyRects(MaxRegions + 1, 10), ImportError::TooManyRegions},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock covers the import alone, as the large inputs were built before the loop.
        const auto started = std::chrono::steady_clock::now();
        ImportedPicture r = ImportPictureText(c.text, "mine.svg");
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        EXPECT_EQ(r.error, c.error) << r.detail;
        EXPECT_FALSE(r.picture);
        EXPECT_FALSE(ErrorMessage(r.error).empty());
        // Generous: a hostile file must not hold the device for long.
        EXPECT_LT(took.count(), 5.0);
    }
}

TEST(PictureImportTest, RefusesLargeAndMissingFilesBeforeReadingThem) {
    Vk::Test::TempDir dir;
    const fs::path big = dir / "big.svg";
    { std::ofstream(big) << "<svg"; }
    // Grows the four bytes to one byte past the limit, 20,971,521. The padded content is not
    // well-formed XML either, so TooLarge shows that the size is checked before the parse.
    fs::resize_file(big, MaxFileBytes + 1);
    EXPECT_EQ(ImportPicture(big).error, ImportError::TooLarge);
    EXPECT_EQ(ImportPicture(dir / "missing.svg").error, ImportError::Unreadable);
    EXPECT_NE(ErrorMessage(ImportError::TooLarge).find("20 MB"), std::string::npos);
}

TEST(PictureImportTest, FillsBecomeVisibleRegionsWithNumbersAndLinesAreKept) {
    ImportProgress progress{0};
    // The circles span x 10 to 70 and 30 to 90, so they overlap, yet part of each and of the
    // background stays visible: three regions in three colours.
    ImportedPicture r = ImportPictureText(
        Svg(R"(<rect width="100" height="100" fill="#ffeeaa"/><circle cx="40" cy="50" r="30" fill="#3366cc"/>)"
            R"(<circle cx="60" cy="50" r="30" fill="#cc3366"/><path d="M0 0 L100 100" stroke="black" fill="none"/>)"),
        "mine.svg", &progress);
    ASSERT_TRUE(r.Ok()) << r.detail;
    EXPECT_EQ(r.picture->ColorableLayerCount(), 3);
    EXPECT_GT(static_cast<int>(r.picture->layers.size()), 3);  // the stroke is line art
    EXPECT_FALSE(r.paletteProposed);
    EXPECT_EQ(r.colors, 3);
    ASSERT_EQ(r.numbers.data.size(), 3u);
    EXPECT_EQ(r.numbers.info.colors.size(), 3u);
    EXPECT_GE(progress.load(), 0.9f);
}

TEST(PictureImportTest, APageOfLinesOnlyGetsAProposedPalette) {
    ImportedPicture r = ImportPictureText(
        Svg(R"(<g fill="none" stroke="black" stroke-width="1"><rect x="5" y="5" width="40" height="40"/>)"
            R"(<rect x="55" y="5" width="40" height="40"/><rect x="5" y="55" width="90" height="40"/></g>)"),
        "page.svg");
    ASSERT_TRUE(r.Ok()) << r.detail;
    EXPECT_TRUE(r.paletteProposed);
    // A lower bound, because the space around the three outlines may become a region as well.
    EXPECT_GE(r.picture->ColorableLayerCount(), 3);
    EXPECT_GE(r.colors, 3);
    EXPECT_EQ(r.numbers.data.size(), static_cast<std::size_t>(r.picture->ColorableLayerCount()));
}

TEST(PictureImportTest, MoreColoursThanAPaletteHoldsAreMergedToThirty) {
    // With 200 rectangles over 80 colours, the first 40 colours occur three times and the rest
    // twice, so the merge has uneven areas to weigh.
    ImportedPicture r = ImportPictureText(ManyRects(200, 80), "many.svg");
    ASSERT_TRUE(r.Ok()) << r.detail;
    EXPECT_EQ(r.sourceColors, 80);
    EXPECT_EQ(r.colors, MaxPaletteColors);
    // Counts the colours in the picture itself, so a correct total in r.colors is not enough: the
    // regions must have been recoloured too.
    EXPECT_EQ(Vellumink::Preprocessing::DistinctColors(*r.picture).size(),
              static_cast<std::size_t>(MaxPaletteColors));
    EXPECT_EQ(r.numbers.info.colors.size(), static_cast<std::size_t>(MaxPaletteColors));
}

TEST(PaletteMergeTest, MergesPerceptuallyCloseColoursFirst) {
    // Two near-reds, two near-blues and one green become three colours: red, blue, green.
    const std::vector<Engine::Color32> colors{
        {250, 10, 10, 255}, {240, 20, 15, 255}, {10, 10, 250, 255}, {20, 15, 240, 255}, {10, 200, 10, 255}};
    const std::vector<double> weights{1, 3, 3, 1, 1};
    // The result holds, for each input colour, the index of the colour that replaces it; an
    // unmerged colour keeps its own index, as green does with 4.
    const std::vector<int> target = MergeColors(colors, weights, 3);
    EXPECT_EQ(target[0], target[1]);
    EXPECT_EQ(target[2], target[3]);
    EXPECT_NE(target[0], target[2]);
    EXPECT_EQ(target[4], 4);
    EXPECT_EQ(target[0], 1);  // the heavier member nearer the centre
    // Within the limit nothing changes.
    EXPECT_EQ(MergeColors(colors, weights, 5), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(PictureImportTest, RealWorldPicturesImport) {
    const fs::path folder = VK_NOTO_DIR;
    // The folder comes from the build, and a machine without it skips the test instead of failing.
    if (!fs::is_directory(folder))
        GTEST_SKIP() << "no shared test pictures at " << folder;
    for (const char* name : {"emoji_u1f98a.svg", "emoji_u1f989.svg", "emoji_u1f98b.svg"}) {
        SCOPED_TRACE(name);
        ImportedPicture r = ImportPicture(folder / name);
        ASSERT_TRUE(r.Ok()) << r.detail;
        EXPECT_GT(r.picture->ColorableLayerCount(), 3);
        EXPECT_LE(r.colors, MaxPaletteColors);
        EXPECT_EQ(r.numbers.data.size(), static_cast<std::size_t>(r.picture->ColorableLayerCount()));
    }
}

TEST(PictureImporterTest, KeepsFramesComingWhileItWorksThenReportsTheRefusal) {
    Vk::Test::TempDir dir;
    // Long enough work to be seen running, refused at its end.
    Vk::Test::WriteText(dir / "bad.svg", ManyRects(MaxRegions + 1, 10));
    Engine::Application app;
    auto& importer = app.GetWorld().CreateObject("Importer").AddComponent<PictureImporter>();
    std::string why;
    importer.onFailed.Add([&](const std::string& reason) { why = reason; });
    ASSERT_TRUE(importer.Import(dir / "bad.svg"));
    // Refused even if the worker has already finished, because the job is held until an Update
    // collects it.
    EXPECT_FALSE(importer.Import(dir / "bad.svg")) << "one import at a time";
    // Bounds the wait, so an import that never ends fails the Busy check below instead of looping
    // forever.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (importer.Busy() && std::chrono::steady_clock::now() < giveUp) {
        app.Step(1.0 / 60.0);
        // Asked again because the step just taken may have finished the import, after which no
        // further frame is owed.
        if (importer.Busy()) {
            EXPECT_EQ(app.SecondsUntilNextFrame(), 0.0) << "a frame is asked for while it works";
        }
    }
    EXPECT_FALSE(importer.Busy());
    EXPECT_EQ(why, ErrorMessage(ImportError::TooManyRegions));
}
