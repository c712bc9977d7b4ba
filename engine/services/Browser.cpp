/*
 * Screens a web address, records it and hands it to the desktop's xdg-open. A refused address
 * leaves only a warning, while an accepted one goes into the in-memory list and opened_urls.jsonl
 * before any launch is tried. With launching off, or no xdg-open on the PATH, the address is only
 * logged, and that still counts as success.
 */
#include "engine/services/Browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/services/ServicesFolder.h"

extern char** environ;

namespace Engine {

Browser& Browser::Current() {
    return Application::Current().Use<Browser>();
}

bool Browser::IsSafeUrl(const std::string& url) {
    bool schemeOk =
        url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 || url.rfind("mailto:", 0) == 0;
    if (!schemeOk || url.size() > 2048)
        return false;
    // As plain signed chars, UTF-8 bytes from 0x80 up would be negative and fail the test against
    // 0x20.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

namespace {
bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path)
        return false;
    std::string p(path);
    std::size_t start = 0;
    while (start <= p.size()) {
        auto end = p.find(':', start);
        // For "/usr/bin:/bin" the first turn takes 8 characters and moves start to 9; the second
        // finds no colon and takes the rest.
        std::string dir = p.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::error_code ec;
        if (!dir.empty() && std::filesystem::exists(std::filesystem::path(dir) / program, ec))
            return true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}
}  // namespace

bool Browser::OpenUrl(const std::string& url) {
    if (!IsSafeUrl(url)) {
        Log::Warning("Browser: refused to open '{}'", url);
        return false;
    }
    _opened.push_back(url);
    AppendJsonLine("opened_urls.jsonl", {{"url", url}});
    if (!_launch || !OnPath("xdg-open")) {
        Log::Info("Browser: open {}", url);
        return true;
    }
    // The address is one argument of its own: no shell ever sees it.
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("Browser: xdg-open could not start for '{}'", url);
        return false;
    }
    return true;
}

void Browser::OpenAppSettings() {
    AppendJsonLine("opened_urls.jsonl", {{"url", "app-settings:"}});
    Log::Info("Browser: the app's settings page was asked for");
}

}  // namespace Engine
