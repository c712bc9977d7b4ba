#pragma once
// RenderContext: what a renderer gets while its camera draws: the camera's matrices, mesh
// drawing with a material, and batchers that merge consecutive renderers of one kind into
// one draw call (text labels, particles). A batcher collects geometry until a renderer of
// another kind draws or the camera ends, then flushes in one call.

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/Math.h"

namespace Engine {

class Camera;
class Material;
class Mesh;
class Shader;

class RenderContext {
public:
    class Batcher {
    public:
        virtual ~Batcher() = default;
        virtual void Flush(RenderContext& context) = 0;
    };

    RenderContext(const Camera* camera, const Mat4& viewProjection)
        : _camera(camera), _viewProjection(viewProjection) {}
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    // Null for screen-space drawing (the 2-D draw list).
    const Camera* GetCamera() const { return _camera; }
    const Mat4& ViewProjection() const { return _viewProjection; }
    // Set while a part of a layer cache is drawn again: only what meets this world
    // rectangle shows, so a renderer may leave out the rest.
    void SetCullRect(std::optional<Rect> rect) { _cullRect = rect; }
    const std::optional<Rect>& CullRect() const { return _cullRect; }
    // The cull rectangle in the local units of an object at `model` (null: no culling).
    std::optional<Rect> LocalCullRect(const Mat4& model) const;

    // Draws indices [first, first + count) of the mesh (all of it by default).
    void DrawMesh(const Mesh& mesh, const Material& material, const Mat4& model, std::uint32_t first = 0,
                  std::uint32_t count = std::numeric_limits<std::uint32_t>::max());
    // DrawMesh with a raw GL texture bound to the sampler "_ItemData" (MeshBatch).
    void DrawMeshWithData(const Mesh& mesh, const Material& material, const Mat4& model,
                          std::uint32_t dataTexture, std::uint32_t first = 0,
                          std::uint32_t count = std::numeric_limits<std::uint32_t>::max());
    // Makes `batcher` the pending one, flushing another pending batcher first.
    void UseBatcher(Batcher& batcher);
    void Flush();

private:
    void Draw(const Mesh& mesh, const Material& material, const Mat4& model, std::uint32_t first,
              std::uint32_t count, std::uint32_t dataTexture);

    const Camera* _camera;
    Mat4 _viewProjection;
    Batcher* _pending = nullptr;
    std::optional<Rect> _cullRect;
};

}  // namespace Engine
