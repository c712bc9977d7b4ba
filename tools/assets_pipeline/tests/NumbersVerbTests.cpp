// The numbers verb: what it writes, the colour information, and its failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "src/preprocessing/NumbersDataJson.h"
#include "src/preprocessing/tests/NumbersDataText.h"
#include "src/preprocessing/tests/RegionGenerator.h"
#include "tests/support/TestSupport.h"
#include "src/preprocessing/LabelFit.h"
#include "src/preprocessing/NumbersPipeline.h"
#include "tools/assets_pipeline/NumbersVerb.h"

namespace Vellumink::Assets {
namespace {

using namespace Vellumink::Preprocessing;

namespace fs = std::filesystem;
using Engine::Color32;
using Preprocessing::Testing::Text;

// An axis-aligned square with its lower corner at (x, y), split into two triangles along the
// diagonal from the first to the third corner.
Engine::Vector::Layer Square(float x, float y, float size, Color32 fill) {
    auto layer = Preprocessing::Testing::MakeLayer(
        {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}}, {0, 1, 2, 0, 2, 3});
    layer.shapes.front().fill = fill;
    return layer;
}

// Four regions in three colours (dark red, white, dark red, yellow) and one line-art layer.
Engine::Vector::VectorPicture Picture() {
    Engine::Vector::VectorPicture p;
    p.canvas = {0, 0, 4, 1};
    // Layers 0 and 2 share a fill, so four regions give three palette entries. The fourth is only
    // 0.001 wide, to reach the handling of tiny areas, and the last square touches none of the
    // others, so it cannot affect their labels.
    p.layers = {Square(0, 0, 1, {120, 0, 0}), Square(1, 0, 1, {255, 255, 255}), Square(2, 0, 1, {120, 0, 0}),
                Square(3, 0, 0.001f, {255, 230, 0}), Square(3.5f, 0.5f, 0.5f, {0, 0, 0})};
    // The depth is what marks this layer as line art; without it the black square would be a fifth
    // region with its own label.
    p.layers.back().shapes.front().depth = 4000;
    return p;
}

// Runs the verb in-process in a temporary directory with a captured log. GoogleTest builds a new
// fixture for each test, so files and log messages do not carry over.
class NumbersVerb : public ::testing::Test {
protected:
    Vk::Test::TempDir dir;
    Engine::LogCapture quiet;
    // Chooses by file name alone and reads nothing from disk, so the tests never create the .asset
    // files and these do not show up in Files().
    PictureLoader loader = [](const fs::path& path, Engine::Vector::VectorPicture& picture,
                              std::string& error) {
        if (path.filename() == "picture.asset") {
            picture = Picture();
            return true;
        }
        if (path.filename() == "lineart.asset") {
            picture = Picture();
            // Drops everything but the last layer, leaving a picture with no region to number.
            picture.layers.erase(picture.layers.begin(), picture.layers.end() - 1);
            return true;
        }
        error = path.string() + ": not a picture asset (bad magic at byte 0)";
        return false;
    };
    int Run(std::vector<std::string> args) { return RunNumbersVerb(args, loader); }
    std::string Path(const std::string& name) { return (dir / name).string(); }
    std::vector<std::string> Files() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.Path()))
            names.push_back(e.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted before they are
        // compared.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(NumbersVerb, WritesALabelPerColourableLayerAndTheColourInformation) {
    // The information file does not exist yet, so this run has to create it; it is read back
    // below.
    ASSERT_EQ(Run({Path("picture.asset"), Path("picture.txt"), "--info", Path("info.json")}), 0);
    const auto data = Coloring::ParseNumbersData(Vk::Test::ReadText(dir / "picture.txt"), "picture.txt");
    ASSERT_TRUE(data) << data.error;
    ASSERT_EQ(data.value.data.size(), 4u);
    EXPECT_EQ(Text(data.value.data[0]), Text(Preprocessing::Testing::Label(0.5f, 0.5f, 0.35f)));
    // The tiny square: the placement's least size (0.005) would spill out of it, so the label
    // shrinks to fit.
    EXPECT_NEAR(data.value.data[3].scale, FittingScale(0.0005f), 1e-6);
    // Dark red, white, yellow: the two light ones get dark numbers.
    EXPECT_EQ(Text(data.value.info), "0 1* 2*");
    const auto info = Preprocessing::ColorsInfoFromJson(Vk::Test::ReadText(dir / "info.json"), "info.json");
    ASSERT_TRUE(info.Ok()) << info.error;
    EXPECT_EQ(Text(*info.value), "0 1* 2*");
    // The tiny square is layer 3 but colour 2, so this message counts layers.
    EXPECT_TRUE(quiet.Contains(Engine::LogLevel::Warning, "Very small area 3"));
}

