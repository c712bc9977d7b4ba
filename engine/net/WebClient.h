#pragma once
// WebClient: runs web requests on libcurl's multi interface without blocking. It is a system
// of the Application (FramePhase::Network): once per frame it moves every transfer on and
// completes the requests that ended, on the main thread. Only http and https are allowed.
// One client is current at a time (the latest created); destroying it aborts what runs.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/net/WebRequest.h"

namespace Engine {

class WebClient {
public:
    explicit WebClient(Application& app);
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    static WebClient* Current();

    WebRequest Get(std::string url, WebRequestOptions options = {});

    // Moves transfers on and completes finished requests; the frame system calls this.
    void Poll();
    // Waits at most `milliseconds` for network activity (for tools and tests driving the loop).
    void WaitForActivity(int milliseconds);
    int ActiveCount() const { return static_cast<int>(_active.size()); }

private:
    friend class WebRequest;
    void Abort(const std::shared_ptr<detail::WebRequestState>& s);
    void Finish(const std::shared_ptr<detail::WebRequestState>& s, int curlCode);
    void ReleaseTransfer(detail::WebRequestState& s);

    Application& _app;
    Application::SystemId _system = 0;
    void* _multi = nullptr;
    std::vector<std::shared_ptr<detail::WebRequestState>> _active;
    WebClient* _previous = nullptr;
};

}  // namespace Engine
