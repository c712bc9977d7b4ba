/*
 * Turns events and user properties into JSON objects and appends them to one shared file, told
 * apart by their keys.
 */
#include "engine/services/Analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/services/ServicesFolder.h"

namespace Engine {

namespace {
// Visiting the variant keeps the value's own type, so true stays a JSON boolean.
nlohmann::json ToJson(const AnalyticsValue& v) {
    return std::visit([](const auto& x) { return nlohmann::json(x); }, v);
}
}  // namespace

Analytics& Analytics::Current() {
    return Application::Current().Use<Analytics>();
}

void Analytics::LogEvent(const std::string& name, const AnalyticsParams& params) {
    ++_events;
    // Starting from an object makes an event without parameters write {} instead of null.
    nlohmann::json p = nlohmann::json::object();
    for (const auto& [k, v] : params)
        p[k] = ToJson(v);
    AppendJsonLine("analytics.jsonl", {{"event", name}, {"params", p}});
}

void Analytics::SetUserProperty(const std::string& name, const AnalyticsValue& value) {
    AppendJsonLine("analytics.jsonl", {{"property", name}, {"value", ToJson(value)}});
}

}  // namespace Engine
