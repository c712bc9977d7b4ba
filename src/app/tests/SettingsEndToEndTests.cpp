// The program itself, run headless with the dummy audio driver: a new user accepts the privacy
// page, collects the day's coins, switches music and sounds off in the settings, and sends the
// app to the background and back. The files of the data folder tell what happened.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "src/app/tests/ShellTestFixture.h"
#include "tests/support/Screenshots.h"
#include "tests/support/TestSupport.h"

namespace {

using Vk::Test::JsonLines;

namespace fs = std::filesystem;

TEST(SettingsEndToEnd, SwitchesAreStoredAndTheBackgroundSchedulesWhatTheForegroundCancels) {
    Vk::Test::TempDir dir;
    Vellumink::App::Test::MarkTutorialDone(dir / "data");
    // Consent's accept, the coins' collect, the settings button, music, sounds, close.
    Vk::Test::WriteText(dir / "script.txt",
                        "wait 5\ntap 270 888\nwait 2\ntap 270 655\nwait 3\ntap 496 37\nwait 1\n"
                        "tap 270 385\nwait 0.5\ntap 270 460\nwait 0.5\nscreenshot " +
                            (dir / "settings.png").string() +
                            "\ntap 461 255\nwait 1\nbackground\nwait 1\nforeground\nwait 1\nquit\n");
    std::string command = "SDL_AUDIODRIVER=dummy " + std::string(VK_VELLUMINK_PROGRAM) +
                          " --headless --data-dir " + (dir / "data").string() +
                          " --content-server http://127.0.0.1:9/ --script " + (dir / "script.txt").string() +
                          " 2>" + (dir / "log.txt").string() + " >/dev/null";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Vk::Test::ReadText(dir / "log.txt");
    ASSERT_TRUE(fs::exists(dir / "settings.png"));

    auto prefs = nlohmann::json::parse(Vk::Test::ReadText(dir / "data/prefs.json"));
    EXPECT_EQ(prefs.value("ConsentCompletionStatusKey", -1), 1);
    EXPECT_EQ(prefs.value("CoinsKey", -1), 1);
    EXPECT_EQ(prefs.value("MusicKey", -1), 0);
    EXPECT_EQ(prefs.value("SoundKey", -1), 0);

    // Scheduled on the two channels in the background, both cancelled in the foreground.
    std::vector<std::string> actions;
    std::vector<std::int64_t> scheduled, cancelled;
    for (const auto& line : JsonLines(dir / "data/notifications.jsonl")) {
        std::string action = line.value("action", "");
        if (action == "schedule" && cancelled.empty())
            scheduled.push_back(line.value("id", std::int64_t{0}));
        if (action == "cancel")
            cancelled.push_back(line.value("id", std::int64_t{0}));
    }
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(cancelled, scheduled);

    // Analytics starts once the page is accepted.
    bool started = false;
    for (const auto& line : JsonLines(dir / "data/analytics.jsonl"))
        started = started || line.value("event", "") == "app_start";
    EXPECT_TRUE(started);
}

}  // namespace
