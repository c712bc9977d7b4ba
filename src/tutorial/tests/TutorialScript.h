#pragma once
// The recorded input (--script) of a new user who follows each hint of the tutorial — a tap,
// a pinch (and the zoom-out button), a hold and drag — colours the whole picture and presses
// the back button. The points come from the tutorial scene built in this process at the
// program's size (540x960).

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/coloring/ui/GeneralUiManager.h"
#include "src/tutorial/TutorialBackButton.h"
#include "src/tutorial/tests/TutorialSceneFixture.h"

namespace Vellumink::Tutorial::Test {

inline std::string Point(Vec2 p) {
    std::ostringstream out;
    out << static_cast<int>(p.x + 0.5f) << ' ' << static_cast<int>(p.y + 0.5f);
    return out.str();
}

class TutorialScriptTest : public TutorialSceneTest {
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

    // The script from the tutorial's start to the press of its back button; `shot(name)`
    // gives the screenshot line of each step. Opens and closes the scene here.
    std::string FollowEveryHint(const std::function<std::string(const char*)>& shot) {
        Open();
        const int colours = Data().GetUniqueColorsCount();
        std::vector<std::vector<int>> layersOf;
        for (int c = 0; c < colours; ++c)
            layersOf.push_back(Data().GetCurrentLayersById(c));
        Vec2 centre{270, 330};
        auto* back = app->GetWorld().FindObjectOfType<TutorialBackButton>();
        auto* zoomOut = scene.controller->uiManager->zoomOutButton.Get();
        EXPECT_TRUE(back && zoomOut);
        if (!back || !zoomOut)
            return {};
        Engine::Canvas::PrepareAll();  // the canvases scaled to the screen, as before a draw
        Vec2 backAt = WindowCentre(*back->GetComponent<Engine::RectTransform>());
        Vec2 zoomOutAt = WindowCentre(*zoomOut->GetComponent<Engine::RectTransform>());

        std::string script = "wait 2.5\n" + shot("1_tap.png");
        for (int c = 0; c < colours; ++c) {
            if (c == tutorial->config.colorIdForPinch) {
                script += "wait 1.2\n" + shot("3_pinch.png");
                script += "down " + Point(centre - Vec2{50, 0}) + " " + Point(centre + Vec2{50, 0}) + "\n";
                script +=
                    "move " + Point(centre - Vec2{170, 0}) + " " + Point(centre + Vec2{170, 0}) + " 0.6\n";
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
        script += "tap " + Point(backAt) + "\n";
        Close();
        return script;
    }
};

}  // namespace Vellumink::Tutorial::Test
