// The program end to end: a content server folder assembled by scripts/serve and served on
// 127.0.0.1, `vellumink --headless --content-server … --script …` downloading the documents
// and previews and showing the menu; then a run with the server gone, offline from the cache;
// and the tablet form. Screenshots are checked by region colour.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/render/Texture2D.h"
#include "src/app/tests/ShellTestFixture.h"
#include "tests/server/TestServer.h"
#include "tests/support/Screenshots.h"
#include "tests/support/TestSupport.h"

namespace {

using Vk::Test::At;
using Vk::Test::ReadPng;

namespace fs = std::filesystem;

// The exit code starts at -1, which no normally finished program reports, so an unfilled result
// can't pass for success.
struct ProgramRun {
    int exitCode = -1;
    std::string log;
};

// Runs the program through the shell and waits for it to end, which is why the scripts finish with
// quit. The log is what the program wrote to standard error; standard output is dropped.
ProgramRun RunProgram(const std::string& args, const fs::path& logFile) {
    std::string command =
        std::string(VK_VELLUMINK_PROGRAM) + " " + args + " 2>" + logFile.string() + " >/dev/null";
    ProgramRun r;
    int status = std::system(command.c_str());
    // The raw status packs more than the exit code, so it is unpacked first; anything but a normal
    // exit becomes -1.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.log = Vk::Test::ReadText(logFile);
    return r;
}

::testing::AssertionResult Near(Engine::Color32 c, int r, int g, int b, int tolerance = 8) {
    // The tolerance applies to each channel separately and includes its limit, so with 8 an
    // expected 249 accepts 241 to 257. Alpha isn't compared.
    if (std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour " << int(c.r) << "," << int(c.g) << "," << int(c.b);
}

// The first online start's dialogs, one after the other: the day's coins, collected, and the
// Christmas dialog, closed.
constexpr const char* CollectCoinsThenCloseChristmas = "wait 4\ntap 270 655\nwait 2.5\ntap 461 303\nwait 1\n";

// The log's error lines, one a line.
std::string ErrorLines(const std::string& log) {
    std::istringstream in(log);
    std::string line, errors;
    while (std::getline(in, line))
        if (line.starts_with("[error]"))
            errors += line + "\n";
    return errors;
}

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        serverDir = dir / "server";
        Vellumink::App::Test::MarkConsentAccepted(dir / "data");
        Vellumink::App::Test::MarkTutorialDone(dir / "data");
        std::string assemble =
            Vk::Test::SourcePath("scripts/serve").string() + " --assemble " + serverDir.string();
        ASSERT_EQ(std::system(assemble.c_str()), 0);
        // Mark the served tags document, so a copy read from the cache tells itself apart.
        auto tags = serverDir / "vellumink-data/my_tags.xml";
        std::string text = Vk::Test::ReadText(tags);
        auto end = text.rfind("</tags>");
        ASSERT_NE(end, std::string::npos);
        text.insert(end, "  <tag en=\"Served\" categoryId=\"77\">served</tag>\n");
        Vk::Test::WriteText(tags, text);
        PinChristmasAroundNow();
        // A fresh data folder: the day's coins dialog shows, and online the served Christmas
        // event's dialog after it; the coins are collected, then the other is closed.
        Vk::Test::WriteText(dir / "script.txt", std::string(CollectCoinsThenCloseChristmas) +
                                                    "wait 3\nscreenshot " + (dir / "shot.png").string() +
                                                    "\nquit\n");
        Vk::Test::WriteText(dir / "tablet.txt", "wait 4\ntap 766 1397\nwait 3\nscreenshot " +
                                                    (dir / "shot.png").string() + "\nquit\n");
        Vk::Test::WriteText(dir / "again.txt",
                            "wait 5\nscreenshot " + (dir / "shot.png").string() + "\nquit\n");
    }

    std::string Args(const std::string& server, const std::string& size = "540x960",
                     const std::string& script = "script.txt") {
        return "--headless --size " + size + " --data-dir " + (dir / "data").string() + " --content-server " +
               server + " --script " + (dir / script).string();
    }

