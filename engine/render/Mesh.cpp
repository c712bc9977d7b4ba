/*
 * Holds a mesh's vertex data on the CPU and records what must reach the GPU. Whole-array setters
 * mark their attribute entirely dirty, while the ranged colour setters add spans; Bind later
 * uploads what is marked. Each change also raises the version.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cassert>

namespace Engine {

// Spans are half open and never touch, so one pass suffices: growing by one span cannot reach
// another that was already passed over. With 0-4 and 10-14 held, adding 4-10 leaves a single 0-14.
void Mesh::Range::Add(std::size_t b, std::size_t e) {
    if (whole || b >= e)
        return;
    // Merge with every span it touches or overlaps.
    for (auto it = spans.begin(); it != spans.end();) {
        if (it->begin <= e && b <= it->end) {
            b = std::min(b, it->begin);
            e = std::max(e, it->end);
            it = spans.erase(it);
        } else {
            ++it;
        }
    }
    spans.push_back({b, e});
    if (spans.size() > MaxSpans) {
        // Too many pieces: one covering span costs less than many small calls.
        Span all = spans.front();
        for (const auto& s : spans) {
            all.begin = std::min(all.begin, s.begin);
            all.end = std::max(all.end, s.end);
        }
        spans.assign(1, all);
    }
}

void Mesh::SetPositions(std::vector<Vec3> positions) {
    ++_version;
    _positions = std::move(positions);
    _dirty[Position].Whole();
}

void Mesh::SetUVs(std::vector<Vec2> uvs) {
    ++_version;
    _uvs = std::move(uvs);
    _dirty[Uv].Whole();
}

void Mesh::SetColors(std::vector<Color32> colors) {
    ++_version;
    _colors = std::move(colors);
    _dirty[Colour].Whole();
}

void Mesh::SetItemIndices(std::vector<float> items) {
    ++_version;
    _items = std::move(items);
    _dirty[Item].Whole();
}

void Mesh::SetIndices(std::vector<std::uint32_t> indices) {
    ++_version;
    _indices = std::move(indices);
    _dirty[Index].Whole();
}

void Mesh::SetColors(std::size_t first, std::span<const Color32> colors) {
    ++_version;
    assert(first + colors.size() <= _colors.size() &&
           "Mesh::SetColors: range beyond the colours; set them whole first");
    // Repeats the assert's test because asserts vanish in release builds, where the copy would
    // write past the array.
    if (first + colors.size() > _colors.size())
        return;
    std::copy(colors.begin(), colors.end(), _colors.begin() + static_cast<std::ptrdiff_t>(first));
    _dirty[Colour].Add(first, first + colors.size());
}

void Mesh::SetColorRange(std::size_t first, std::size_t count, Color32 color) {
    ++_version;
    assert(first + count <= _colors.size() && "Mesh::SetColorRange: range beyond the colours");
    if (first + count > _colors.size())
        return;
    std::fill_n(_colors.begin() + static_cast<std::ptrdiff_t>(first), count, color);
    _dirty[Colour].Add(first, first + count);
}

void Mesh::Clear() {
    ++_version;
    _positions.clear();
    _uvs.clear();
    _colors.clear();
    _items.clear();
    _indices.clear();
    // Emptied attributes count as changed too.
    for (auto& d : _dirty)
        d.Whole();
}

Rect Mesh::Bounds() const {
    if (_positions.empty())
        return {};
    // Starts from the first vertex so the origin is not drawn in; z is ignored.
    Vec2 mn{_positions[0].x, _positions[0].y}, mx = mn;
    for (const auto& p : _positions) {
        mn = glm::min(mn, Vec2{p.x, p.y});
        mx = glm::max(mx, Vec2{p.x, p.y});
    }
    return Rect::MinMax(mn, mx);
}

}  // namespace Engine
