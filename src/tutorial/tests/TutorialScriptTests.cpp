// The program as a new user meets it: vellumink starts on an empty data folder into the
// tutorial, a recorded script follows each hint — a tap, a pinch (and the zoom-out button),
// a hold and drag — colours the whole picture, leaves by the back button and lands in the
// menu; a second start goes straight to the menu. The script's points come from the same
// scene built in this process at the same size. Screenshots are kept in VK_TUTORIAL_SHOTS
// when it is set.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/coloring/ui/GeneralUiManager.h"
#include "src/struct/CommonStrings.h"
#include "src/tutorial/TutorialBackButton.h"
#include "src/tutorial/tests/TutorialSceneFixture.h"

namespace Vellumink::Tutorial::Test {
namespace {

namespace fs = std::filesystem;

int RunProgram(const std::string& command, const fs::path& log) {
    int rc = std::system(("SDL_AUDIODRIVER=dummy " + command + " > " + log.string() + " 2>&1").c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

std::string Point(Vec2 p) {
    std::ostringstream out;
    out << static_cast<int>(p.x + 0.5f) << ' ' << static_cast<int>(p.y + 0.5f);
    return out.str();
}

// The menu, once started, loads its promo page.
constexpr const char* MenuStarted = "Weekly promo page start loading.";

class TutorialProgram : public TutorialSceneTest {
protected:
    Vec2 Label(int layer) {
        auto p = mode->numbersData->data[static_cast<std::size_t>(layer)].position;
        Engine::Vec3 w = scene.controller->GetTransform().TransformPoint({p.x, p.y, 0});
        return Window({w.x, w.y});
    }
    Vec2 Picture(Vec2 p) {
        Engine::Vec3 w = scene.controller->GetTransform().TransformPoint({p.x, p.y, 0});
        return Window({w.x, w.y});
    }
    static Vec2 WindowCentre(const Engine::RectTransform& rect) {
        Vec2 c = rect.ScreenRect().Center();
        return {c.x, static_cast<float>(Engine::Screen::Height()) - c.y};
    }
};

TEST_F(TutorialProgram, ANewUserFollowsEachHintFinishesAndLandsInTheMenu) {
    Open();
    const fs::path shots =
        std::getenv("VK_TUTORIAL_SHOTS") ? fs::path(std::getenv("VK_TUTORIAL_SHOTS")) : content.Path();
    fs::create_directories(shots);
    auto shot = [&](const char* name) { return "screenshot " + (shots / name).string() + "\n"; };
    const int colours = Data().GetUniqueColorsCount();
    std::vector<std::vector<int>> layersOf;
    for (int c = 0; c < colours; ++c)
        layersOf.push_back(Data().GetCurrentLayersById(c));
    Vec2 centre{270, 330};
    auto* back = app->GetWorld().FindObjectOfType<TutorialBackButton>();
    auto* zoomOut = scene.controller->uiManager->zoomOutButton.Get();
    ASSERT_TRUE(back && zoomOut);
    Engine::Canvas::PrepareAll();  // the canvases scaled to the screen, as before a draw
    Vec2 backAt = WindowCentre(*back->GetComponent<Engine::RectTransform>());
    Vec2 zoomOutAt = WindowCentre(*zoomOut->GetComponent<Engine::RectTransform>());

    std::string script = "wait 2.5\n" + shot("1_tap.png");
    for (int c = 0; c < colours; ++c) {
        if (c == tutorial->config.colorIdForPinch) {
            script += "wait 1.2\n" + shot("3_pinch.png");
            script += "down " + Point(centre - Vec2{50, 0}) + " " + Point(centre + Vec2{50, 0}) + "\n";
            script += "move " + Point(centre - Vec2{170, 0}) + " " + Point(centre + Vec2{170, 0}) + " 0.6\n";
            script += "up\nwait 0.8\n" + shot("4_zoomed.png");
            script += "tap " + Point(zoomOutAt) + "\nwait 1.5\n";
        }
        if (c == tutorial->config.colorIdForLongTap) {
            script += "wait 1.2\n" + shot("5_longtap.png");
            script += "down " + Point(Picture(mode->_hardcodedLongTapPositionFrom)) + "\nwait 1.1\n";
            script += "move " + Point(Picture(mode->_hardcodedLongTapPositionTo)) + " 0.8\n";
            script += shot("6_dragging.png") + "up\nwait 0.5\n";
        }
        for (std::size_t i = 0; i < layersOf[static_cast<std::size_t>(c)].size(); ++i)
            script += "tap " + Point(Label(layersOf[static_cast<std::size_t>(c)][i])) + "\nwait 0.05\n";
        if (c == 0)
            script += "wait 0.3\n" + shot("2_congratulation.png");
    }
    script += "wait 1.5\n" + shot("7_finished.png") + "wait 3.5\n" + shot("8_hand_at_back.png");
    // The menu: its first start asks for consent, then the day's coins come.
    script += "tap " + Point(backAt) + "\nwait 5\n" + shot("9_menu_consent.png");
    script += "tap 270 888\nwait 2\ntap 270 655\nwait 3\n" + shot("9_menu.png") + "quit\n";
    Close();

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
