// The program as a new user meets it: vellumink starts on an empty data folder into the
// tutorial, a recorded script follows each hint — a tap, a pinch (and the zoom-out button),
// a hold and drag — colours the whole picture, leaves by the back button and lands in the
// menu; a second start goes straight to the menu. The script's points come from the same
// scene built in this process at the same size. Screenshots are kept in VK_TUTORIAL_SHOTS
// when it is set.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "src/struct/CommonStrings.h"
#include "src/tutorial/tests/TutorialScript.h"

namespace Vellumink::Tutorial::Test {
namespace {

namespace fs = std::filesystem;

int RunProgram(const std::string& command, const fs::path& log) {
    int rc = std::system(("SDL_AUDIODRIVER=dummy " + command + " > " + log.string() + " 2>&1").c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// The menu, once started, loads its promo page.
constexpr const char* MenuStarted = "Weekly promo page start loading.";

using TutorialProgram = TutorialScriptTest;

TEST_F(TutorialProgram, ANewUserFollowsEachHintFinishesAndLandsInTheMenu) {
    const fs::path shots =
        std::getenv("VK_TUTORIAL_SHOTS") ? fs::path(std::getenv("VK_TUTORIAL_SHOTS")) : content.Path();
    fs::create_directories(shots);
    auto shot = [&](const char* name) { return "screenshot " + (shots / name).string() + "\n"; };
    std::string script = FollowEveryHint(shot);
    ASSERT_FALSE(script.empty());
    script += "wait 5\n" + shot("9_menu_consent.png");
    // The menu: its first start asks for consent, then the day's coins come.
    script += "tap 270 888\nwait 2\ntap 270 655\nwait 3\n" + shot("9_menu.png") + "quit\n";

    Vk::Test::TempDir dir;
    const fs::path data = dir / "data";
    Vk::Test::WriteText(dir / "tutorial.script", script);
    const std::string program = std::string(VK_APP_PROGRAM) + " --headless --size 540x960 --content-server " +
                                "http://127.0.0.1:9/ --data-dir " + data.string();
    ASSERT_EQ(RunProgram(program + " --script " + (dir / "tutorial.script").string(), dir / "first.log"), 0)
        << Vk::Test::ReadText(dir / "first.log");
    std::string log = Vk::Test::ReadText(dir / "first.log");
    for (const char* line : {"starting with the tutorial", "Tutorial: tap step", "Tutorial: pinch step",
                             "Tutorial: long-tap step", "Tutorial: the picture is finished"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    Engine::Preferences prefs(data / Engine::Preferences::FileName);
    EXPECT_EQ(prefs.GetInt(Struct::CommonStrings::TutorialCompletedPic, -1), 1);
    EXPECT_EQ(prefs.GetInt(Struct::CommonStrings::FirstSessionKey, -1), 0);
    for (const char* key : {"StepVellumink.Tutorial.TapStep", "StepVellumink.Tutorial.PinchStep",
                            "StepVellumink.Tutorial.LongTapStep"})
        EXPECT_EQ(prefs.GetInt(key, -1), 2) << key;
    auto finished = log.find("Tutorial: the picture is finished");
    EXPECT_NE(log.find(MenuStarted, finished == std::string::npos ? 0 : finished), std::string::npos)
        << "the menu after the tutorial";

    Vk::Test::WriteText(dir / "again.script", "wait 3\n" + shot("10_second_start.png") + "quit\n");
    ASSERT_EQ(RunProgram(program + " --script " + (dir / "again.script").string(), dir / "second.log"), 0);
    std::string again = Vk::Test::ReadText(dir / "second.log");
    EXPECT_EQ(again.find("starting with the tutorial"), std::string::npos) << again;
    EXPECT_EQ(again.find("Tutorial: tap step"), std::string::npos);
    EXPECT_NE(again.find(MenuStarted), std::string::npos) << again;
}

}  // namespace
}  // namespace Vellumink::Tutorial::Test
