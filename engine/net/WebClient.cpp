/*
 * Runs HTTP GET transfers as libcurl easy handles on one multi handle, driven from the
 * application's network phase. Get fills a shared state, gives curl raw pointers to it and keeps
 * an owning pointer in _active. Poll then moves the transfers on, and curl calls OnBody, OnHeader
 * and OnProgress to fill that state. Ended transfers go through Finish, which turns curl's code
 * and the state's flags into a WebResponse. Finish and Abort both release the easy handle and
 * leave _active before completing the operation, so its callbacks see a client that no longer
 * holds the request.
 */
#include "engine/net/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cassert>
#include <mutex>
#include <string_view>

#include "engine/core/Log.h"

namespace Engine {

namespace {

// The latest client created; each client keeps the one before it in _previous.
WebClient* gCurrent = nullptr;

CURLM* Multi(void* m) {
    return static_cast<CURLM*>(m);
}

// Receives the body after curl has decoded it, so the limit counts decompressed bytes. The check
// comes before anything is stored: with a limit of 1000 and 900 bytes done, a piece of 100 passes
// and a piece of 101 is dropped whole. The flag set before returning 0 lets Finish tell the cause.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* s = static_cast<detail::WebRequestState*>(user);
    size_t n = size * count;
    if (s->bytesDone + n > s->options.maxBodyBytes) {
        s->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    if (s->options.onBody) {
        if (!s->options.onBody(std::string_view(data, n))) {
            s->refusedBySink = true;
            return 0;
        }
    } else {
        s->body.append(data, n);
    }
    s->bytesDone += n;
    return n;
}

// curl passes one complete header line per call, without a terminating zero. After a redirect a
// new status line replaces the earlier one, so the final answer's line remains.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* s = static_cast<detail::WebRequestState*>(user);
    size_t n = size * count;
    std::string_view line(data, n);
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            line.remove_suffix(1);
        s->statusLine = std::string(line);
    }
    return n;
}

// A total of 0 means no length is known yet, so bytesTotal keeps its -1. Returning nonzero would
// abort the transfer.
int OnProgress(void* user, curl_off_t total, curl_off_t done, curl_off_t, curl_off_t) {
    auto* s = static_cast<detail::WebRequestState*>(user);
    if (total > 0) {
        s->bytesTotal = total;
        s->operation.SetProgress(static_cast<float>(std::min<double>(1.0, double(done) / double(total))));
    }
    return 0;
}

}  // namespace

WebClient::WebClient(Application& app) : _app(app), _previous(gCurrent) {
    static std::once_flag once;
    // libcurl's global setup is needed once per process, however many clients are created.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    _multi = curl_multi_init();
    assert(_multi && "curl_multi_init failed");
    _system = _app.AddSystem(FramePhase::Network, [this] { Poll(); });
    gCurrent = this;
}

WebClient::~WebClient() {
    // The system's lambda captures this, so it must not outlive the client.
    _app.RemoveSystem(_system);
    // Abort erases from _active, so the loop walks a copy.
    auto active = _active;
    for (auto& s : active)
        Abort(s);
    curl_multi_cleanup(Multi(_multi));
    if (gCurrent == this)
        gCurrent = _previous;
}

WebClient* WebClient::Current() {
    return gCurrent;
}

WebRequest WebClient::Get(std::string url, WebRequestOptions options) {
    auto s = std::make_shared<detail::WebRequestState>();
    s->url = std::move(url);
    s->options = options;
    s->client = this;

    CURL* easy = curl_easy_init();
    if (!easy) {
        s->operation.Complete(
            WebResponse{s->url, WebResult::NetworkError, 0, "Cannot create a transfer", {}});
        return WebRequest(s);
    }
    curl_easy_setopt(easy, CURLOPT_URL, s->url.c_str());
    // These raw pointers stay valid because _active shares ownership of the state until
    // ReleaseTransfer has run.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, s.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, s.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, s.get());
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, s.get());
    // curl calls the progress function only when this option is 0.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Addresses come from settings and downloaded documents: never let one reach local files.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // The option takes a signed 64-bit value, hence the cap. It refuses a body by its announced
    // length; OnBody catches one that announces none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(std::min<std::uint64_t>(options.maxBodyBytes, INT64_MAX)));
    if (options.timeoutSeconds > 0) {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000.0));
    }
    s->easy = easy;
    if (curl_multi_add_handle(Multi(_multi), easy) != CURLM_OK) {
        ReleaseTransfer(*s);
        s->operation.Complete(
            WebResponse{s->url, WebResult::NetworkError, 0, "Cannot start the transfer", {}});
        return WebRequest(s);
    }
    _active.push_back(s);
    // Transfers move only when a frame runs Poll, so ask for one.
    _app.RequestRedraw();
    return WebRequest(s);
}

