// The program itself, offline on the virtual clock, for a user with five finished pictures: the
// sixth is coloured to the end (the F key), the coin reward is collected, the review prompt
// follows it, four stars then "later", a next picture from the finish screen, back to the menu
// and the profile. The analytics file of the data folder holds the events in that order.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/render/Texture2D.h"
#include "src/app/tests/ShellTestFixture.h"
#include "tests/support/Screenshots.h"
#include "tests/support/TestSupport.h"

namespace {

using Vk::Test::At;
using Vk::Test::JsonLines;
using Vk::Test::ReadPng;

namespace fs = std::filesystem;

bool Near(Engine::Color32 c, int r, int g, int b, int tolerance = 12) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

TEST(AnalyticsEndToEnd, TheSixthFinishedPictureSendsItsEventsInOrderAndAsksForAReview) {
    Vk::Test::TempDir dir;
    auto data = dir / "data";
    Vellumink::App::Test::MarkConsentAccepted(data);
    Vellumink::App::Test::MarkTutorialDone(data);
    // Five finished pictures of the shipped catalogue.
    std::string records;
    for (const char* name :
         {"mandala_dream", "mandala_earth", "mandala_garden", "mandala_lotus", "mandala_night"})
        records += std::string(records.empty() ? "" : ",") + R"({"collectionId":0,"itemName":")" + name +
                   R"(","itemType":0,"byNumbersProgress":100,"freeModeProgress":0,"lastColoringMode":1,)"
                   R"("wasFinished":true,"wasInfoShowed":true,"hasFreeMode":false})";
    Vk::Test::WriteText(data / "cdata.cd",
                        R"({"coloredItems":[)" + records + R"(],"unlockedItems":[],"lastReceivedDate":""})");

    auto shot = [&](const char* name) { return (dir / name).string(); };
    // The day's coins, the sunflower (the second cell), coloured whole, the replay skipped, the
    // coin reward collected; the review prompt, four stars, later; the first next picture; back
    // to the menu; the profile.
    std::string script =
        "wait 4\ntap 270 655\nwait 3\ntap 400 450\nwait 3\nkey f\nwait 6\ntap 465 54\n"
        "wait 2.5\ntap 270 655\nwait 2\nscreenshot " +
        shot("review.png") + "\ntap 347 470\nwait 1\nscreenshot " + shot("stars.png") +
        "\ntap 270 625\nwait 1\nscreenshot " + shot("panel.png") +
        "\ntap 117 735\nwait 3\nkey escape\nwait 3\ntap 438 37\nwait 1.5\nscreenshot " + shot("profile.png") +
        "\nquit\n";
    Vk::Test::WriteText(dir / "run.txt", script);
    std::string command = "SDL_AUDIODRIVER=dummy " + std::string(VK_VELLUMINK_PROGRAM) +
                          " --headless --fixed-dt --data-dir " + data.string() +
                          " --content-server http://127.0.0.1:9/ --script " + (dir / "run.txt").string() +
                          " 2>" + (dir / "log.txt").string() + " >/dev/null";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Vk::Test::ReadText(dir / "log.txt");

    // The events, in order, each after the one before.
    auto lines = JsonLines(data / "analytics.jsonl");
    std::vector<std::string> events;
    for (const auto& line : lines)
        if (line.contains("event"))
            events.push_back(line["event"].get<std::string>());
    auto find = [&](const std::string& event, std::size_t from) {
        for (std::size_t i = from; i < lines.size(); ++i)
            if (lines[i].value("event", "") == event)
                return i;
        return lines.size();
    };
    std::string all = Vk::Test::ReadText(data / "analytics.jsonl");
    std::size_t start = find("app_start", 0);
    std::size_t picStart = find("pic_start", start);
    std::size_t picDone = find("pic_done", picStart);
    std::size_t rateUs = find("rate_us", picDone);
    std::size_t nextStart = find("pic_start", rateUs);
    std::size_t profile = find("profile_open", nextStart);
    ASSERT_LT(profile, lines.size()) << all;
    const auto& opened = lines[picStart]["params"];
    EXPECT_EQ(opened.value("pic_name", ""), "sunflower") << all;
    EXPECT_EQ(opened.value("number", -1), 6) << "five started before";
    const auto& done = lines[picDone]["params"];
    EXPECT_EQ(done.value("pic_name", ""), "sunflower");
    EXPECT_EQ(done.value("number", -1), 6);
    EXPECT_EQ(lines[rateUs]["params"].value("stars_amount", -1), 4);
    EXPECT_EQ(lines[rateUs]["params"].value("success", false), true);
    EXPECT_EQ(lines[nextStart]["params"].value("place", ""), "PreviewInFinish");

    // The review was asked for once and recorded once.
    EXPECT_EQ(JsonLines(data / "review.jsonl").size(), 1u);
    auto prefs = nlohmann::json::parse(Vk::Test::ReadText(data / "prefs.json"));
    EXPECT_EQ(prefs.value("RateUsShown", 0), 1);
    EXPECT_TRUE(prefs.contains("RateUsInfoKey"));

    auto review = ReadPng(shot("review.png"));
    auto stars = ReadPng(shot("stars.png"));
    auto panel = ReadPng(shot("panel.png"));
    ASSERT_TRUE(review && stars && panel);
    EXPECT_TRUE(Near(At(*panel, 50, 563), 107, 92, 231)) << "the finish panel's share button, uncovered";
}

}  // namespace