    // The served christmas tab and event period run from ten days ago to ten days ahead, so
    // the event's dialog shows whatever the date of the run.
    void PinChristmasAroundNow() {
        auto day = [](int offset) {
            std::time_t t = std::time(nullptr) + offset * 86400;
            std::tm local{};
            localtime_r(&t, &local);
            return fmt::format("{}/{}/{} 12:00:00 AM", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
        };
        auto tags = serverDir / "vellumink-data/my_tags.xml";
        std::string text = Vk::Test::ReadText(tags);
        auto tag = text.find("categoryId=\"6\"");
        ASSERT_NE(tag, std::string::npos);
        auto from = text.find("start_date=", tag), to = text.find('>', tag);
        ASSERT_LT(from, to);
        text.replace(from, to - from, "start_date=\"" + day(-10) + "\" end_date=\"" + day(10) + "\"");
        Vk::Test::WriteText(tags, text);
        auto configs = serverDir / "vellumink-data/my_configs.json";
        auto json = nlohmann::json::parse(Vk::Test::ReadText(configs));
        json["events"]["christmas"] = {{"start", day(-10)}, {"end", day(10)}};
        Vk::Test::WriteText(configs, json.dump(2));
    }

    Vk::Test::TempDir dir;
    fs::path serverDir;
};

TEST_F(EndToEnd, DownloadsTheCatalogueThenStartsOfflineFromTheCache) {
    std::string url;
    {
        Vk::Test::TestServer server(serverDir);
        url = server.Url();
        ProgramRun online = RunProgram(Args(url), dir / "online.log");
        ASSERT_EQ(online.exitCode, 0) << online.log;
        EXPECT_NE(online.log.find("Load Tags xml - Success"), std::string::npos) << online.log;
        EXPECT_EQ(ErrorLines(online.log), "") << "a normal start";
        EXPECT_NE(online.log.find("Load Data xml - Success"), std::string::npos);
        EXPECT_NE(online.log.find("Load Configs json - Success"), std::string::npos);
        EXPECT_NE(Vk::Test::ReadText(dir / "data/my_tags.xml").find("Served"), std::string::npos);
        EXPECT_TRUE(fs::exists(dir / "data/my_data.xml"));
        EXPECT_TRUE(fs::exists(dir / "data/my_configs.json"));
        bool previewAsked = false;
        for (const auto& path : server.RequestLog())
            previewAsked = previewAsked || path.find("/content/Previews/0/") == 0;
        EXPECT_TRUE(previewAsked);

        auto shot = ReadPng(dir / "shot.png");
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->Width(), 540);
        EXPECT_EQ(shot->Height(), 960);
        EXPECT_TRUE(Near(At(*shot, 250, 37), 249, 244, 237)) << "paper behind the top bar";
        EXPECT_TRUE(Near(At(*shot, 8, 940), 255, 253, 251)) << "the sheet under the grid";
        EXPECT_TRUE(Near(At(*shot, 33, 450), 255, 255, 255)) << "the first picture cell";
    }

    // The server is gone: the app starts offline and reads the cached (served) documents.
    fs::remove(dir / "shot.png");
    // The day's coins were collected: nothing covers the menu.
    ProgramRun offline = RunProgram(Args(url, "540x960", "again.txt"), dir / "offline.log");
    ASSERT_EQ(offline.exitCode, 0) << offline.log;
    EXPECT_NE(offline.log.find("No internet access"), std::string::npos) << offline.log;
    EXPECT_EQ(ErrorLines(offline.log), "") << "offline is no fault";
    // Every tag of the served document, the marked one included.
    std::string served = Vk::Test::ReadText(serverDir / "vellumink-data/my_tags.xml");
    size_t tagCount = 0;
    for (size_t at = served.find("<tag "); at != std::string::npos; at = served.find("<tag ", at + 1))
        ++tagCount;
    EXPECT_NE(offline.log.find(fmt::format("Deserialized Tags count = {}", tagCount)), std::string::npos)
        << offline.log;
    auto shot = ReadPng(dir / "shot.png");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(At(*shot, 33, 450), 255, 255, 255));
}

