#pragma once
// TestServer: starts tests/server/content_server.py on 127.0.0.1 on a free port, serving a
// folder, and stops it when destroyed. Rules make a path misbehave (see the script's help);
// the request log lists every path asked for.

#include <filesystem>
#include <string>
#include <vector>

namespace Vk::Test {

class TestServer {
public:
    explicit TestServer(std::filesystem::path root);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    int Port() const { return _port; }
    // "http://127.0.0.1:<port>/" followed by path (no leading slash needed).
    std::string Url(const std::string& path = "") const;
    const std::filesystem::path& Root() const { return _root; }

    // Rules, as JSON text of one rule object: SetRule("/a.txt", R"({"mode":"status","status":500})").
    void SetRule(const std::string& path, const std::string& ruleJson);
    void ClearRules();

    std::vector<std::string> RequestLog() const;
    void ClearRequestLog();

private:
    void WriteRules();

    std::filesystem::path _root;
    std::filesystem::path _work;
    std::vector<std::pair<std::string, std::string>> _rules;
    int _pid = -1;
    int _stdin = -1;
    int _port = 0;
};

}  // namespace Vk::Test
