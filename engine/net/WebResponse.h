#pragma once
// WebResponse: what a finished web request brought back.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

enum class WebResult {
    Success,       // a 2xx/3xx answer with its whole body
    NetworkError,  // no connection, a refused or cut connection, a body cut short, aborted
    HttpError,     // the server answered with status 400 or above (the body is kept)
    Timeout,       // the time limit passed before the answer was complete
};

const char* ToString(WebResult result);

struct WebResponse {
    std::string url;
    WebResult result = WebResult::NetworkError;
    long status = 0;    // HTTP status, 0 when no answer came
    std::string error;  // empty on success; otherwise says what went wrong
    std::string body;   // the raw bytes as received

    bool Ok() const { return result == WebResult::Success; }
    std::string_view Text() const { return body; }
    std::span<const std::uint8_t> Bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
    }
};

}  // namespace Engine