TEST_F(EndToEnd, TheTabletFormShowsThreeColumns) {
    ProgramRun run = RunProgram(Args("http://127.0.0.1:9/", "1536x2048", "tablet.txt"), dir / "tablet.log");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    auto shot = ReadPng(dir / "shot.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 1536);
    // Sheet at the sides and in the two gutters, picture cells between them.
    for (int x : {40, 532, 1016, 1500})
        EXPECT_TRUE(Near(At(*shot, x, 1000), 255, 253, 251)) << "sheet at x " << x;
    EXPECT_TRUE(Near(At(*shot, 290, 1000), 255, 255, 255)) << "the first column's cell";
    EXPECT_TRUE(Near(At(*shot, 1266, 1000), 255, 255, 255)) << "the third column's cell";
}

TEST_F(EndToEnd, ACategoryOpensItsPictureAndEscapeComesBackToTheMenu) {
    auto shot = [&](const char* name) { return (dir / name).string(); };
    // The sunflower, a free picture, is the second cell of the first page; offline, from the
    // shipped catalogue.
    Vk::Test::WriteText(dir / "round.txt", "wait 4\ntap 270 655\nwait 3\nscreenshot " + shot("menu.png") +
                                               "\ntap 400 450\nwait 3\n" + "screenshot " +
                                               shot("picture.png") + "\nkey escape\nwait 4\n" +
                                               "screenshot " + shot("back.png") + "\nquit\n");
    ProgramRun run =
        RunProgram("--headless --data-dir " + (dir / "data").string() +
                       " --content-server http://127.0.0.1:9/ --script " + (dir / "round.txt").string(),
                   dir / "round.log");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    auto menu = ReadPng(dir / "menu.png");
    auto picture = ReadPng(dir / "picture.png");
    auto back = ReadPng(dir / "back.png");
    ASSERT_TRUE(menu && picture && back);
    // The coin of the top bar's balance shows in the menu only.
    EXPECT_TRUE(Near(At(*menu, 308, 30), 249, 179, 74));
    EXPECT_TRUE(Near(At(*menu, 33, 450), 255, 255, 255));
    EXPECT_FALSE(Near(At(*picture, 308, 30), 249, 179, 74)) << "the coloring scene, not the menu";
    EXPECT_TRUE(Near(At(*back, 308, 30), 249, 179, 74)) << "the menu again";
    EXPECT_TRUE(Near(At(*back, 33, 450), 255, 255, 255));
}

// What a start keeps of the network: the downloaded documents, the remote catalogue and the
// content cache, by path.
std::map<std::string, std::string> CacheOf(const fs::path& data) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(data)) {
        std::string rel = fs::relative(e.path(), data).generic_string();
        bool cache =
            rel.starts_with("my_") || rel.starts_with("content-catalog") || rel.starts_with("content-cache/");
        if (e.is_regular_file() && cache)
            files[rel] = Vk::Test::ReadText(e.path());
    }
    return files;
}

int TemporaryFiles(const fs::path& data) {
    int n = 0;
    for (const auto& e : fs::recursive_directory_iterator(data))
        n += e.path().filename().string().find(".tmp-") != std::string::npos;
    return n;
}

TEST_F(EndToEnd, EveryNetworkFaultReachesTheMenuWithTheCacheIntact) {
    Vk::Test::TestServer server(serverDir);
    ProgramRun online = RunProgram(Args(server.Url()), dir / "online.log");
    ASSERT_EQ(online.exitCode, 0) << online.log;
    const auto cache = CacheOf(dir / "data");
    ASSERT_TRUE(cache.contains("my_tags.xml"));
    ASSERT_TRUE(cache.contains("content-catalog.json"));

    struct Fault {
        const char* name;
        std::vector<std::pair<std::string, std::string>> rules;  // path or prefix*, rule
        bool refused = false;                                    // no server at all
        bool offline = false;                                    // nothing answers
    };
    const std::string any = "/*";
    const Fault faults[] = {
        {"refused", {}, true, true},
        {"silent", {{any, R"({"mode":"hang"})"}}, false, true},
        {"trickle", {{any, R"({"mode":"trickle","bytes":1,"ms":300})"}}},
        {"404", {{any, R"({"mode":"status","status":404})"}}},
        {"500", {{any, R"({"mode":"status","status":500})"}}},
        {"cut body", {{any, R"({"mode":"cut","bytes":20})"}}},
        {"captive portal", {{any, R"({"mode":"portal"})"}}},
        {"wrong hash",
         {{"/content/catalog.hash", R"({"mode":"text","text":")" + std::string(64, '0') + "\"}"},
          {"/content/*", R"({"mode":"corrupt"})"}}},
        {"wrong size", {{"/content/*", R"({"mode":"file","file":"vellumink-data/my_tags.xml"})"}}},
        {"endless body", {{any, R"({"mode":"endless"})"}}},
        {"huge declared size", {{any, R"({"mode":"huge"})"}}},
        {"gzip bomb", {{any, R"({"mode":"gzipbomb"})"}}},
        {"redirect loop", {{any, R"({"mode":"redirect"})"}}},
    };
    std::string timings;
    for (const auto& f : faults) {
        SCOPED_TRACE(f.name);
        server.ClearRules();
        for (const auto& [path, rule] : f.rules)
            server.SetRule(path, rule);
        std::string url = f.refused ? "http://127.0.0.1:9/" : server.Url();
        std::string logName = f.name;
        std::replace(logName.begin(), logName.end(), ' ', '-');
        fs::path log = dir / (logName + ".log");
        auto started = std::chrono::steady_clock::now();
        ProgramRun run = RunProgram(
            "--headless --quit-at-menu --data-dir " + (dir / "data").string() + " --content-server " + url,
            log);
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        EXPECT_EQ(run.exitCode, 0) << run.log;
        auto shown = run.log.find("The menu shows");
        ASSERT_NE(shown, std::string::npos) << run.log;
        EXPECT_EQ(CacheOf(dir / "data"), cache) << "the cache changed";
        EXPECT_EQ(TemporaryFiles(dir / "data"), 0);
        // Offline is no fault: no error line. A server that answers wrongly is one: said.
        std::string errors = ErrorLines(run.log);
        if (f.offline)
            EXPECT_EQ(errors, "") << "offline";
        else
            EXPECT_NE(errors, "") << "a fault nobody is told about";
        std::printf("%s:\n%s", f.name, errors.c_str());
        timings += std::string(f.name) + ": " + run.log.substr(shown, run.log.find('\n', shown) - shown) +
                   fmt::format(" (run {:.1f} s)\n", took.count());
    }
    std::printf("%s", timings.c_str());
}

