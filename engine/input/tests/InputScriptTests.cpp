/*
 * Tests input scripts from text to effect. The first test checks the parser's error messages; the
 * second plays a script through the input system and the touch camera on the application's own
 * clock, then compares camera, click counts and finish time with values worked out from the
 * script.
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        InputScript s = ParseInputScript(c.text, "s.txt");
        EXPECT_FALSE(s.ok);
        // One bad line discards the whole script: the first case has a valid tap before the error,
        // yet no command is kept.
        EXPECT_TRUE(s.commands.empty());
        // rfind with position 0 is a prefix test, so a message may continue with the expected
        // form, as the "nan" case allows.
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
    // Nine lines of text give eight commands, because the comment is not one.
    ASSERT_EQ(script.commands.size(), 8u);

    Application app;
    InputSystem input(app, {540, 960});
    // 960 pixels show 2 × 5 = 10 units, hence the 96 pixels a unit used below.
    BasicOrthoCamera cam({0, 0, 540, 960}, 5);
    TouchCamera* kit = nullptr;
    {
        World::BuildScope scope(app.GetWorld());
        kit = &app.GetWorld().CreateObject("Camera").AddComponent<TouchCamera>();
        kit->camera = &cam;
        kit->boundaryMin = {-50, -50};
        kit->boundaryMax = {50, 50};
        kit->camZoomMin = 1;
    }
    int taps = 0, backs = 0, longTaps = 0;
    std::vector<std::string> shots;
    double quitAt = -1;
    kit->InputController().onInputClick.Add([&](Vec2, bool, bool isLong) { isLong ? ++longTaps : ++taps; });
    ScriptPlayer player(input, script.commands,
                        {[&](const std::string& p) {
                             shots.push_back(p);
                             return true;
                         },
                         [&] { quitAt = app.GetWorld().GetTime().time; }});
    bool done = app.RunUntil(
        [&] {
            // This condition is polled as the run goes on, so a count of exactly one also shows
            // that a back press does not linger into later polls.
            if (input.BackPressed())
                ++backs;
            return player.Finished();
        },
        10);
    ASSERT_TRUE(done);
    // Dragged left by 200 px at 96 px a unit, then a glide of less than a unit.
    EXPECT_GT(cam.position.x, 200.0 / 96.0);
    // 200 px in 0.5 s is about 4.2 units per second; decaying at 5 per second, that glides roughly
    // 0.87 units.
    EXPECT_LT(cam.position.x, 200.0 / 96.0 + 1);
    // The drag and the hold must not be counted as taps.
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(backs, 1);
    EXPECT_NEAR(cam.orthographicSize, 2.5f, 1e-3);  // fingers twice as far apart
    EXPECT_EQ(shots, (std::vector<std::string>{"shot.png"}));
    EXPECT_EQ(longTaps, 1);
    EXPECT_GT(quitAt, 3.0);  // 0.5 + 1 + 0.5 + 1 s and a few frames, on the virtual clock
    EXPECT_LT(quitAt, 3.2);
}
