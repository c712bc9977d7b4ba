/*
 * Runs the server script as a child process and talks to it through pipes and files. The
 * constructor spawns it and waits for the port on its output; after that, rules go to it as a JSON
 * file and requests come back as a log file, both in a private work folder. The whole rule list is
 * kept in memory and written out on each change. The destructor stops the child before it deletes
 * the folder.
 */
#include "tests/server/TestServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace Vk::Test {

namespace fs = std::filesystem;

TestServer::TestServer(fs::path root) : _root(std::move(root)) {
    std::random_device rd;
    _work = fs::temp_directory_path() / ("vk-server-" + std::to_string(rd()) + std::to_string(getpid()));
    fs::create_directories(_work);

    // The child reads its standard input from the first pipe and writes its standard output to the
    // second.
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0)
        throw std::runtime_error("TestServer: pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    // The child drops its copies of the parent's ends; holding the write end of its own input, it
    // could never see that input close.
    posix_spawn_file_actions_addclose(&actions, in[1]);
    posix_spawn_file_actions_addclose(&actions, out[0]);

    std::string python = VK_PYTHON, script = VK_TEST_SERVER_SCRIPT, rootArg = _root.string();
    std::string rules = (_work / "rules.json").string(), log = (_work / "requests.log").string();
    std::vector<std::string> args = {python, script, "--root", rootArg, "--rules", rules, "--log", log};
    std::vector<char*> argv;
    // The pointers refer into args, which must be complete by now and stay unchanged until the
    // spawn.
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, python.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must close the child's ends, or the read below would not report end of file when
    // the child exits early.
    close(in[0]);
    close(out[1]);
    if (rc != 0) {
        close(in[1]);
        close(out[0]);
        throw std::runtime_error("TestServer: cannot start " + python);
    }
    _pid = pid;
    _stdin = in[1];

    // The first line is "PORT <n>".
    std::string line;
    // Output may arrive in pieces, so chunks are joined until a newline appears. Each wait lasts
    // at most ten seconds; a timeout, error or end of file leaves the loop and the prefix check
    // decides.
    pollfd pfd{out[0], POLLIN, 0};
    while (line.find('\n') == std::string::npos) {
        if (poll(&pfd, 1, 10000) <= 0)
            break;
        char buf[64];
        ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0)
            break;
        line.append(buf, static_cast<size_t>(n));
    }
    close(out[0]);
    if (line.rfind("PORT ", 0) != 0)
        throw std::runtime_error("TestServer: no port from the server: " + line);
    // For "PORT 8080" the number starts at index 5, and stoi stops at the newline.
    _port = std::stoi(line.substr(5));
}

TestServer::~TestServer() {
    if (_stdin >= 0)
        close(_stdin);
    if (_pid > 0) {
        kill(_pid, SIGTERM);
        int status = 0;
        // Reaps the child, so that it is gone before its files are removed.
        waitpid(_pid, &status, 0);
    }
    std::error_code ec;
    fs::remove_all(_work, ec);
}

// "/a.txt" and "a.txt" give the same address.
std::string TestServer::Url(const std::string& path) const {
    std::string p = path;
    if (!p.empty() && p.front() == '/')
        p.erase(0, 1);
    return "http://127.0.0.1:" + std::to_string(_port) + "/" + p;
}

// Keeps one entry per path: a second rule for a path replaces the first, and a new path is
// appended.
void TestServer::SetRule(const std::string& path, const std::string& ruleJson) {
    for (auto& r : _rules) {
        if (r.first == path) {
            r.second = ruleJson;
            WriteRules();
            return;
        }
    }
    _rules.emplace_back(path, ruleJson);
    WriteRules();
}

void TestServer::ClearRules() {
    _rules.clear();
    WriteRules();
}

// Joins the entries into one object keyed by path. Both parts are inserted without escaping, so a
// path must not contain quotes and the rule must already be valid JSON.
void TestServer::WriteRules() {
    std::ostringstream json;
    json << "{";
    for (size_t i = 0; i < _rules.size(); ++i) {
        json << (i ? "," : "") << "\"" << _rules[i].first << "\":" << _rules[i].second;
    }
    json << "}";
    // Written beside and renamed, so the server never reads half a file.
    fs::path tmp = _work / "rules.json.tmp";
    {
        // The inner scope closes and flushes the stream before the rename.
        std::ofstream out(tmp, std::ios::binary);
        out << json.str();
    }
    fs::rename(tmp, _work / "rules.json");
}

// One element per log line; without a log file the list is empty.
std::vector<std::string> TestServer::RequestLog() const {
    std::vector<std::string> lines;
    std::ifstream in(_work / "requests.log");
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void TestServer::ClearRequestLog() {
    std::error_code ec;
    fs::remove(_work / "requests.log", ec);
}

}  // namespace Vk::Test
