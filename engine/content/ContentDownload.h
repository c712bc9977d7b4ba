#pragma once
// ContentDownload: a download of one key into the content store's cache, with its progress.
// It completes with the number of bytes fetched (0 when the key ships with the app or was
// cached already), or fails with the reason; a failed download leaves nothing in the cache.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/net/WebRequest.h"

namespace Engine {

class ContentDownload {
public:
    ContentDownload() = default;

    bool Valid() const { return static_cast<bool>(_s); }
    bool IsDone() const { return _s && _s->operation.IsDone(); }
    bool Succeeded() const { return _s && _s->operation.Succeeded(); }
    const std::string& Error() const { return _s->operation.Error(); }
    const AsyncOperation<std::uint64_t>& Operation() const { return _s->operation; }

    // Bytes received so far and the total from the catalogue.
    std::uint64_t BytesDone() const;
    std::uint64_t BytesTotal() const { return _s ? _s->total : 0; }
    // 0 … 1; 1 once it succeeded.
    float Progress() const;

    // Lets go of the download; it carries on for other holders and for the cache.
    void Release() { _s.reset(); }

    AsyncOperation<std::uint64_t>::Awaiter operator co_await() const noexcept {
        return _s->operation.operator co_await();
    }

    // For the store.
    struct State {
        std::string key;
        AsyncOperation<std::uint64_t> operation;
        WebRequest request;
        std::uint64_t total = 0;
    };
    explicit ContentDownload(std::shared_ptr<State> s) : _s(std::move(s)) {}

private:
    std::shared_ptr<State> _s;
};

inline std::uint64_t ContentDownload::BytesDone() const {
    if (!_s)
        return 0;
    if (_s->operation.Succeeded())
        return _s->total;
    return _s->request.Valid() ? _s->request.BytesDone() : 0;
}

inline float ContentDownload::Progress() const {
    if (!_s)
        return 0;
    if (_s->operation.Succeeded())
        return 1;
    if (_s->total == 0)
        return 0;
    return static_cast<float>(static_cast<double>(BytesDone()) / static_cast<double>(_s->total));
}

}  // namespace Engine
