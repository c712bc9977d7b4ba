/*
 * Builds the surroundings of a remote-content test and takes them down again: a local HTTP server
 * over a temporary folder, an application with its web client, and static state set back to its
 * defaults. A fixture inherits RemoteTestBase, adds its own files under server.Root(), and then
 * drives everything through Pump, since requests make progress while the application is stepped.
 * The documents are constants, so tests can also parse them directly without a server.
 */
#pragma once
// What the remote-content tests share: a content server folder with the documents, the
// probe file and previews, a fresh data folder, and a clean session state.

#include <string>

#include "engine/core/Core.h"
#include "engine/net/Net.h"
#include "engine/storage/DataFolder.h"
#include "src/configs/GameConfig.h"
#include "src/struct/GameSessionData.h"
#include "tests/server/Pump.h"
#include "tests/server/TestServer.h"
#include "tests/support/TestSupport.h"

namespace Vellumink::Remote::Test {

// birds stands at position 2, counted from 0, but carries categoryId 3. The updater's set of
// downloaded tabs reports it as 2, so the order of the tags matters to the tests.
inline const char* TagsXml = R"(<tags>
  <tag en="Classic" categoryId="0">classic</tag>
  <tag en="Flowers" categoryId="1" main="true">flowers</tag>
  <tag en="Birds" categoryId="3">birds</tag>
</tags>)";

// The tests depend on these details: six pictures in all, 1_color as the one not online, owl under
// two tags, and heron under the first tag and one that does not exist.
inline const char* DataXml = R"(<data>
  <picture name="1_color" category="0" type="Free"><tags><tag name="classic" order="1"/></tags></picture>
  <picture name="owl" category="3" type="Free" online="true"><tags><tag name="birds" order="1"/><tag name="flowers" order="2"/></tags></picture>
  <picture name="heron" category="3" type="Ads" online="true"><tags><tag name="classic" order="2"/><tag name="nowhere" order="1"/></tags></picture>
  <picture name="fox" category="3" type="Free" online="true"><tags><tag name="birds" order="3"/></tags></picture>
  <picture name="cat" category="3" type="Free" online="true"><tags><tag name="birds" order="4"/></tags></picture>
  <picture name="painted" category="3" type="Free" online="true"><tags><tag name="birds" order="5"/></tags></picture>
</data>)";

inline const char* ConfigsJson = R"({"market_version": "12", "events": {}})";

class RemoteTestBase {
protected:
    RemoteTestBase() : server(MakeServerFolder(dir)) {
        Engine::DataFolder::Set(dir / "data");
        Struct::GameSessionData::ResetForTesting();
        Configs::GameConfig::SetActive(nullptr);
    }
    // Repeats the resets because a failed ASSERT leaves a test early, before its own cleanup
    // lines.
    ~RemoteTestBase() {
        Configs::GameConfig::SetActive(nullptr);
        Struct::GameSessionData::ResetForTesting();
        Engine::DataFolder::Reset();
    }

    static std::filesystem::path MakeServerFolder(Vk::Test::TempDir& dir) {
        auto root = dir / "server";
        Vk::Test::WriteText(root / "vellumink-data/internet_checker.txt", "ok\n");
        Vk::Test::WriteText(root / "docs/my_tags.xml", TagsXml);
        Vk::Test::WriteText(root / "docs/my_data.xml", DataXml);
        Vk::Test::WriteText(root / "docs/my_configs.json", ConfigsJson);
        return root;
    }

    // The inner server is destroyed at the end of its block, which leaves a port number that was
    // valid a moment ago and on which that server no longer listens.
    std::string DeadUrl() {
        int port = 0;
        {
            Vk::Test::TestServer stopped(dir.Path());
            port = stopped.Port();
        }
        return "http://127.0.0.1:" + std::to_string(port) + "/";
    }

    // The path must match in full, including the leading slash; wildcards work in server rules but
    // not here.
    int Requests(const std::string& path) const {
        int n = 0;
        for (auto& p : server.RequestLog())
            n += p == path;
        return n;
    }

    // Gives up after a limit in real seconds and then returns false, so callers wrap it in
    // ASSERT_TRUE.
    bool Pump(const std::function<bool()>& done, double realSeconds = 10) {
        return Vk::Test::PumpUntil(app, done, realSeconds);
    }

    // dir must stay ahead of server: members are initialized in this order, and the server's
    // initializer fills the folder through dir.
    Vk::Test::TempDir dir;
    Vk::Test::TestServer server;
    Engine::Application app;
    Engine::WebClient client{app};
    Engine::World& world = app.GetWorld();
};

}  // namespace Vellumink::Remote::Test
