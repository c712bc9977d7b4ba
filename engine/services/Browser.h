#pragma once
// Opening a web address with the system, and the app's settings page.

#include <string>
#include <vector>

namespace Engine {

class Application;

class Browser {
public:
    explicit Browser(Application&) {}
    static Browser& Current();

    // Only http, https and mailto addresses without spaces or control characters are
    // opened; anything else is refused with a warning. Returns whether it was handed on.
    bool OpenUrl(const std::string& url);
    void OpenAppSettings();
    // Every address handed on (or that would have been, without xdg-open).
    const std::vector<std::string>& Opened() const { return _opened; }
    // Tests turn the real launch off.
    void SetLaunchEnabled(bool enabled) { _launch = enabled; }

    static bool IsSafeUrl(const std::string& url);

private:
    std::vector<std::string> _opened;
    bool _launch = true;
};

}  // namespace Engine
