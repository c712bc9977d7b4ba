#pragma once
// LayerCache: a camera's texture of the renderers that rarely change (a picture, its
// overlays and line art), so a frame draws them as one quad instead of their meshes.
//
// The pipeline hands it the longest run of consecutive renderers (in draw order) on the
// camera's `cachedLayers` that can say when they change (Renderer::DrawnVersion). While the
// view stands still, the texture is drawn again whenever the view or a renderer's version or
// transform differs from what it holds, so a still picture looks as if drawn directly
// (the texture holds premultiplied colour and is composited with the same blending result).
// While the view moves (a pinch, a drag, a glide or a camera animation), the texture is moved
// with the view instead of drawn again; a second texture of the widest still view seen lies
// under it, so zooming out or panning shows the rest of the picture (less sharp) until the
// view stops, and the next still frame draws it sharp.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Camera;
class Material;
class Mesh;
class RenderContext;
class RenderTexture;
class Renderer;

class LayerCache {
public:
    LayerCache();
    ~LayerCache();
    LayerCache(const LayerCache&) = delete;
    LayerCache& operator=(const LayerCache&) = delete;

    // Draws `run` for the camera through the cache; `context` is the camera's pass.
    // `versions` are the run's Renderer::DrawnVersion values, in order.
    void Draw(Camera& camera, std::span<Renderer* const> run, std::span<const std::uint64_t> versions,
              RenderContext& context);

    // Times the run was drawn into a texture (tests and benchmarks), and of those, the times
    // only a changed part was.
    int Redraws() const { return _redraws; }
    int PartRedraws() const { return _partRedraws; }
    // The last frame reused a texture while the view moved.
    bool LastFrameMoved() const { return _lastMoved; }

private:
    struct Entry {
        const Renderer* renderer;
        std::uint64_t version;
        Mat4 model;
        bool operator==(const Entry&) const = default;
    };
    struct View {
        std::shared_ptr<RenderTexture> texture;
        Mat4 viewProjection{1.0f};
        float orthographicSize = 0;
        std::vector<Entry> content;
        std::uint64_t generation = 0;
        bool Valid() const;
    };
    // Draws the run into the view's texture: all of it, or only `part` (world units) when given.
    void Redraw(View& view, Camera& camera, std::span<Renderer* const> run, const std::vector<Entry>& content,
                std::optional<Rect> part = std::nullopt);
    // Draws the view again where its content differs from `content`.
    void Update(View& view, Camera& camera, std::span<Renderer* const> run,
                const std::vector<Entry>& content);
    // Where `content` differs from what the view holds, in world units; null when unknown.
    static std::optional<Rect> Difference(const View& view, const std::vector<Entry>& content);
    void Composite(const View& view, RenderContext& context);

    View _view, _widest;
    Mat4 _lastViewProjection{0.0f};
    std::unique_ptr<Mesh> _quad;
    std::shared_ptr<Material> _material;
    int _redraws = 0, _partRedraws = 0;
    bool _lastMoved = false;
};

}  // namespace Engine
