#pragma once
// LocalImageDownloader: the one queue through which the menu turns preview files into
// textures. Requests wait in a stack: the newest starts first, so the cells on screen load
// before those scrolled past; at most one starts per frame (each start reads and decodes
// one image), and never more than MaxConcurrentRequests run at once. Decoded previews are
// kept in a bounded cache, so a cell scrolled back into view shows at once.
//
// One instance per scene, created on first use on an object named "LocalImageDownloader";
// waiting requests end with it.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/menu/PreviewCache.h"

namespace Engine {
class Scene;
class Texture2D;
}  // namespace Engine

namespace Vellumink::Menu {

struct ImageRequest {
    std::string picName;
    // "file://" and a path, or a content-store key whose bytes come with the request.
    std::string url;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    float cornerRadius = 0;  // rounded corners, a fraction of the image's width (0.5: a disc)
    std::function<void(std::shared_ptr<Engine::Texture2D>)> onDone;
    std::function<void()> onError;
};

class LocalImageDownloader : public Engine::Component {
public:
    std::int32_t MaxConcurrentRequests = 0;  // 200 when 0 at start

    // The scene's instance, created in that scene on first use.
    static LocalImageDownloader& Instance(Engine::Scene& scene);
    static LocalImageDownloader* Existing();

    // A preview that is already cached is handed over at once; any other waits its turn.
    void Enqueue(ImageRequest request);

    std::size_t WaitingCount() const { return _queue.size(); }
    int DecodedCount() const { return _decoded; }
    PreviewCache& Cache() { return _cache; }

    // The cache key of a request: the path and the file's time and size, or the store key.
    static std::string CacheKey(const ImageRequest& request);
    // Reads and decodes the image now (what a started request does).
    static std::shared_ptr<Engine::Texture2D> Decode(const ImageRequest& request, std::string& error);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task<> Run();
    void Execute(ImageRequest request);

    std::deque<ImageRequest> _queue;
    int _executing = 0;
    int _decoded = 0;
    PreviewCache _cache;
};

}  // namespace Vellumink::Menu
