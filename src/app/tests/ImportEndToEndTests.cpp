// The user's own picture through the real program: `vellumink --import FILE.svg` makes the
// file a page of the gallery, which opens by numbers, takes colour and is there again after a
// restart; a hostile file is refused with its reason.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>

#include "engine/render/Texture2D.h"
#include "engine/storage/JsonRecord.h"
#include "src/app/tests/ShellTestFixture.h"
#include "src/struct/SavedData.h"
#include "src/userpictures/UserPictureStore.h"
#include "tests/support/Screenshots.h"
#include "tests/support/TestSupport.h"

namespace {

using Vk::Test::At;
using Vk::Test::ReadPng;

namespace fs = std::filesystem;
using Vellumink::UserPictures::UserCollectionId;

std::string RunProgram(const std::string& args, const fs::path& logFile, int* exitCode) {
    const std::string command =
        std::string(VK_VELLUMINK_PROGRAM) + " " + args + " 2>" + logFile.string() + " >/dev/null";
    const int status = std::system(command.c_str());
    *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return Vk::Test::ReadText(logFile);
}

// The user's imported pictures in the saved data, most recent first.
std::vector<Vellumink::Struct::ColoredItem> Imported(const fs::path& data) {
    auto saved = Vellumink::Struct::SavedData::Load(data / Vellumink::Struct::SavedData::FileName);
    std::vector<Vellumink::Struct::ColoredItem> mine;
    for (auto it = saved->coloredItems.rbegin(); it != saved->coloredItems.rend(); ++it) {
        if (it->collectionId == UserCollectionId)
            mine.push_back(*it);
    }
    return mine;
}

class ImportEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        Vellumink::App::Test::MarkConsentAccepted(data);
        Vellumink::App::Test::MarkTutorialDone(data);
    }
    std::string Args(const std::string& script) const {
        return "--headless --data-dir " + data.string() + " --content-server http://127.0.0.1:9/ --script " +
               (dir / script).string();
    }
    std::string Shot(const std::string& name) const { return (dir / name).string(); }

    // Imports the file, opens the new page (the gallery's second cell), taps colour 1 over
    // the picture so that some region of it takes the colour, and goes back to the menu.
    Vellumink::Struct::ColoredItem ImportOpenAndColour(const fs::path& svg, const std::string& tag) {
        std::string taps;
        for (int y = 240; y <= 660; y += 84) {
            for (int x = 50; x <= 490; x += 88)
                taps += fmt::format("tap {} {}\nwait 0.1\n", x, y);
        }
        Vk::Test::WriteText(dir / (tag + ".txt"),
                            "wait 4\ntap 270 655\nwait 3\nscreenshot " + Shot(tag + "-gallery.png") +
                                "\ntap 395 450\nwait 3\ntap 270 602\nwait 1\nscreenshot " +
                                Shot(tag + "-open.png") + "\ntap 60 890\nwait 0.3\n" + taps +
                                "wait 1\nkey escape\nwait 4\nquit\n");
        int exitCode = -1;
        const std::string log = RunProgram(Args(tag + ".txt") + " --import '" + svg.string() + "'",
                                           dir / (tag + ".log"), &exitCode);
        EXPECT_EQ(exitCode, 0) << log;
        EXPECT_NE(log.find("Imported " + svg.filename().string() + " as 900000/mine-"), std::string::npos)
            << log;
        const auto mine = Imported(data);
        EXPECT_FALSE(mine.empty()) << log;
        return mine.empty() ? Vellumink::Struct::ColoredItem{} : mine.front();
    }

    Vk::Test::TempDir dir;
    fs::path data = dir / "data";
};

