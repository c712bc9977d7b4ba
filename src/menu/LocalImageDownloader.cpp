/*
 * Turns image files or ready bytes into textures with rounded corners and keeps them in a cache.
 * Enqueue answers from the cache at once or queues the request; the Run coroutine, begun in Start,
 * takes one request a frame and gives it to Execute, which decodes, caches and then calls onDone
 * or onError. Decoding happens inside that frame, so a large picture holds it up. One instance is
 * shared through Current.
 */
#include "src/menu/LocalImageDownloader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/Files.h"

namespace Vellumink::Menu {

using namespace Engine;

namespace {

constexpr const char* FilePrefix = "file://";
constexpr std::int32_t DefaultMaxConcurrentRequests = 200;

Ref<LocalImageDownloader>& Current() {
    static Ref<LocalImageDownloader> instance;
    return instance;
}

bool IsFileUrl(const std::string& url) {
    // Searching backwards from position 0 can match just at the start, which makes this a prefix
    // test.
    return url.rfind(FilePrefix, 0) == 0;
}

// Clears the pixels outside a rounded rectangle, with a one-pixel soft edge.
void RoundCorners(DecodedImage& image, float radiusFraction) {
    if (radiusFraction <= 0)
        return;
    // The radius is a fraction of the width, capped at half the shorter side: 0.5 on a 200 by 100
    // image asks for 100 and gets 50.
    float r = std::min(radiusFraction * static_cast<float>(image.width),
                       0.5f * static_cast<float>(std::min(image.width, image.height)));
    int ri = static_cast<int>(std::ceil(r));
    for (int y = 0; y < image.height; ++y) {
        // How far the pixel's centre lies beyond the corner circle's centre line. With r = 10 the
        // first and last rows both give 9.5. Rows between the corners give 0 and are skipped.
        float cy = y < ri ? r - 0.5f - static_cast<float>(y)
                          : (y >= image.height - ri ? static_cast<float>(y) + 0.5f - (image.height - r) : 0);
        if (cy <= 0)
            continue;
        for (int x = 0; x < image.width; ++x) {
            float cx = x < ri
                           ? r - 0.5f - static_cast<float>(x)
                           : (x >= image.width - ri ? static_cast<float>(x) + 0.5f - (image.width - r) : 0);
            if (cx <= 0)
                continue;
            // With r = 10, pixel (0, 0) is about 13.4 from the centre and gets 0; pixel (2, 3) is
            // about 9.92 away and gets 0.58, so an alpha of 255 becomes 147. Colour bytes are left
            // as they are.
            float cover = std::clamp(r + 0.5f - std::sqrt(cx * cx + cy * cy), 0.0f, 1.0f);
            auto& a = image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
            a = static_cast<std::uint8_t>(std::lround(a * cover));
        }
    }
}

}  // namespace

LocalImageDownloader& LocalImageDownloader::Instance(Scene& scene) {
    if (LocalImageDownloader* existing = Current().Get())
        return *existing;
    auto& downloader = scene.CreateObject("LocalImageDownloader").AddComponent<LocalImageDownloader>();
    Current().Reset(&downloader);
    return downloader;
}

LocalImageDownloader* LocalImageDownloader::Existing() {
    return Current().Get();
}

void LocalImageDownloader::Awake() {
    // Registers a downloader that was not made through Instance. One that is already registered
    // keeps its place.
    if (!Current())
        Current().Reset(this);
}

void LocalImageDownloader::Start() {
    if (MaxConcurrentRequests == 0)
        MaxConcurrentRequests = DefaultMaxConcurrentRequests;
    StartCoroutine(Run());
}

void LocalImageDownloader::OnDestroy() {
    // A second downloader going away must not clear the registered one.
    if (Current().Get() == this)
        Current().Reset();
}

std::string LocalImageDownloader::CacheKey(const ImageRequest& request) {
    std::string key = request.url;
    if (IsFileUrl(request.url)) {
        // A snapshot is rewritten whenever its picture is saved: its time and size tell the versions apart.
        std::error_code ec;
        std::filesystem::path path = request.url.substr(std::char_traits<char>::length(FilePrefix));
        auto time = std::filesystem::last_write_time(path, ec);
        // The first error is tested before ec is used again, since a successful file_size would
        // clear it. If either call fails, the key goes without the stamp.
        auto size = ec ? 0 : std::filesystem::file_size(path, ec);
        if (!ec)
            key += "#" + std::to_string(time.time_since_epoch().count()) + ":" + std::to_string(size);
    }
    // Cached pixels are already rounded, so the same picture at two radii needs two entries.
    key += "@" + std::to_string(request.cornerRadius);
    return key;
}

std::shared_ptr<Texture2D> LocalImageDownloader::Decode(const ImageRequest& request, std::string& error) {
    // Declared out here because bytes only points into it; inside the branch it would be gone
    // before DecodeImage reads it.
    std::string fileBytes;
    std::span<const std::uint8_t> bytes;
    if (IsFileUrl(request.url)) {
        auto read = Files::ReadText(request.url.substr(std::char_traits<char>::length(FilePrefix)));
        if (!read) {
            error = read.error;
            return nullptr;
        }
        fileBytes = std::move(read.value);
        bytes = {reinterpret_cast<const std::uint8_t*>(fileBytes.data()), fileBytes.size()};
    } else if (request.bytes) {
        bytes = *request.bytes;
    } else {
        error = "no image bytes for " + request.url;
        return nullptr;
    }
    DecodedImage image = DecodeImage(bytes);
    // An error text or an empty size counts as failure. The caller gets null, with the reason in
    // error.
    if (!image.error.empty() || image.width <= 0 || image.height <= 0) {
        error = request.url + ": " + (image.error.empty() ? std::string("not an image") : image.error);
        return nullptr;
    }
    RoundCorners(image, request.cornerRadius);
    return Texture2D::FromPixelsTopDown(image.width, image.height, image.rgba);
}

void LocalImageDownloader::Enqueue(ImageRequest request) {
    if (auto cached = _cache.Find(CacheKey(request))) {
        // On a cache hit onDone runs before Enqueue returns, so callers must be ready for it by
        // then.
        if (request.onDone)
            request.onDone(std::move(cached));
        return;
    }
    _queue.push_back(std::move(request));
}

Task<> LocalImageDownloader::Run() {
    for (;;) {
        if (_executing < MaxConcurrentRequests) {
            if (!_queue.empty()) {
                // Newest first: of requests 1, 2 and 3 queued together, 3 is served first. The
                // request is moved out and popped before Execute, because a callback may call
                // Enqueue and change the queue.
                ImageRequest request = std::move(_queue.back());
                _queue.pop_back();
                Execute(std::move(request));
            }
            // Both branches wait; without that the loop would not give the frame back.
            co_await NextFrame{};
        } else {
            co_await WaitForSeconds{1};
        }
    }
}

void LocalImageDownloader::Execute(ImageRequest request) {
    ++_executing;
    // Taken before the file is read. If the file is rewritten in between, its new time or size
    // gives the next request another key, and it is decoded again.
    std::string key = CacheKey(request);
    // A request for a preview cached since it was queued needs no decoding.
    auto texture = _cache.Find(key);
    std::string error;
    if (!texture) {
        texture = Decode(request, error);
        ++_decoded;
        if (texture)
            _cache.Put(key, texture);
    }
    // The slot is given back before the callbacks run.
    --_executing;
    if (texture) {
        if (request.onDone)
            request.onDone(std::move(texture));
    } else {
        // A failure is not cached, so a later request for the same picture tries again.
        Log::Warning("LocalImageDownloader: {}", error);
        if (request.onError)
            request.onError();
    }
}

}  // namespace Vellumink::Menu
