/*
 * Sends each line, under one mutex, to the live captures and, from the minimum level up, to
 * standard error. The captures form a chain through _previous with gCapture at its newest end, so
 * a nested capture and those around it record the same line.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace Engine {

namespace {
LogCapture* gCapture = nullptr;
LogLevel gMinimum = LogLevel::Info;
// Long work off the frame thread (a picture import) logs too.
std::mutex gWriteMutex;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    const std::lock_guard lock(gWriteMutex);
    // Runs before the level test, so a capture also holds lines too minor to print.
    for (LogCapture* c = gCapture; c != nullptr; c = c->_previous) {
        c->_entries.push_back({level, std::string(text)});
    }
    if (level >= gMinimum) {
        // A string_view need not end in a zero, so %.*s is given its length, as the int it
        // expects.
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    }
}

void Log::SetMinimumLevel(LogLevel level) {
    gMinimum = level;
}

LogCapture::LogCapture() : _previous(gCapture) {
    gCapture = this;
}

LogCapture::~LogCapture() {
    // Captures are strictly nested (RAII), so the newest is always the one ending.
    gCapture = _previous;
}

bool LogCapture::Contains(std::string_view fragment) const {
    // An empty fragment matches the first entry, so it asks whether anything was logged.
    for (const auto& e : _entries) {
        if (e.text.find(fragment) != std::string::npos)
            return true;
    }
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& e : _entries) {
        if (e.level == level && e.text.find(fragment) != std::string::npos)
            return true;
    }
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& e : _entries)
        n += e.level == level ? 1 : 0;
    return n;
}

}  // namespace Engine
