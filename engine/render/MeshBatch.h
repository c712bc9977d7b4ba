#pragma once
// MeshBatch: many sub-meshes ("items") drawn with one shader in one draw call, each with
// its own shader values. Made for the coloring scene's ~3,000 overlays.
//
// How: the items' triangles share one Mesh; every vertex carries its item's index
// (attribute 3). Per-item values live in a float texture "_ItemData" (RGBA32F) of
// `SlotCount()` texels per item; item i's slot s is the texel
//   (  (i % ItemsPerRow()) * SlotCount() + s,  i / ItemsPerRow()  )
// which the shader reads with texelFetch (the batch sets "_SlotCount" on the material). Slot 0 is the batch's
// own: x = 1 when the item is visible, 0 when hidden (the shader then drops its triangles). Named properties
// map to a slot and a component (DefineProperty), so an item is set like a material: SetItemFloat(i,
// "_DissolveAmount", v). A change rewrites only the texture rows it touched, at the next draw; geometry is
// uploaded once. The shared `material` gives the shader and the values every item shares (textures, pattern
// scale, …); "batch" in assets/shaders is the minimal example of the contract (slot 1 = colour).

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawnChanges.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Material;
class Mesh;

class MeshBatch : public Renderer {
public:
    MeshBatch();
    ~MeshBatch() override;

    std::shared_ptr<Material> material;

    // Set before adding items; slot 0 is reserved. Default 4.
    void SetSlotCount(int slots);
    int SlotCount() const { return _slots; }
    int ItemsPerRow() const { return RowTexels / _slots; }

    // A per-item property: `components` floats (1..4) at `slot`, starting at `component`.
    void DefineProperty(const std::string& name, int slot, int component = 0, int components = 4,
                        Vec4 defaultValue = Vec4{0});

    // Adds an item (positions in the batch object's local space); returns its index.
    int AddItem(std::span<const Vec3> positions, std::span<const Vec2> uvs,
                std::span<const std::uint32_t> indices);
    int ItemCount() const { return _itemCount; }
    void ClearItems();

    void SetItemVisible(int item, bool visible);
    bool IsItemVisible(int item) const;
    void SetItemFloat(int item, const std::string& name, float value);
    void SetItemVector(int item, const std::string& name, Vec4 value);
    void SetItemColor(int item, const std::string& name, Color value) {
        SetItemVector(item, name, value.ToVec4());
    }
    float GetItemFloat(int item, const std::string& name) const;
    Vec4 GetItemVector(int item, const std::string& name) const;
    Color GetItemColor(int item, const std::string& name) const {
        return Color::FromVec4(GetItemVector(item, name));
    }

    // Rows of the data texture re-uploaded at the last draw (for tests and benchmarks).
    int LastUploadedRows() const { return _lastUploadedRows; }

    void Render(RenderContext& context) override;
    std::uint64_t DrawnVersion() override;
    std::optional<Rect> DrawnChangeSince(std::uint64_t version) const override {
        return _changes.Since(version);
    }

private:
    static constexpr int RowTexels = 1024;
    struct PropertyDef {
        std::string name;
        int slot, component, components;
        Vec4 defaultValue;
    };
    const PropertyDef* Find(const std::string& name) const;
    float* Texel(int item, int slot);
    const float* Texel(int item, int slot) const;
    void Touch(int item);
    void UploadData() const;
    void FlushMesh();

    int _slots = 4;
    int _itemCount = 0;
    std::vector<PropertyDef> _properties;
    std::unique_ptr<Mesh> _mesh;
    std::vector<Vec3> _positions;
    std::vector<Vec2> _uvs;
    std::vector<float> _itemIndices;
    std::vector<std::uint32_t> _indices;
    bool _meshDirty = false;
    std::uint64_t _itemsVersion = 1;
    DrawnChanges _changes;
    // Each item's triangles (first index, count) and local bounds.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> _itemIndexRanges;
    std::vector<Rect> _itemBounds;
    std::vector<float> _data;                    // rows of RowTexels RGBA texels
    mutable int _dirtyBegin = 0, _dirtyEnd = 0;  // rows
    mutable bool _allDirty = true;
    mutable int _lastUploadedRows = 0;
    mutable std::uint32_t _texture = 0;
    mutable int _textureRows = 0;
    mutable std::uint64_t _generation = 0;
};

}  // namespace Engine
