/*
 * Plays input scripts against a real Application and InputSystem and checks what comes out at the
 * far end: camera, clicks, pointer steps and pause calls. The parser is first checked alone for
 * its error texts. The other tests parse a script, hand its commands to a ScriptPlayer and let
 * RunUntil step the app until the player has finished, with a limit so that a stuck script fails
 * instead of hanging.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

TEST(InputScriptTest, MalformedLinesNameTheFileTheLineAndTheExpectedForm) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"tap 1 2\ntapp 3 4\n", "s.txt:2: unknown command 'tapp'"},
        {"\n# comment\ntap 10\n", "s.txt:3: expected 'tap X Y', got 1 argument(s)"},
        {"drag 1 2 3 four 1", "s.txt:1: 'four' is not a number (expected 'drag X1 Y1 X2 Y2 SECONDS')"},
        {"wait -1", "s.txt:1: seconds must not be negative"},
        {"key warp", "s.txt:1: unknown key 'warp'"},
        {"pinch 1 2 0 1", "s.txt:1: pinch scale must be above 0"},
        {"hold 1 2 nan", "s.txt:1: 'nan' is not a number"},
        {"screenshot", "s.txt:1: expected 'screenshot PATH', got 0 argument(s)"},
        {"down 1 2 3", "s.txt:1: expected 'down X Y [X2 Y2]', got 3 argument(s)"},
        {"move 1 2", "s.txt:1: expected 'move X Y [X2 Y2] SECONDS', got 2 argument(s)"},
        {"up 1", "s.txt:1: expected 'up', got 1 argument(s)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        InputScript s = ParseInputScript(c.text, "s.txt");
        EXPECT_FALSE(s.ok);
        // One bad line discards the whole script: the first case has a valid tap before its fault,
        // yet no command may remain.
        EXPECT_TRUE(s.commands.empty());
        // rfind with position 0 is a starts-with test, so an error may carry more text after the
        // listed part.
        EXPECT_EQ(s.error.rfind(c.error, 0), 0u) << s.error;
    }
    InputScript missing = LoadInputScript("/nonexistent/run.txt");
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("/nonexistent/run.txt"), std::string::npos);
}

TEST(InputScriptTest, AScriptDrivesTheCameraKitAndTheAppOnTheVirtualClock) {
    Vk::Test::TempDir dir;
    Vk::Test::WriteText(dir / "run.txt",
                        "# pan, tap, back key, zoom\n"
                        "drag 400 480 200 480 0.5\n"
                        "tap 270 480\n"
                        "wait 1\n"
                        "key escape\n"
                        "pinch 270 480 2 0.5\n"
                        "screenshot shot.png\n"
                        "hold 100 100 1\n"
                        "quit\n");
    InputScript script = LoadInputScript(dir / "run.txt");
    ASSERT_TRUE(script.ok) << script.error;
    ASSERT_EQ(script.commands.size(), 8u);

    // Declared before the InputSystem, which keeps a reference to it, so that it is destroyed
    // after it.
    Application app;
    InputSystem input(app, {540, 960});
    // Size 5 shows 10 units over 960 px, which is the 96 px a unit used below.
    BasicOrthoCamera cam({0, 0, 540, 960}, 5);
    TouchCamera* kit = nullptr;
    {
        World::BuildScope scope(app.GetWorld());
        kit = &app.GetWorld().CreateObject("Camera").AddComponent<TouchCamera>();
        kit->camera = &cam;
        // Far enough out that neither the rubber band nor the spring acts, so the end position
        // comes from the drag and its glide alone.
        kit->boundaryMin = {-50, -50};
        kit->boundaryMax = {50, 50};
        kit->camZoomMin = 1;
    }
    int taps = 0, backs = 0, longTaps = 0;
    std::vector<std::string> shots;
    double quitAt = -1;
    kit->InputController().onInputClick.Add([&](Vec2, bool, bool isLong) { isLong ? ++longTaps : ++taps; });
    // The callbacks just record: no image is written, and quit notes the time while the run ends
    // through Finished().
    ScriptPlayer player(input, script.commands,
                        {[&](const std::string& p) {
                             shots.push_back(p);
                             return true;
                         },
                         [&] { quitAt = app.GetWorld().GetTime().time; }});
    bool done = app.RunUntil(
        [&] {
            // BackPressed reports the press, not the held key, so polling it here counts one press
            // once.
            if (input.BackPressed())
                ++backs;
            return player.Finished();
        },
        10);
    ASSERT_TRUE(done);
    // Dragged left by 200 px at 96 px a unit, then a glide of less than a unit.
    EXPECT_GT(cam.position.x, 200.0 / 96.0);
    EXPECT_LT(cam.position.x, 200.0 / 96.0 + 1);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(backs, 1);
    // The pinch is centred on (270, 480), the middle of the viewport, so the zoom does not disturb
    // the x position checked above.
    EXPECT_NEAR(cam.orthographicSize, 2.5f, 1e-3);  // fingers twice as far apart
    EXPECT_EQ(shots, (std::vector<std::string>{"shot.png"}));
    EXPECT_EQ(longTaps, 1);
    EXPECT_GT(quitAt, 3.0);  // 0.5 + 1 + 0.5 + 1 s and a few frames, on the virtual clock
    EXPECT_LT(quitAt, 3.2);
}

TEST(InputScriptTest, FingersPressMoveAndReleaseSeparately) {
    InputScript script = ParseInputScript(
        "down 100 200\n"
        "wait 1\n"
        "move 300 200 0.5\n"
        "up\n"
        "down 100 100 200 100\n"
        "move 50 100 250 100 0.5\n"
        "up\n",
        "s.txt");
    ASSERT_TRUE(script.ok) << script.error;
    Application app;
    InputSystem input(app, {540, 960});
    struct Seen {
        double time;
        PointerInput event;
    };
    std::vector<Seen> seen;
    ScriptPlayer player(input, script.commands, {});
    bool done = app.RunUntil(
        [&] {
            // PointerEvents holds this frame's steps and no more, so they are gathered here with
            // the time for the checks below.
            for (const auto& e : input.PointerEvents())
                seen.push_back({app.GetWorld().GetTime().time, e});
            // Waiting for the pointer count to reach zero as well gets the last releases into the
            // list.
            return player.Finished() && input.PointerCount() == 0;
        },
        10);
    ASSERT_TRUE(done);
    const int one = ScriptPlayer::HeldFingerId, two = ScriptPlayer::HeldFingerId + 1;
    auto phases = [&](int id) {
        std::vector<PointerInput> out;
        for (const auto& s : seen)
            if (s.event.id == id)
                out.push_back(s.event);
        return out;
    };
    auto first = phases(one);
    ASSERT_GE(first.size(), 4u);
    EXPECT_EQ(first.front().phase, PointerPhase::Down);
    // The finger stays down through the wait, then moves 200 px to the right and lifts there.
    Vec2 pressedAt = first.front().position;
    int downs = 0;
    Vec2 lastUp{0, 0};
    for (const auto& e : first) {
        downs += e.phase == PointerPhase::Down;
        // Overwritten by each release, so it ends as the one of the two-finger block.
        if (e.phase == PointerPhase::Up)
            lastUp = e.position;
    }
    EXPECT_EQ(downs, 2);  // the single press and the first of the two-finger press
    auto second = phases(two);
    ASSERT_GE(second.size(), 3u);
    EXPECT_EQ(second.front().phase, PointerPhase::Down);
    EXPECT_EQ(second.back().phase, PointerPhase::Up);
    // The second finger goes from x 200 to x 250.
    EXPECT_NEAR(second.back().position.x - second.front().position.x, 50, 0.5f);
    EXPECT_NEAR(lastUp.x - pressedAt.x, -50, 0.5f);  // the two-finger block ends at x 50
    double firstUpAt = 0;
    // The break keeps the first release, that of the single finger, since the later block releases
    // the same id again.
    for (const auto& s : seen)
        if (s.event.id == one && s.event.phase == PointerPhase::Up) {
            firstUpAt = s.time;
            break;
        }
    EXPECT_GT(firstUpAt, 1.5);  // 1 s held still, 0.5 s moving
    EXPECT_LT(firstUpAt, 1.6);
}

// Records what the platform says about the app going away and coming back.
struct PauseRecorder : Component {
    std::vector<bool> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused); }
};

TEST(InputScriptTest, BackgroundAndForegroundPauseAndResumeTheApp) {
    InputScript script = ParseInputScript("background\nwait 0.5\nforeground\n", "s.txt");
    ASSERT_TRUE(script.ok) << script.error;
    Application app;
    InputSystem input(app, {540, 960});
    PauseRecorder* recorder = nullptr;
    {
        World::BuildScope scope(app.GetWorld());
        recorder = &app.GetWorld().CreateObject("Recorder").AddComponent<PauseRecorder>();
    }
    ScriptPlayer player(input, script.commands, {});
    ASSERT_TRUE(app.RunUntil([&] { return player.Finished(); }, 5));
    // Comparing the whole list also catches a repeated call or a pause at start-up.
    EXPECT_EQ(recorder->seen, (std::vector<bool>{true, false}));
}
