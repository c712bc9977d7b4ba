#pragma once
// Small helpers shared by the remote-content components.

#include <string>
#include <string_view>

#include "engine/net/WebRequest.h"

namespace Vellumink::Remote {

// base + "/" + path with exactly one slash between them.
inline std::string JoinUrl(std::string_view base, std::string_view path) {
    std::string url(base);
    if (!url.empty() && url.back() != '/')
        url += '/';
    while (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    url += path;
    return url;
}

// Releases a request when the sequence that made it ends, also when it is stopped early.
struct AbortOnExit {
    Engine::WebRequest request;
    ~AbortOnExit() { request.Abort(); }
};

}  // namespace Vellumink::Remote