void WebClient::Poll() {
    if (_active.empty())
        return;
    int running = 0;
    curl_multi_perform(Multi(_multi), &running);

    // Collect first: completing a request runs callbacks that may start new requests.
    std::vector<std::pair<std::shared_ptr<detail::WebRequestState>, int>> finished;
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(Multi(_multi), &queued)) {
        if (msg->msg != CURLMSG_DONE)
            continue;
        auto it = std::find_if(_active.begin(), _active.end(),
                               [&](const auto& s) { return s->easy == msg->easy_handle; });
        if (it == _active.end())
            continue;
        // curl's message does not survive removal of its handle, so the code is copied here. The
        // shared pointer keeps the state alive even if an earlier callback aborts the request.
        finished.emplace_back(*it, static_cast<int>(msg->data.result));
    }
    for (auto& [s, code] : finished)
        Finish(s, code);
    // Transfers in flight are polled frame by frame.
    if (!_active.empty())
        _app.RequestRedraw();
}

void WebClient::WaitForActivity(int milliseconds) {
    if (_active.empty())
        return;
    int fds = 0;
    curl_multi_poll(Multi(_multi), nullptr, 0, milliseconds, &fds);
}

void WebClient::Finish(const std::shared_ptr<detail::WebRequestState>& s, int curlCode) {
    // An earlier request's callback in the same poll may have aborted this one.
    if (!s->easy || s->operation.IsDone())
        return;
    auto code = static_cast<CURLcode>(curlCode);
    WebResponse r;
    r.url = s->url;
    // Must be read before ReleaseTransfer frees the handle.
    curl_easy_getinfo(static_cast<CURL*>(s->easy), CURLINFO_RESPONSE_CODE, &r.status);
    if (code == CURLE_OK) {
        if (r.status >= 400) {
            r.result = WebResult::HttpError;
            r.error = s->statusLine.empty() ? "HTTP error " + std::to_string(r.status) : s->statusLine;
        } else {
            r.result = WebResult::Success;
        }
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        r.result = WebResult::Timeout;
        r.error = "Request timeout";
    } else if (s->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        // Tested before the general case because a stop from OnBody arrives as curl's plain write
        // error, whose text would not give the reason.
        r.result = WebResult::NetworkError;
        r.error = "Response body larger than " + std::to_string(s->options.maxBodyBytes) + " bytes";
    } else if (s->refusedBySink) {
        r.result = WebResult::NetworkError;
        r.error = "The response body could not be stored";
    } else {
        r.result = WebResult::NetworkError;
        r.error = curl_easy_strerror(code);
    }
    r.body = std::move(s->body);
    // Brings progress to the end even when no length was announced.
    if (r.result == WebResult::Success)
        s->operation.SetProgress(1.0f);
    ReleaseTransfer(*s);
    std::erase(_active, s);
    s->operation.Complete(std::move(r));
}

void WebClient::Abort(const std::shared_ptr<detail::WebRequestState>& s) {
    if (s->operation.IsDone())
        return;
    ReleaseTransfer(*s);
    std::erase(_active, s);
    s->operation.Complete(WebResponse{s->url, WebResult::NetworkError, 0, "Request aborted", {}});
}

// Clearing easy makes a second call harmless and tells Finish that the transfer is gone. The
// handle must leave the multi handle before it is cleaned up.
void WebClient::ReleaseTransfer(detail::WebRequestState& s) {
    if (!s.easy)
        return;
    curl_multi_remove_handle(Multi(_multi), static_cast<CURL*>(s.easy));
    curl_easy_cleanup(static_cast<CURL*>(s.easy));
    s.easy = nullptr;
    s.client = nullptr;
}

}  // namespace Engine