TEST_F(ImportEndToEnd, AMadeAndARealPictureOpenByNumbersTakeColourAndComeBackAfterARestart) {
    // A page of the test's own: a red ground (colour 1) with a blue disc and a stroke.
    const fs::path made = dir / "my drawing (1).svg";
    Vk::Test::WriteText(made,
                        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)"
                        R"(<rect width="100" height="100" fill="#e04040"/>)"
                        R"(<circle cx="50" cy="50" r="25" fill="#3050d0"/>)"
                        R"(<path d="M10 90 L90 90" stroke="#000" stroke-width="2" fill="none"/></svg>)");
    std::vector<std::pair<fs::path, std::string>> files{{made, "made"}};
    const fs::path real = Vk::Test::SharedPath("pictures/noto/emoji_u1f98a.svg");
    if (fs::exists(real)) {
        files.emplace_back(real, "real");
    } else {
        std::printf("no shared test pictures at %s: the real-world picture is skipped\n",
                    real.string().c_str());
    }
    std::vector<std::string> names;
    for (const auto& [svg, tag] : files) {
        SCOPED_TRACE(tag);
        const auto item = ImportOpenAndColour(svg, tag);
        // The name is the app's own, never the file's.
        EXPECT_TRUE(std::regex_match(item.itemName, std::regex("mine-[0-9a-f]{16}"))) << item.itemName;
        EXPECT_GT(item.byNumbersProgress, 0) << "a region was coloured";
        names.push_back(item.itemName);
        const fs::path made = data / "content-local";
        EXPECT_TRUE(fs::exists(made / "900000" / (item.itemName + ".asset")));
        EXPECT_TRUE(fs::exists(made / "900000" / (item.itemName + ".txt")));
        EXPECT_TRUE(fs::exists(made / "Previews/900000" / (item.itemName + ".png")));
        auto open = ReadPng(dir / (tag + "-open.png"));
        ASSERT_TRUE(open);
        // By numbers: the palette's first colour at the bottom left.
        EXPECT_NE(At(*open, 60, 890), At(*open, 270, 780)) << "a palette under the picture";
    }
    // Nothing was written outside the data folder, and nothing named after the user's file.
    for (const auto& e : fs::recursive_directory_iterator(dir.Path())) {
        if (e.path() != made) {
            EXPECT_EQ(e.path().filename().string().find("drawing"), std::string::npos) << e.path();
        }
    }

    // A restart: the pictures are in the gallery, most recent first, with their progress.
    Vk::Test::WriteText(dir / "again.txt", "wait 4\ntap 270 655\nwait 2\nquit\n");
    int exitCode = -1;
    const std::string log = RunProgram(Args("again.txt"), dir / "again.log", &exitCode);
    ASSERT_EQ(exitCode, 0) << log;
    const auto mine = Imported(data);
    ASSERT_EQ(mine.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(mine[i].itemName, names[names.size() - 1 - i]);
        EXPECT_GT(mine[i].byNumbersProgress, 0);
        EXPECT_TRUE(fs::exists(data / "900000" / (names[i] + ".txt"))) << "the progress file";
    }
    EXPECT_EQ(log.find("cannot load \"900000/"), std::string::npos) << log;
}

TEST_F(ImportEndToEnd, AHostileFileIsRefusedWithItsReason) {
    std::string deep = R"(<svg xmlns="http://www.w3.org/2000/svg">)";
    for (int i = 0; i < 100'000; ++i)
        deep += "<g>";
    deep += R"(<rect width="10" height="10" fill="red"/>)";
    for (int i = 0; i < 100'000; ++i)
        deep += "</g>";
    deep += "</svg>";
    const fs::path hostile = dir / "deep.svg";
    Vk::Test::WriteText(hostile, deep);
    Vk::Test::WriteText(dir / "refused.txt",
                        "wait 4\ntap 270 655\nwait 2\nscreenshot " + Shot("refused.png") + "\nquit\n");
    int exitCode = -1;
    const auto started = std::chrono::steady_clock::now();
    const std::string log =
        RunProgram(Args("refused.txt") + " --import " + hostile.string(), dir / "refused.log", &exitCode);
    ASSERT_EQ(exitCode, 0) << log;
    EXPECT_NE(log.find("Import refused: deep.svg: elements nest deeper than 64 levels"), std::string::npos)
        << log;
    EXPECT_TRUE(Imported(data).empty());
    EXPECT_FALSE(fs::exists(data / "content-local"));
    auto shot = ReadPng(dir / "refused.png");
    ASSERT_TRUE(shot);
    // The refusal's card over the dimmed menu.
    const auto card = At(*shot, 100, 430);
    EXPECT_GT(card.r, 240);
    EXPECT_GT(card.g, 240);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 60.0);
}

}  // namespace
