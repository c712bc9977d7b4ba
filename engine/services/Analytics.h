#pragma once
// Product analytics: events with parameters and user properties, as JSON lines in
// <data>/analytics.jsonl ({"event": name, "params": {…}} or {"property": name, "value": …}).

#include <map>
#include <string>
#include <variant>

namespace Engine {

class Application;

using AnalyticsValue = std::variant<std::string, long long, double, bool>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

class Analytics {
public:
    explicit Analytics(Application&) {}
    static Analytics& Current();

    void LogEvent(const std::string& name, const AnalyticsParams& params = {});
    void SetUserProperty(const std::string& name, const AnalyticsValue& value);
    int EventCount() const { return _events; }

private:
    int _events = 0;
};

}  // namespace Engine
