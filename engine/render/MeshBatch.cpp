/*
 * Gathers many items into one mesh and keeps their per-item values in a float array that becomes a
 * texture. AddItem appends geometry and default values, the setters write texels and mark rows
 * through Touch, and Render uploads both before drawing. DrawnVersion and the recorded item bounds
 * let a cache redraw only where items changed. Slots and properties should be set up before items
 * are added, since both shape the data AddItem writes.
 */
#include "engine/render/MeshBatch.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderContext.h"

namespace Engine {

MeshBatch::MeshBatch() : _mesh(std::make_unique<Mesh>()) {}

void MeshBatch::SetSlotCount(int slots) {
    assert(_itemCount == 0 && "MeshBatch::SetSlotCount: set the slots before adding items");
    // An item's place in the data depends on this count, hence no change once items exist. At the
    // limit of 64, a row of 1024 texels holds 16 items.
    _slots = std::clamp(slots, 1, 64);
}

void MeshBatch::DefineProperty(const std::string& name, int slot, int component, int components,
                               Vec4 defaultValue) {
    assert(slot >= 1 && slot < _slots && component >= 0 && component + components <= 4 &&
           "MeshBatch::DefineProperty: slot 0 is the batch's own; stay inside the slots");
    // AddItem writes the defaults of properties known at that time; items added earlier keep what
    // their texels hold.
    _properties.push_back({name, slot, component, components, defaultValue});
}

const MeshBatch::PropertyDef* MeshBatch::Find(const std::string& name) const {
    for (const auto& p : _properties) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

// With 4 slots a row holds 256 items, so item 300, slot 2 is row 1, column 44 * 4 + 2 = 178, float
// 4808. The pointer holds until _data is resized.
float* MeshBatch::Texel(int item, int slot) {
    std::size_t row = static_cast<std::size_t>(item / ItemsPerRow());
    std::size_t col = static_cast<std::size_t>((item % ItemsPerRow()) * _slots + slot);
    return &_data[(row * RowTexels + col) * 4];
}

const float* MeshBatch::Texel(int item, int slot) const {
    return const_cast<MeshBatch*>(this)->Texel(item, slot);
}

// Call after an item's texel really changed. Dirty rows form one half-open range, empty when both
// ends are equal: touching rows 2 and 7 gives 2 to 8, with the rows between included.
void MeshBatch::Touch(int item) {
    ++_itemsVersion;
    _changes.Changed(_itemBounds[static_cast<std::size_t>(item)]);
    int row = item / ItemsPerRow();
    if (_dirtyBegin == _dirtyEnd) {
        _dirtyBegin = row;
        _dirtyEnd = row + 1;
    } else {
        _dirtyBegin = std::min(_dirtyBegin, row);
        _dirtyEnd = std::max(_dirtyEnd, row + 1);
    }
}

int MeshBatch::AddItem(std::span<const Vec3> positions, std::span<const Vec2> uvs,
                       std::span<const std::uint32_t> indices) {
    // Items gather in CPU-side arrays and reach the mesh once, at the next draw: copying
    // the mesh on every add made building thousands of items quadratic.
    int item = _itemCount++;
    auto base = static_cast<std::uint32_t>(_positions.size());
    _positions.insert(_positions.end(), positions.begin(), positions.end());
    // Missing UVs are filled with zero, which keeps both arrays the same length.
    for (std::size_t i = 0; i < positions.size(); ++i)
        _uvs.push_back(i < uvs.size() ? uvs[i] : Vec2{0});
    _itemIndices.insert(_itemIndices.end(), positions.size(), static_cast<float>(item));
    auto firstIndex = static_cast<std::uint32_t>(_indices.size());
    for (auto i : indices) {
        // Indices are relative to the item; one beyond its own vertices is dropped so that it
        // cannot point into another item.
        if (i < positions.size())
            _indices.push_back(base + i);
    }
    // Counts the indices kept, not those passed in, so that Render can draw exactly this range.
    _itemIndexRanges.emplace_back(firstIndex, static_cast<std::uint32_t>(_indices.size()) - firstIndex);
    Vec2 mn{0}, mx{0};
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Vec2 p{positions[i].x, positions[i].y};
        mn = i == 0 ? p : glm::min(mn, p);
        mx = i == 0 ? p : glm::max(mx, p);
    }
    _itemBounds.push_back(Rect::MinMax(mn, mx));
    _changes.ChangedAll();
    _meshDirty = true;
    // Rounds up: with 256 items per row, the 257th opens a second row. The resize must come before
    // Texel is used for the new item.
    int rows = (_itemCount + ItemsPerRow() - 1) / ItemsPerRow();
    _data.resize(static_cast<std::size_t>(rows) * RowTexels * 4, 0.0f);
    Texel(item, 0)[0] = 1;  // visible
    for (const auto& d : _properties) {
        float* t = Texel(item, d.slot);
        for (int c = 0; c < d.components; ++c)
            t[d.component + c] = d.defaultValue[c];
    }
    _allDirty = true;
    ++_itemsVersion;
    return item;
}

// Slots and property definitions stay, so new items can follow at once, numbered from 0 again; old
// item numbers no longer hold.
void MeshBatch::ClearItems() {
    _itemCount = 0;
    _positions.clear();
    _uvs.clear();
    _itemIndices.clear();
    _indices.clear();
    _meshDirty = false;
    _mesh->Clear();
    _data.clear();
    _allDirty = true;
    ++_itemsVersion;
    _itemIndexRanges.clear();
    _itemBounds.clear();
    _changes.ChangedAll();
}

void MeshBatch::FlushMesh() {
    if (!_meshDirty)
        return;
    // Passes copies, because later AddItem calls go on appending to the batch's own arrays.
    _mesh->SetPositions(_positions);
    _mesh->SetUVs(_uvs);
    _mesh->SetItemIndices(_itemIndices);
    _mesh->SetIndices(_indices);
    _meshDirty = false;
}

void MeshBatch::SetItemVisible(int item, bool visible) {
    if (item < 0 || item >= _itemCount)
        return;
    float v = visible ? 1.0f : 0.0f;
    float* t = Texel(item, 0);
    // An unchanged value skips Touch, so neither the version nor the dirty rows grow for nothing.
    if (t[0] == v)
        return;
    t[0] = v;
    Touch(item);
}

bool MeshBatch::IsItemVisible(int item) const {
    return item >= 0 && item < _itemCount && Texel(item, 0)[0] != 0;
}

void MeshBatch::SetItemVector(int item, const std::string& name, Vec4 value) {
    const PropertyDef* d = Find(name);
    if (!d) {
        Log::Warning("MeshBatch - no item property {}", name);
        return;
    }
    if (item < 0 || item >= _itemCount)
        return;
    float* t = Texel(item, d->slot);
    bool changed = false;
    // value is read from its first component whatever the property's place in the texel: a single
    // float at component 2 takes value.x and writes the texel's third float.
    for (int c = 0; c < d->components; ++c) {
        if (t[d->component + c] != value[c]) {
            t[d->component + c] = value[c];
            changed = true;
        }
    }
    if (changed)
        Touch(item);
}

void MeshBatch::SetItemFloat(int item, const std::string& name, float value) {
    SetItemVector(item, name, Vec4{value, 0, 0, 0});
}

Vec4 MeshBatch::GetItemVector(int item, const std::string& name) const {
    const PropertyDef* d = Find(name);
    if (!d || item < 0 || item >= _itemCount)
        return Vec4{0};
    const float* t = Texel(item, d->slot);
    Vec4 v{0};
    for (int c = 0; c < d->components; ++c)
        v[c] = t[d->component + c];
    return v;
}

float MeshBatch::GetItemFloat(int item, const std::string& name) const {
    return GetItemVector(item, name).x;
}

std::uint64_t MeshBatch::DrawnVersion() {
    if (!material)
        return _changes.Commit(MixVersions({_itemsVersion}));
    // Set before the material's version is read, since setting it raises that version; left to
    // Render, it would make the version just returned stale. The comparison avoids a raise on
    // every call.
    if (material->GetFloat("_SlotCount") != static_cast<float>(_slots))
        material->SetFloat("_SlotCount", static_cast<float>(_slots));
    std::uint64_t m = material->ContentVersion();
    // A 0 from the material is passed on as it is, since its changes cannot be tracked. Otherwise
    // the version goes through _changes, which also answers DrawnChangeSince.
    return m == 0 ? 0 : _changes.Commit(MixVersions({_itemsVersion, VersionOf(material.get()), m}));
}

void MeshBatch::Render(RenderContext& context) {
    if (!material || _itemCount == 0)
        return;
    UploadData();
    if (material->GetFloat("_SlotCount") != static_cast<float>(_slots))
        material->SetFloat("_SlotCount", static_cast<float>(_slots));
    FlushMesh();
    const Mat4& model = GetTransform().LocalToWorld();
    auto cull = context.LocalCullRect(model);
    if (!cull) {
        context.DrawMeshWithData(*_mesh, *material, model, _texture);
        return;
    }
    // A part drawn again: the runs of items that meet it.
    constexpr std::size_t MaxRuns = 32;
    // Runs are collected before anything is drawn, so falling back to the whole mesh draws no item
    // twice.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> runs;
    for (std::size_t i = 0; i < _itemBounds.size(); ++i) {
        auto [first, count] = _itemIndexRanges[i];
        if (count == 0 || !_itemBounds[i].Overlaps(*cull))
            continue;
        // Neighbouring index ranges join into one call: (0, 6) and (6, 6) become (0, 12). Items
        // without indices leave no gap.
        if (!runs.empty() && runs.back().first + runs.back().second == first) {
            runs.back().second += count;
        } else {
            runs.emplace_back(first, count);
        }
        // Beyond 32 pieces, one draw of everything replaces the many calls; the cull rectangle
        // only permits leaving items out.
        if (runs.size() > MaxRuns) {
            context.DrawMeshWithData(*_mesh, *material, model, _texture);
            return;
        }
    }
    // Runs keep the order in which items were added, so overlapping items blend as in a full draw.
    for (const auto& [first, count] : runs)
        context.DrawMeshWithData(*_mesh, *material, model, _texture, first, count);
}

}  // namespace Engine