TEST_F(EndToEnd, AColouredPictureReturnsToItsPageAndCellThenTheProfileOpens) {
    auto shot = [&](const char* name) { return (dir / name).string(); };
    // Offline from the shipped catalogue: two swipes to the third page (Classic), its first
    // picture opened, the long-press notice put away, three regions of colour 1 painted, back.
    Vk::Test::WriteText(dir / "story.txt",
                        "wait 4\ntap 270 655\nwait 2\n"
                        "drag 450 600 90 600 0.25\nwait 1.5\ndrag 450 600 90 600 0.25\nwait 1.5\n"
                        "screenshot " +
                            shot("page.png") +
                            "\ntap 150 450\nwait 3\ntap 270 602\nwait 1\ntap 60 890\nwait 0.3\n"
                            "tap 200 300\nwait 0.3\ntap 300 400\nwait 0.3\ntap 250 500\nwait 1\n"
                            "key escape\nwait 4\nscreenshot " +
                            shot("back.png") + "\ntap 438 37\nwait 1.5\nscreenshot " + shot("profile.png") +
                            "\nquit\n");
    ProgramRun run =
        RunProgram("--headless --data-dir " + (dir / "data").string() +
                       " --content-server http://127.0.0.1:9/ --script " + (dir / "story.txt").string(),
                   dir / "story.log");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("OnPreviewClick: category Id - 0; picName - 1_color; tabName - classic"),
              std::string::npos)
        << run.log;
    auto page = ReadPng(dir / "page.png");
    auto back = ReadPng(dir / "back.png");
    auto profile = ReadPng(dir / "profile.png");
    ASSERT_TRUE(page && back && profile);
    // The handle sits behind the third tab, before and after the picture (probed above the
    // tab's title, which moves a little with the number of tabs).
    EXPECT_TRUE(Near(At(*page, 200, 282), 254, 165, 194, 30)) << "the third tab is active";
    EXPECT_TRUE(Near(At(*back, 200, 282), 254, 165, 194, 30)) << "the same page after the picture";
    // The cell shows the new snapshot (the painted sky) and its progress bar.
    EXPECT_TRUE(Near(At(*page, 60, 380), 255, 255, 255)) << "an uncoloured preview at first";
    EXPECT_TRUE(Near(At(*back, 60, 380), 227, 246, 255)) << "the painted sky in the cell";
    EXPECT_TRUE(Near(At(*back, 80, 545), 227, 81, 159)) << "the progress bar";
    EXPECT_TRUE(Near(At(*profile, 270, 20), 252, 226, 236)) << "the profile's header";
}

