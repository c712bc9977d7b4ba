#pragma once
// PictureRenderer: draws a VectorPicture as ONE mesh with per-vertex colours (one draw call),
// at its object's transform, in picture units (y up).
//
// Colours: the renderer keeps a working copy of the picture's layers. Before it builds the
// colour data it calls PrepareForRendering(layers, picture, force) on every active colour
// modifier, in the order they were added (AddModifier, or any modifier component on the
// renderer's own object, picked up at the next draw); force is true for a full build (new picture),
// false for an update request. RequestUpdate (or a modifier's own RequestUpdate) makes the
// next draw call the modifiers again and re-upload the colours of only the shapes whose fill
// changed: geometry is never rebuilt by an update. A shape without a fill is transparent; a
// shape with a gradient draws it (per vertex) while its working fill is the picture's own.
// Shapes are drawn in depth order (colourable layers, then line art on top).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/DrawnChanges.h"
#include "engine/render/Renderer.h"
#include "engine/vector/ColorModifier.h"
#include "engine/vector/VectorPicture.h"

namespace Engine {

class Material;
class Mesh;

class PictureRenderer : public Renderer {
public:
    PictureRenderer();
    ~PictureRenderer() override;

    // The importer's own outlines (pictures without line art); off for source-colour views.
    bool drawGeneratedOutlines = true;
    // Null: the engine's vertex-colour material.
    std::shared_ptr<Material> material;

    void SetPicture(std::shared_ptr<const Vector::VectorPicture> picture);
    const std::shared_ptr<const Vector::VectorPicture>& Picture() const { return _picture; }
    // The working layers the modifiers last prepared (empty before the first draw).
    const std::vector<Vector::Layer>& Layers() const { return _layers; }

    void AddModifier(Vector::IColorModifier& modifier);
    void RemoveModifier(Vector::IColorModifier& modifier);
    int ModifierCount() const { return static_cast<int>(_modifiers.size()); }

    // Colours are rebuilt at the next draw (or by Prepare).
    void RequestUpdate() { _updateRequested = true; }
    bool UpdatePending() const { return _updateRequested || _rebuild; }
    // Applies a pending build or update now, without drawing.
    void Prepare();

    // The picture's canvas in world units (through the object's transform).
    Rect WorldCanvas() const;
    const Mesh& GetMesh() const { return *_mesh; }
    // Vertices whose colours the last update re-uploaded.
    std::size_t LastUpdatedVertices() const { return _lastUpdatedVertices; }

    void Render(RenderContext& context) override;
    // Applies a pending build or update first.
    std::uint64_t DrawnVersion() override;
    std::optional<Rect> DrawnChangeSince(std::uint64_t version) const override {
        return _changes.Since(version);
    }
    void OnDestroy() override;

private:
    struct ShapeRange {
        std::uint32_t layer, shape;
        std::uint32_t firstVertex, vertexCount;
        std::uint32_t firstIndex, indexCount;
        Rect bounds;
        Color32 color;
        bool gradient = false;
    };
    void CollectAttachedModifiers();
    void Build();
    void UpdateColors();
    void RunModifiers(bool force);
    Color32 ColorOf(const Vector::Layer& layer, const Vector::Shape& shape) const;
    // A shape shows its gradient while its working colour is still the picture's own.
    bool ShowsGradient(std::uint32_t layer, std::uint32_t shape) const;
    void Detach();

    std::shared_ptr<const Vector::VectorPicture> _picture;
    std::vector<Vector::Layer> _layers;
    std::vector<Vector::IColorModifier*> _modifiers;
    std::vector<ShapeRange> _ranges;
    std::unique_ptr<Mesh> _mesh;
    bool _rebuild = false;
    bool _updateRequested = false;
    std::size_t _lastUpdatedVertices = 0;
    std::uint64_t _meshVersion = 1;
    DrawnChanges _changes;
};

}  // namespace Engine
