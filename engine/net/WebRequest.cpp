/*
 * Connects request handles to the client that runs them, and gives callers an already completed
 * request when no client exists.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Log.h"
#include "engine/net/WebClient.h"

namespace Engine {

const char* ToString(WebResult result) {
    switch (result) {
        case WebResult::Success:
            return "Success";
        case WebResult::NetworkError:
            return "NetworkError";
        case WebResult::HttpError:
            return "HttpError";
        case WebResult::Timeout:
            return "Timeout";
    }
    return "?";
}

WebRequest WebRequest::Get(std::string url, WebRequestOptions options) {
    if (auto* client = WebClient::Current())
        return client->Get(std::move(url), options);
    Log::Error("WebRequest: no WebClient exists; cannot get {}", url);
    auto s = std::make_shared<detail::WebRequestState>();
    s->url = url;
    s->operation.Complete(WebResponse{url, WebResult::NetworkError, 0, "No web client", {}});
    return WebRequest(std::move(s));
}

// Does nothing on an empty handle or a finished request. ReleaseTransfer clears the client
// pointer, so a handle kept after its transfer ended never reaches the client.
void WebRequest::Abort() {
    if (_s && _s->client && !_s->operation.IsDone())
        _s->client->Abort(_s);
}

}  // namespace Engine