TEST_F(EndToEnd, AnOnlinePictureIsDownloadedFromItsCellThenOpens) {
    auto shot = [&](const char* name) { return (dir / name).string(); };
    // The served catalogue lists the online mandala_flame first on the Classic page.
    auto data = serverDir / "vellumink-data/my_data.xml";
    std::string xml = Vk::Test::ReadText(data);
    auto at = xml.find("name=\"classic\"", xml.find("<picture name=\"mandala_flame\""));
    ASSERT_NE(at, std::string::npos);
    auto order = xml.find("order=\"", at) + 7;
    xml.replace(order, xml.find('"', order) - order, "-1");
    Vk::Test::WriteText(data, xml);
    Vk::Test::TestServer server(serverDir);
    // Slow enough that the download dialog is seen at work.
    const std::string asset = "/content/0/mandala_flame.asset";
    server.SetRule(asset, R"({"mode":"trickle","bytes":20000,"ms":200})");
    // The dialogs put away, the Classic page, its first cell opened, the long-press notice put
    // away, back to the menu.
    Vk::Test::WriteText(
        dir / "online.txt",
        "wait 4\nscreenshot " + shot("coins.png") + "\ntap 270 655\nwait 2.5\nscreenshot " +
            shot("christmas.png") + "\ntap 461 303\nwait 1\ntap 284 297\nwait 2\nscreenshot " +
            shot("page.png") + "\ntap 150 450\nwait 0.8\nscreenshot " + shot("download.png") +
            "\nwait 14\nscreenshot " + shot("picture.png") +
            "\ntap 270 602\nwait 1\nkey escape\nwait 4\nscreenshot " + shot("back.png") + "\nquit\n");
    ProgramRun run = RunProgram(Args(server.Url(), "540x960", "online.txt"), dir / "online.log");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("LogEventDialogWasShowed - christmas"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("OnPreviewClick: category Id - 0; picName - mandala_flame; tabName - classic"),
              std::string::npos)
        << run.log;
    auto log = server.RequestLog();
    EXPECT_NE(std::find(log.begin(), log.end(), asset), log.end());
    // The picture's files are in the content cache as served, and opening it made its
    // snapshot and its record.
    EXPECT_EQ(Vk::Test::ReadText(dir / "data/content-cache/0/mandala_flame.asset"),
              Vk::Test::ReadText(serverDir / "content/0/mandala_flame.asset"));
    EXPECT_TRUE(fs::exists(dir / "data/content-cache/0/mandala_flame.txt"));
    EXPECT_TRUE(fs::exists(dir / "data/0/mandala_flame.png"));
    EXPECT_NE(Vk::Test::ReadText(dir / "data/cdata.cd").find("mandala_flame"), std::string::npos);
    EXPECT_EQ(TemporaryFiles(dir / "data"), 0);
    // The coloring scene started the picture.
    std::string analytics = Vk::Test::ReadText(dir / "data/analytics.jsonl");
    EXPECT_NE(analytics.find(R"("event":"christmas_dialog_showed")"), std::string::npos) << analytics;
    EXPECT_NE(analytics.find(R"("pic_name":"mandala_flame","pic_type":"Free","place":"classic")"),
              std::string::npos)
        << analytics;

    auto coins = ReadPng(dir / "coins.png");
    auto christmas = ReadPng(dir / "christmas.png");
    auto page = ReadPng(dir / "page.png");
    auto download = ReadPng(dir / "download.png");
    auto picture = ReadPng(dir / "picture.png");
    auto back = ReadPng(dir / "back.png");
    ASSERT_TRUE(coins && christmas && page && download && picture && back);
    // One dialog at a time: the coin, then the snowflake's disc where the coin was.
    EXPECT_TRUE(Near(At(*coins, 270, 400), 229, 146, 20, 30)) << "the day's coin";
    EXPECT_TRUE(Near(At(*christmas, 300, 330), 224, 244, 247, 20)) << "the christmas dialog";
    EXPECT_TRUE(Near(At(*christmas, 270, 655), 255, 255, 255)) << "no coins dialog under it";
    EXPECT_TRUE(Near(At(*page, 228, 282), 254, 165, 194, 30)) << "the Classic tab is active";
    // The download dialog's panel over the darkened menu, then the coloring scene.
    EXPECT_TRUE(Near(At(*download, 120, 420), 255, 255, 255)) << "the download dialog's panel";
    EXPECT_TRUE(Near(At(*download, 236, 360), 233, 229, 253, 25)) << "the download dialog's icon";
    EXPECT_FALSE(Near(At(*picture, 308, 30), 249, 179, 74)) << "the coloring scene, not the menu";
    EXPECT_TRUE(Near(At(*back, 308, 30), 249, 179, 74)) << "the menu again";
}

}  // namespace