TEST_F(NumbersVerb, AnExistingInformationFileSetsThePaletteOrder) {
    // Ids follow the first appearance of each colour in the layers: dark red 0, white 1, yellow 2.
    // White is deliberately flagged false here, although its lightness alone would give it a dark
    // number.
    Vk::Test::WriteText(
        dir / "info.json",
        R"({"colors":[{"id":2,"isBlack":true},{"id":0,"isBlack":false},{"id":1,"isBlack":false}]})");
    ASSERT_EQ(Run({Path("picture.asset"), Path("picture.txt"), "--info", Path("info.json")}), 0);
    const auto data = Coloring::ParseNumbersData(Vk::Test::ReadText(dir / "picture.txt"), "picture.txt");
    ASSERT_TRUE(data);
    // The star marks a dark number. White has lost the one it gets without a file, so the flags
    // come from the file along with the order.
    EXPECT_EQ(Text(data.value.info), "2* 0 1");
    // The tiny layer's warning uses its place in that colour order: yellow first.
    EXPECT_TRUE(quiet.Contains(Engine::LogLevel::Warning, "Very small area at 0"));
}

TEST_F(NumbersVerb, FailuresExplainThemselvesAndWriteNothing) {
    struct Case {
        std::vector<std::string> args;
        int code;
    };
    // The first file lists one of the three colours. The second has the right count but repeats 0
    // and leaves out 2, so counting entries would not catch it. The third is cut off in the middle
    // of the array.
    Vk::Test::WriteText(dir / "short.json", R"({"colors":[{"id":0,"isBlack":false}]})");
    Vk::Test::WriteText(dir / "twice.json", R"({"colors":[{"id":0},{"id":0},{"id":1}]})");
    Vk::Test::WriteText(dir / "broken.json", R"({"colors":[)");
    // The first four cases are command line mistakes and give 2: missing paths, an option without
    // its value, an unknown option. The others are well formed but fail in the work and give 1: an
    // unreadable picture, no colourable layer, unusable colour information, and an output folder
    // that does not exist.
    const std::vector<Case> cases = {
        {{}, 2},
        {{Path("picture.asset")}, 2},
        {{Path("picture.asset"), Path("out.txt"), "--info"}, 2},
        {{Path("picture.asset"), Path("out.txt"), "--colors"}, 2},
        {{Path("broken.asset"), Path("out.txt")}, 1},
        {{Path("lineart.asset"), Path("out.txt")}, 1},
        {{Path("picture.asset"), Path("out.txt"), "--info", Path("short.json")}, 1},
        {{Path("picture.asset"), Path("out.txt"), "--info", Path("twice.json")}, 1},
        {{Path("picture.asset"), Path("out.txt"), "--info", Path("broken.json")}, 1},
        {{Path("picture.asset"), Path("missing/out.txt")}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.args), c.code) << ::testing::PrintToString(c.args);
    }
    // All cases share one directory, so a single look at the end covers them: only the three files
    // written above remain, with no out.txt and no "missing" folder.
    EXPECT_EQ(Files(), (std::vector<std::string>{"broken.json", "short.json", "twice.json"}));
}

TEST(NumbersPipeline, LightColoursGetDarkNumbers) {
    struct Case {
        Color32 color;
        bool dark;
    };
    // The greys 200 and 204 pin the threshold between their luminances. Full green passes while
    // full red does not, so the channels must be weighted differently; a plain average would treat
    // them alike.
    const Case cases[] = {{{255, 255, 255}, true},  {{255, 255, 0}, true},    {{204, 204, 204}, true},
                          {{200, 200, 200}, false}, {{128, 128, 128}, false}, {{0, 0, 0}, false},
                          {{255, 0, 0}, false},     {{0, 255, 0}, true},      {{120, 200, 255}, false}};
    for (const Case c : cases) {
        EXPECT_EQ(RelativeLuminance(c.color) > DarkNumberLuminance, c.dark)
            << int(c.color.r) << "," << int(c.color.g) << "," << int(c.color.b);
    }
}

}  // namespace
}  // namespace Vellumink::Assets
