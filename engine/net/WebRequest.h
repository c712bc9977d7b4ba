#pragma once
// WebRequest: a handle to one GET request run by the WebClient. Copies share the request.
// Its operation always completes (never fails), so the status and error text of a failed
// request can be read: check `response.Ok()` or `response.result`.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"
#include "engine/net/WebResponse.h"

namespace Engine {

struct WebRequestOptions {
    // Whole-request time limit on the real clock; 0 means none.
    double timeoutSeconds = 0;
    // A larger body (as received, after any decompression) ends the request with a network
    // error, so a hostile server can fill neither memory nor disk; a larger announced length
    // ends it before the body comes.
    std::uint64_t maxBodyBytes = 16ull * 1024 * 1024;
    // When set, the body goes to this function piece by piece as it arrives, and the
    // response's body stays empty; returning false ends the request with a network error.
    std::function<bool(std::string_view bytes)> onBody;
};

class WebClient;

namespace detail {
// Shared by the handles and the client; the transfer itself is owned by the client.
struct WebRequestState {
    std::string url;
    WebRequestOptions options;
    AsyncOperation<WebResponse> operation;
    std::string body;
    std::string statusLine;  // the last "HTTP/..." line, for the error text
    std::uint64_t bytesDone = 0;
    std::int64_t bytesTotal = -1;
    bool tooLarge = false;
    bool refusedBySink = false;
    void* easy = nullptr;  // the transfer while it runs
    WebClient* client = nullptr;
};
}  // namespace detail

class WebRequest {
public:
    WebRequest() = default;

    // Starts a GET on the current WebClient; without one, completes at once with a network error.
    static WebRequest Get(std::string url, WebRequestOptions options = {});

    bool Valid() const { return static_cast<bool>(_s); }
    bool IsDone() const { return _s && _s->operation.IsDone(); }
    const AsyncOperation<WebResponse>& Operation() const { return _s->operation; }
    // Valid once done.
    const WebResponse& Response() const { return _s->operation.Result(); }

    // Progress: bytes of the body received, and the announced total (-1 while unknown).
    std::uint64_t BytesDone() const { return _s ? _s->bytesDone : 0; }
    std::int64_t BytesTotal() const { return _s ? _s->bytesTotal : -1; }

    // Stops the request; it completes with a network error "Request aborted".
    void Abort();

    AsyncOperation<WebResponse>::Awaiter operator co_await() const noexcept {
        return _s->operation.operator co_await();
    }

private:
    friend class WebClient;
    explicit WebRequest(std::shared_ptr<detail::WebRequestState> s) : _s(std::move(s)) {}
    std::shared_ptr<detail::WebRequestState> _s;
};

}  // namespace Engine
