// The build verb: catalogue entries to the three files the app reads, and its refusals.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/vector/PictureAsset.h"
#include "src/coloring/NumbersData.h"
#include "tests/support/TestSupport.h"
#include "tools/assets_pipeline/PictureBuild.h"

namespace Vellumink::Assets {
namespace {

namespace fs = std::filesystem;

// A 200 by 100 picture: a red left half, a white right half and a dark band from x 98 to 102 over
// the seam. The two rectangles under "regions" are the colourable layers the tests count; the band
// is line art.
constexpr const char* Svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">
<g id="regions"><rect x="0" y="0" width="100" height="100" fill="#d04040"/><rect x="100" y="0" width="100" height="100" fill="#ffffff"/></g>
<g id="lines"><rect x="98" y="0" width="4" height="100" fill="#202020"/></g>
</svg>)";

// The entries go in verbatim, so an unclosed picture tag makes the whole document malformed, which
// the refusal test uses.
std::string Catalogue(const std::string& pictures) {
    return "<?xml version=\"1.0\"?>\n<data>\n" + pictures + "</data>\n";
}

// Every test starts in its own temporary folder with a catalogue of two entries in collection 7.
// The "halves" entry has its SVG on disk; "remote" is marked online and has no source until a test
// writes one.
class BuildVerb : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir / "pictures" / "7");
        Vk::Test::WriteText(dir / "pictures" / "7" / "halves.svg", Svg);
        Write(R"(<picture name="halves" category="7" offset="-50.0" color32="#f0e0d0"/>)"
              R"(<picture name="remote" category="7" online="true"/>)");
    }
    void Write(const std::string& pictures) { Vk::Test::WriteText(dir / "my_data.xml", Catalogue(pictures)); }
    // Extra arguments follow the fixed ones. The 32 pixel preview keeps the rendering small.
    int Run(std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {
            "--catalogue", (dir / "my_data.xml").string(), "--pictures",     (dir / "pictures").string(),
            "--out",       (dir / "out").string(),         "--preview-size", "32"};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunBuildVerb(args);
    }
    Vk::Test::TempDir dir;
    Engine::LogCapture quiet;
};

TEST_F(BuildVerb, WritesThePictureItsNumbersAndItsPreview) {
    ASSERT_EQ(Run(), 0);
    const auto picture = Engine::Vector::LoadPictureAsset(dir / "out" / "7" / "halves.asset");
    ASSERT_TRUE(picture.Ok()) << picture.error;
    EXPECT_EQ(picture.picture->ColorableLayerCount(), 2);
    const auto numbers =
        Coloring::ParseNumbersData(Vk::Test::ReadText(dir / "out" / "7" / "halves.txt"), "halves.txt");
    ASSERT_TRUE(numbers) << numbers.error;
    // One label per colourable layer, and one palette entry per distinct colour.
    EXPECT_EQ(numbers.value.data.size(), 2u);
    ASSERT_EQ(numbers.value.info.colors.size(), 2u);
    // The isBlack flag concerns the number drawn on the colour, so a light colour such as white
    // has it set.
    EXPECT_TRUE(numbers.value.info.colors[1].isBlack);  // white
    // A PNG signature has a non-text byte first and the letters PNG at positions 1 to 3.
    EXPECT_EQ(Vk::Test::ReadText(dir / "out" / "Previews" / "7" / "halves.png").substr(1, 3), "PNG");
    // The online picture is the content server's.
    EXPECT_FALSE(fs::exists(dir / "out" / "7" / "remote.asset"));
}

TEST_F(BuildVerb, OnlyBuildsTheNamedPicture) {
    EXPECT_EQ(Run({"--only", "7/halves"}), 0);
    EXPECT_TRUE(fs::exists(dir / "out" / "7" / "halves.txt"));
    EXPECT_EQ(Run({"--only", "7/missing"}), 1);
    // The entry exists but is marked online, so without --online it counts as not found, like a
    // name the catalogue lacks.
    EXPECT_EQ(Run({"--only", "7/remote"}), 1);
}

TEST_F(BuildVerb, OnlineBuildsExactlyTheContentServersPictures) {
    // The online source is missing: the content server's build fails rather than leave a gap.
    EXPECT_EQ(Run({"--online"}), 1);
    Vk::Test::WriteText(dir / "pictures" / "7" / "remote.svg", Svg);
    ASSERT_EQ(Run({"--online"}), 0);
    for (const char* file : {"7/remote.asset", "7/remote.txt", "Previews/7/remote.png"})
        EXPECT_TRUE(fs::exists(dir / "out" / file)) << file;
    EXPECT_FALSE(fs::exists(dir / "out" / "7" / "halves.asset"));
    EXPECT_EQ(Run({"--online", "--only", "7/remote"}), 0);
    // The reverse case: "halves" is not an online picture, so naming it together with --online
    // fails.
    EXPECT_EQ(Run({"--online", "--only", "7/halves"}), 1);
}

// One broken entry per run: a name that climbs out of its folder, a category, an offset and a
// colour that do not parse, an entry without a source, and malformed XML. The SVG of "halves"
// stays valid, so the entry itself is what gets refused.
TEST_F(BuildVerb, RefusesBadEntriesAndBadSources) {
    const std::vector<std::string> catalogues = {
        R"(<picture name="../evil" category="7"/>)",
        R"(<picture name="halves" category="seven"/>)",
        R"(<picture name="halves" category="7" offset="left"/>)",
        R"(<picture name="halves" category="7" color32="red"/>)",
        R"(<picture name="absent" category="7"/>)",
        R"(<picture name="halves" category="7">)",
    };
    // A colour information file alone does not stand in for the SVG: "absent" still has to fail.
    Vk::Test::WriteText(dir / "pictures" / "7" / "absent.info.json", "{}");
    for (const auto& c : catalogues) {
        Write(c);
        EXPECT_EQ(Run(), 1) << c;
    }
    // Not even the output folder may appear after these refusals.
    EXPECT_FALSE(fs::exists(dir / "out"));
    // An option without its value, or required options left out, is a usage error with code 2,
    // unlike the 1 for bad content.
    EXPECT_EQ(RunBuildVerb({"--catalogue"}), 2);
    EXPECT_EQ(RunBuildVerb({"--pictures", "x"}), 2);
}

TEST_F(BuildVerb, AColourInformationFileBesideTheSourceSetsThePaletteOrder) {
    Vk::Test::WriteText(dir / "pictures" / "7" / "halves.info.json",
                        R"({"colors":[{"id":1,"isBlack":true},{"id":0,"isBlack":false}]})");
    ASSERT_EQ(Run(), 0);
    const auto numbers =
        Coloring::ParseNumbersData(Vk::Test::ReadText(dir / "out" / "7" / "halves.txt"), "halves.txt");
    ASSERT_TRUE(numbers);
    // The file lists id 1 before id 0, and the written palette keeps that order.
    EXPECT_EQ(numbers.value.info.colors[0].id, 1);
    // One that does not fit the picture stops the build of that picture.
    Vk::Test::WriteText(dir / "pictures" / "7" / "halves.info.json", R"({"colors":[{"id":0}]})");
    // The replacement file names one colour while the picture has two.
    EXPECT_EQ(Run(), 1);
}

}  // namespace
}  // namespace Vellumink::Assets
